#pragma once
// Parsing JSON text into a Value. Errors are values with a clear text; deep
// nesting, truncation and bad numbers never crash.

#include <functional>
#include <string_view>

#include "platform/errors/error.h"
#include "platform/json/value.h"

namespace wi::platform::json {

enum class ParseMode {
  Whole,       // the text must be exactly one JSON value (blanks around it allowed)
  FirstValue,  // read the first JSON value and ignore what follows (HTTP reply bodies)
};

// Nesting deeper than kMaxNesting fails with a clear error. Invalid UTF-8
// inside strings reads as U+FFFD, and so does a \u escape of a surrogate that
// is not half of a pair. Numbers keep their literal text (-0 and numbers
// beyond the double range included). A syntax error names the line, the
// column and what was expected there, never the text read (it may be a
// token). One pass, no recursion; long strings are decoded straight into a
// string of their exact size.
Result<Value> Parse(std::string_view text, ParseMode mode = ParseMode::Whole);

// A whole text read with only some of its top-level members built.
struct SelectedMembers {
  Value value;
  // Whether the text holds a number beyond the double range anywhere, left-out
  // members included (a reader that needs every number as a double fails on
  // such a text).
  bool holds_number_beyond_double_range = false;
};

// Parses a text that must be one JSON value (ParseMode::Whole), failing
// exactly as Parse does;
// when the value is an object, only the members whose key keep accepts are
// built, in their order. The others are still checked (syntax, nesting) but
// cost no memory, so a reader that needs a few known keys reads a large file
// with large unknown members quickly.
Result<SelectedMembers> ParseMembers(std::string_view text, const std::function<bool(std::string_view)>& keep);

// Whether err is Parse's failure for a text that holds no value at all (empty
// or blanks only); a reply reader treats such a body as "nothing decoded".
bool IsEndOfInput(const error& err);

// The double that a JSON number literal denotes; fails for magnitudes beyond
// the double range (a value too small to represent reads as zero).
Result<double> ToDouble(std::string_view number_text);

// Case-insensitive key comparison as the readers use it (exact match is tried first by callers).
bool KeysEqualFold(std::string_view a, std::string_view b);

}  // namespace wi::platform::json
