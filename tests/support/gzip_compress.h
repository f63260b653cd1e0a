#pragma once
// gzip compression of a reply body.

#include <string>
#include <string_view>

namespace wi::tests::support {

std::string GzipCompress(std::string_view data);

}  // namespace wi::tests::support
