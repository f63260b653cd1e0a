#pragma once
// The local time of a moment, with the offset from UTC in force then.

#include <ctime>

namespace wi::platform::os {

struct LocalTime {
  std::tm fields{};
  // Seconds east of UTC.
  long utc_offset = 0;
};

LocalTime ToLocalTime(std::time_t seconds);

}  // namespace wi::platform::os
