#pragma once
// Fills the {{.Name}} placeholders of a message text. Values are inserted as
// they stand: a value is never read again as a template.

#include <string>
#include <string_view>

#include "platform/errors/error.h"
#include "platform/i18n/values.h"

namespace wi::platform::i18n {

// The text printed for a placeholder whose value was not passed.
inline constexpr std::string_view kNoValue = "<no value>";

// Replaces every {{.Name}} (blanks inside the braces allowed) by values[Name],
// or by "<no value>" when Name is not among the values. An action that is not
// a plain field reference, or an unclosed "{{", is an error.
Result<std::string> FillPlaceholders(std::string_view text, const Values& values);

// The translation of an id while no message file is loaded: the id is its own
// English text, filled with the values; the fill's error text when it cannot be
// filled, and the id itself when the fill is empty.
std::string EnglishIdentity(std::string_view id, const Values& values);

}  // namespace wi::platform::i18n
