#pragma once
// Inflating a gzip body (several concatenated members allowed).

#include <string>
#include <string_view>

#include "platform/errors/error.h"
#include "platform/http/body_limit.h"

namespace wi::platform::http {

// Fails with kBodyTooLarge as soon as the inflated text would pass `limit`
// bytes, without holding more than that.
Result<std::string> GunzipBody(std::string_view compressed, std::size_t limit = kMaxBodyBytes);

}  // namespace wi::platform::http
