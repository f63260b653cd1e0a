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

// Which parts of a text a reader builds. A container is always built as its
// kind; of its children only those for which Member or Item gives a selection
// are built (by that selection), the others are still checked (syntax,
// nesting, numbers) but cost no memory. A reader that knows the keys it uses
// so reads a large text with large unknown members in little more than the
// text's own size.
class Selection {
 public:
  virtual ~Selection() = default;
  // The selection for the value of the member with this key; null: skipped.
  virtual const Selection* Member(std::string_view key) const = 0;
  // The selection for each item of an array; null: items skipped.
  virtual const Selection* Item() const = 0;
  // Whether the reader of what this selects fails on a value of this kind
  // (never on null), so that only the kind is needed. An array stops building
  // its items after the first one its item selection refuses: its reader
  // fails there and reads no further item, and every item is still checked.
  virtual bool Refuses(Value::Kind) const { return false; }
};

// Builds everything.
const Selection& Everything();
// Builds a container as its kind only, without children.
const Selection& KindOnly();

// A text read with only some of its parts built.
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

// Parses as Parse does (the same values for what is built, the same failures
// at the same places), building only what selection asks for.
Result<SelectedMembers> ParseSelected(std::string_view text, ParseMode mode, const Selection& selection);

// Whether err is Parse's failure for a text that holds no value at all (empty
// or blanks only); a reply reader treats such a body as "nothing decoded".
bool IsEndOfInput(const error& err);

// The double that a JSON number literal denotes; fails for magnitudes beyond
// the double range (a value too small to represent reads as zero).
Result<double> ToDouble(std::string_view number_text);

// Case-insensitive key comparison as the readers use it (exact match is tried first by callers).
bool KeysEqualFold(std::string_view a, std::string_view b);

}  // namespace wi::platform::json
