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

// Nesting deeper than kMaxNesting fails with a clear error. Invalid UTF-8
// inside strings reads as U+FFFD.
Result<Value> Parse(std::string_view text, ParseMode mode = ParseMode::Whole);

// Whether err is Parse's failure for a text that holds no value at all (empty
// or blanks only); a reply reader treats such a body as "nothing decoded".
bool IsEndOfInput(const error& err);

// The double that a JSON number literal denotes; fails for magnitudes beyond
// the double range (a value too small to represent reads as zero).
Result<double> ToDouble(std::string_view number_text);

// Case-insensitive key comparison as the readers use it (exact match is tried first by callers).
bool KeysEqualFold(std::string_view a, std::string_view b);

}  // namespace wi::platform::json
