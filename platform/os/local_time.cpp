/*
 * Converts a moment to local fields and offset, daylight saving included, through localtime_r.
 */
#include "platform/os/local_time.h"

namespace wi::platform::os {

LocalTime ToLocalTime(std::time_t seconds) {
  LocalTime local;
  ::localtime_r(&seconds, &local.fields);
  local.utc_offset = local.fields.tm_gmtoff;
  return local;
}

}  // namespace wi::platform::os
