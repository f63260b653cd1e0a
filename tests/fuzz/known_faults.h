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

// Sanitize hides query and form parameters before JSON values, and the
// parameter step runs to the next "&" or the end of the dump. So a JSON secret
// that holds "password=", "token=", "apikey=" or "passcode=" (any case) keeps
// its text before that in view, and the parameter step hides the rest of the
// dump (findings/sanitize/json_secret_with_parameter_name.txt). This tells such
// a secret.
inline bool HoldsParameterName(std::string_view secret) {
  std::string lower(secret);
  for (char& c : lower) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  for (std::string_view name : {"password=", "token=", "apikey=", "passcode="}) {
    if (lower.find(name) != std::string::npos) return true;
  }
  return false;
}

}  // namespace wi_fuzz
