#pragma once
// The signal of a consumer that met the end of the body before any value. The
// readers of reply records take it as success with an empty payload.

#include "platform/errors/error.h"

namespace wi::platform::openapi {

error EndOfInput();
bool IsEndOfInput(const error& err);

}  // namespace wi::platform::openapi
