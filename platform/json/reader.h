#pragma once
// Parsing JSON text into a Value. Errors are values with a clear text; deep
// nesting, truncation and bad numbers never crash.

#include <string_view>

#include "platform/errors/error.h"
#include "platform/json/value.h"

namespace wi::platform::json {

enum class ParseMode {
  Whole,       // the text must be exactly one JSON value (blanks around it allowed)
  FirstValue,  // read the first JSON value and ignore what follows (HTTP reply bodies)
};

Result<Value> Parse(std::string_view text, ParseMode mode = ParseMode::Whole);

// Case-insensitive key comparison as the readers use it (exact match is tried first by callers).
bool KeysEqualFold(std::string_view a, std::string_view b);

}  // namespace wi::platform::json
