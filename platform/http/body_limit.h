#pragma once
// The most a reply body may hold, as received and as inflated. Far above any
// real reply of the services spoken to, it keeps a hostile or broken peer
// (an endless body, a gzip bomb) from exhausting the memory.

#include <cstddef>
#include <string_view>

namespace wi::platform::http {

inline constexpr std::size_t kMaxBodyBytes = std::size_t{64} << 20;

// The failure of a reply past the limit.
inline constexpr std::string_view kBodyTooLarge = "http: reply body larger than 64 MiB";

}  // namespace wi::platform::http
