#pragma once
// The run time's default request time-out, shared by the submission and by the
// constructors of every parameters record.

#include <chrono>

namespace wi::platform::openapi {

using Duration = std::chrono::nanoseconds;

inline constexpr Duration kDefaultTimeout = std::chrono::seconds(30);

}  // namespace wi::platform::openapi
