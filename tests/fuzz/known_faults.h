#pragma once
// Allowances for faults that fuzzing found and that are not mended yet, so
// that the harnesses keep finding other faults meanwhile. Each names the
// input under findings/ that shows it; remove the allowance with the fix.

#include <cstddef>
#include <string>
#include <string_view>

namespace wi_fuzz {

// The JSON reader reads the number -0 as 0 (the parser keeps integer literals
// as their value, not their text), so -0.0 is written as -0 and then read
// back as 0 (findings/models/negative_zero.json). This turns every "-0" that
// stands alone as a value in compact JSON text into "0", so that texts that
// differ only there compare equal.
inline std::string ZeroWithoutSign(std::string text) {
  for (std::size_t at = text.find("-0"); at != std::string::npos; at = text.find("-0", at + 1)) {
    const bool starts_value = at == 0 || text[at - 1] == ':' || text[at - 1] == ',' || text[at - 1] == '[';
    const char next = at + 2 < text.size() ? text[at + 2] : '\0';
    const bool ends_value = next == ',' || next == '}' || next == ']' || next == '\0';
    if (starts_value && ends_value) text.erase(at, 1);
  }
  return text;
}

}  // namespace wi_fuzz
