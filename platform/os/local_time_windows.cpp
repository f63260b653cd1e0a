// Windows' struct tm has no UTC offset: it is the local fields read back as
// if they were UTC, less the moment itself.
#include "platform/os/local_time.h"

namespace wi::platform::os {

LocalTime ToLocalTime(std::time_t seconds) {
  LocalTime local;
  localtime_s(&local.fields, &seconds);
  std::tm fields = local.fields;
  const std::time_t as_utc = _mkgmtime(&fields);
  if (as_utc != static_cast<std::time_t>(-1)) local.utc_offset = static_cast<long>(as_utc - seconds);
  return local;
}

}  // namespace wi::platform::os
