#pragma once
// Checks inside fuzz harnesses. A broken property is a finding: the message
// goes to the error output and the process aborts, so that the replay driver
// and the coverage-guided fuzzer both record the input as a crash.

#include <cstdio>
#include <cstdlib>
#include <string_view>

#define WI_FUZZ_CHECK(condition, message)                                                                    \
  do {                                                                                                       \
    if (!(condition)) {                                                                                      \
      std::fprintf(stderr, "%s:%d: fuzz check failed: %s\n  %s\n", __FILE__, __LINE__, #condition, message); \
      std::abort();                                                                                          \
    }                                                                                                        \
  } while (false)

// Like WI_FUZZ_CHECK(a == b, message) for texts, and shows both texts.
#define WI_FUZZ_CHECK_SAME_TEXT(a, b, message) ::wi_fuzz::CheckSameText((a), (b), #a, #b, message, __FILE__, __LINE__)

namespace wi_fuzz {

inline void CheckSameText(std::string_view a, std::string_view b, const char* a_text, const char* b_text,
                          const char* message, const char* file, int line) {
  if (a == b) return;
  std::fprintf(stderr, "%s:%d: fuzz check failed: %s == %s\n  %s\n  left:  %.*s\n  right: %.*s\n", file, line, a_text,
               b_text, message, static_cast<int>(a.size()), a.data(), static_cast<int>(b.size()), b.data());
  std::abort();
}

}  // namespace wi_fuzz
