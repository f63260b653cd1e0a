#pragma once
// Time stamps and durations as the HTTP trace shows them.

#include <chrono>
#include <string>

namespace wi::sdk::ostrix::trace {

// RFC 3339 with whole seconds and the local offset ("2024-05-01T10:00:00+02:00",
// "Z" when the local offset is zero).
std::string FormatRFC3339Local(std::chrono::system_clock::time_point time);

// The duration in milliseconds: whole seconds plus the remaining nanoseconds
// divided by 10^9, times 1000. Printed with "%.0f" it rounds to the nearest
// millisecond, an exact half to the even neighbour.
double ElapsedMilliseconds(std::chrono::nanoseconds elapsed);

}  // namespace wi::sdk::ostrix::trace
