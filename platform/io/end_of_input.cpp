/*
 * Keeps one end-of-input error in a function-local static, created on first use, so that readers
 * return and callers compare the same instance.
 */
#include "platform/errors/error.h"
#include "platform/io/reader.h"

namespace wi::platform::io {

const error& EndOfInput() {
  static const error instance = errors::New("EOF");
  return instance;
}

bool IsEndOfInput(const error& err) { return err != nullptr && err == EndOfInput(); }

}  // namespace wi::platform::io
