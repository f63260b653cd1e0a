/*
 * Keeps one process-wide error object as the end-of-body signal and compares errors with it.
 */
#include "platform/openapi/end_of_input.h"

namespace wi::platform::openapi {

error EndOfInput() {
  static const error instance = errors::New("EOF");
  return instance;
}

bool IsEndOfInput(const error& err) { return err != nullptr && err == EndOfInput(); }

}  // namespace wi::platform::openapi
