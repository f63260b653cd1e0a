#pragma once
// Tests switch colour on or off through the colour setting, as a user would, and put the
// environment back afterwards.

#include <cstdlib>

#include "sdk/ostrix/terminal/color.h"

namespace wi::sdk::ostrix::terminal::testing {

class ScopedColors {
 public:
  explicit ScopedColors(bool on) {
    ::setenv("ZIVADAZURODE_RERUV", on ? "true" : "false", 1);
    ::unsetenv("OSTRIX_COLOR");
    InitColorSupport();
  }
  ~ScopedColors() {
    ::setenv("ZIVADAZURODE_RERUV", "false", 1);
    InitColorSupport();
    ::unsetenv("ZIVADAZURODE_RERUV");
  }
  ScopedColors(const ScopedColors&) = delete;
  ScopedColors& operator=(const ScopedColors&) = delete;
};

}  // namespace wi::sdk::ostrix::terminal::testing
