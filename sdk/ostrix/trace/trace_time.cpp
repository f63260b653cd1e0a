/*
 * Turns a clock time into a local time stamp with its offset, and a duration into fractional
 * milliseconds; the two functions share no state.
 */
#include "sdk/ostrix/trace/trace_time.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "platform/os/local_time.h"

namespace wi::sdk::ostrix::trace {

std::string FormatRFC3339Local(std::chrono::system_clock::time_point time) {
  // Flooring keeps times before 1970 in the right second: half a second before the epoch becomes
  // -1, where truncation would give 0.
  const std::time_t seconds = std::chrono::system_clock::to_time_t(std::chrono::floor<std::chrono::seconds>(time));
  const platform::os::LocalTime local = platform::os::ToLocalTime(seconds);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y-%m-%dT%H:%M:%S", &local.fields);
  std::string out(stamp);
  const long offset = local.utc_offset;
  if (offset == 0) return out + "Z";
  // The sign is printed separately, so the split uses the magnitude: -12600 seconds gives 210
  // minutes and "-03:30".
  const long minutes = std::labs(offset) / 60;
  char zone[48];
  std::snprintf(zone, sizeof zone, "%c%02ld:%02ld", offset < 0 ? '-' : '+', minutes / 60, minutes % 60);
  return out + zone;
}

double ElapsedMilliseconds(std::chrono::nanoseconds elapsed) {
  const auto whole = std::chrono::duration_cast<std::chrono::seconds>(elapsed);
  const auto rest = elapsed - whole;
  const double seconds = static_cast<double>(whole.count()) + static_cast<double>(rest.count()) / 1e9;
  return seconds * 1000;
}

}  // namespace wi::sdk::ostrix::trace
