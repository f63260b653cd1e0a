#pragma once
// Checks inside fuzz harnesses. A broken property is a finding: the message
// goes to the error output and the process aborts, so that the replay driver
// and the coverage-guided fuzzer both record the input as a crash.

#include <cstdio>
#include <cstdlib>

#define WI_FUZZ_CHECK(condition, message)                                              \
  do {                                                                                 \
    if (!(condition)) {                                                                \
      std::fprintf(stderr, "%s:%d: fuzz check failed: %s\n  %s\n", __FILE__, __LINE__, \
                   #condition, message);                                               \
      std::abort();                                                                    \
    }                                                                                  \
  } while (false)
