#pragma once
// Inflating a gzip body (several concatenated members allowed).

#include <string>
#include <string_view>

#include "platform/errors/error.h"

namespace wi::platform::http {

Result<std::string> GunzipBody(std::string_view compressed);

}  // namespace wi::platform::http
