#pragma once
// Allowances for faults that fuzzing found and that are not mended yet, so
// that the harnesses keep finding other faults meanwhile. Each names the
// input under findings/ that shows it; remove the allowance with the fix.

#include <string_view>

namespace wi_fuzz {

// libcurl reads a status line whose version does not start with a digit
// ("HTTP/x 204 No Content") as "HTTP/1.0 200" and reads a body up to the end
// of the connection, while the curl transport takes the status from the line
// itself: a 204 or 304 reply then carries a body past its length of 0
// (findings/reply_head/status_line_without_version.bin). This tells such a
// status line.
inline bool StatusLineWithoutVersion(std::string_view line) {
  return line.starts_with("HTTP/") && !(line.size() > 5 && line[5] >= '0' && line[5] <= '9');
}

}  // namespace wi_fuzz
