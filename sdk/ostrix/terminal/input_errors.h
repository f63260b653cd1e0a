#pragma once
// The prompts' input errors. Each is one object, recognised by identity (compare the error values);
// their texts are not translated.

#include "platform/errors/error.h"

namespace wi::sdk::ostrix::terminal {

const error& ErrInputEmpty();           // "input is empty"
const error& ErrInputNotNumber();       // "input is not a number"
const error& ErrInputNotFloatNumber();  // "input is not a floating point number"
const error& ErrInputNotBool();         // "input must be 'y', 'n', 'yes' or 'no'"
const error& ErrInputOutOfRange();      // "input is out of range"

}  // namespace wi::sdk::ostrix::terminal
