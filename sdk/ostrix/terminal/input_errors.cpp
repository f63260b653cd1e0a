/*
 * Makes each input error on the first call of its function and keeps it in a function-local
 * static. Later calls return a reference to the same object, which is what lets callers compare by
 * identity; C++ makes that first construction thread-safe.
 */
#include "sdk/ostrix/terminal/input_errors.h"

namespace wi::sdk::ostrix::terminal {

const error& ErrInputEmpty() {
  static const error instance = platform::errors::New("input is empty");
  return instance;
}

const error& ErrInputNotNumber() {
  static const error instance = platform::errors::New("input is not a number");
  return instance;
}

const error& ErrInputNotFloatNumber() {
  static const error instance = platform::errors::New("input is not a floating point number");
  return instance;
}

const error& ErrInputNotBool() {
  static const error instance = platform::errors::New("input must be 'y', 'n', 'yes' or 'no'");
  return instance;
}

const error& ErrInputOutOfRange() {
  static const error instance = platform::errors::New("input is out of range");
  return instance;
}

}  // namespace wi::sdk::ostrix::terminal
