#include "sdk/ostrix/terminal/init.h"

#include "sdk/ostrix/terminal/color.h"
#include "sdk/ostrix/terminal/color_internal.h"
#include "sdk/ostrix/terminal/input_errors.h"
#include "sdk/ostrix/terminal/standard_streams.h"

namespace wi::sdk::ostrix::terminal {

void Init() {
  StdoutWriter();
  StderrWriter();
  internal::TestStdoutIsTerminal();
  // The Decolorize pattern is compiled at its first use: most commands never
  // decolorize, and compiling it maps the regular-expression compiler in.
  ErrInputEmpty();
  ErrInputNotNumber();
  ErrInputNotFloatNumber();
  ErrInputNotBool();
  ErrInputOutOfRange();
  InitColorSupport();
}

}  // namespace wi::sdk::ostrix::terminal
