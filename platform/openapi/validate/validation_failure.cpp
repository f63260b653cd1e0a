/*
 * Builds the errors of schema validation and joins their texts. Enum and FormatOf test a value and
 * return null when it passes, or else pass its details to the builder for that failure. A single
 * failure has its message composed when it is built, while a list composes its text on each call
 * and so descends into nested lists.
 */
#include "platform/openapi/validate/validation_failure.h"

#include <algorithm>

#include "platform/text/format/format.h"

namespace wi::platform::openapi::validate {

std::string ValidationFailureList::Error() const {
  if (errors_.empty()) return message_;
  std::string text = message_ + ":";
  for (const auto& err : errors_) {
    text += "\n";
    // A null entry leaves an empty line instead of being dereferenced.
    text += err ? err->Error() : std::string();
  }
  return text;
}

error Required(std::string_view name, std::string_view in) {
  return std::make_shared<ValidationFailure>(kRequiredFailCode, std::string(name), std::string(in), "",
                                             std::vector<std::string>{},
                                             std::string(name) + " in " + std::string(in) + " is required");
}

error EnumFail(std::string_view name, std::string_view in, std::string_view value,
               const std::vector<std::string>& allowed) {
  // The failure holds its own copies of the strings and the table, so it may outlive the caller's
  // arguments.
  return std::make_shared<ValidationFailure>(
      kEnumFailCode, std::string(name), std::string(in), std::string(value), allowed,
      std::string(name) + " in " + std::string(in) + " should be one of " + text::format::List(allowed));
}

error InvalidType(std::string_view name, std::string_view in, std::string_view format, std::string_view value) {
  // The value is stored as given; only the message carries its quoted form.
  return std::make_shared<ValidationFailure>(kInvalidTypeCode, std::string(name), std::string(in), std::string(value),
                                             std::vector<std::string>{},
                                             std::string(name) + " in " + std::string(in) + " must be of type " +
                                                 std::string(format) + ": " + text::format::Quote(value));
}

error InvalidTypeName(std::string_view format, std::string_view in) {
  return std::make_shared<ValidationFailure>(kInvalidTypeCode, "", std::string(in), "", std::vector<std::string>{},
                                             std::string(format) + " is an invalid type name");
}

error Enum(std::string_view name, std::string_view in, std::string_view value,
           const std::vector<std::string>& allowed) {
  // An empty table allows nothing, so every value then fails.
  if (std::find(allowed.begin(), allowed.end(), value) != allowed.end()) return nullptr;
  return EnumFail(name, in, value, allowed);
}

error FormatOf(std::string_view name, std::string_view in, std::string_view format, std::string_view value,
               const strfmt::FormatRegistry& formats) {
  // The name is tested first because Validates is false for an unknown name too, which would
  // otherwise be reported as a bad value of that type.
  if (!formats.ContainsName(format)) return InvalidTypeName(format, in);
  if (!formats.Validates(format, value)) return InvalidType(name, in, format, value);
  return nullptr;
}

}  // namespace wi::platform::openapi::validate
