#pragma once
// The errors that schema validation reports: one failed check
// (ValidationFailure) and the list of one validation run
// (ValidationFailureList), which may hold the lists of nested records.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/errors/error.h"
#include "platform/openapi/strfmt/format_registry.h"

namespace wi::platform::openapi::validate {

// Codes of the failed checks.
inline constexpr std::int32_t kInvalidTypeCode = 601;
inline constexpr std::int32_t kRequiredFailCode = 602;
inline constexpr std::int32_t kEnumFailCode = 606;
inline constexpr std::int32_t kCompositeErrorCode = 422;

class ValidationFailure final : public errors::ErrorValue {
 public:
  ValidationFailure(std::int32_t code, std::string name, std::string in, std::string value,
                    std::vector<std::string> values, std::string message)
      : code_(code),
        name_(std::move(name)),
        in_(std::move(in)),
        value_(std::move(value)),
        values_(std::move(values)),
        message_(std::move(message)) {}

  std::string Error() const override { return message_; }
  std::int32_t Code() const { return code_; }
  const std::string& Name() const { return name_; }
  const std::string& In() const { return in_; }
  const std::string& Value() const { return value_; }
  const std::vector<std::string>& Values() const { return values_; }

 private:
  std::int32_t code_;
  std::string name_;
  std::string in_;
  std::string value_;
  std::vector<std::string> values_;
  std::string message_;
};

class ValidationFailureList final : public errors::ErrorValue {
 public:
  explicit ValidationFailureList(std::vector<error> errors, std::string message = "validation failure list")
      : errors_(std::move(errors)), message_(std::move(message)) {}

  // The message and a colon, then each error's text on a line of its own;
  // just the message when the list is empty.
  std::string Error() const override;
  std::int32_t Code() const { return kCompositeErrorCode; }
  const std::vector<error>& Errors() const { return errors_; }

 private:
  std::vector<error> errors_;
  std::string message_;
};

// "<name> in <in> is required" (602).
error Required(std::string_view name, std::string_view in);

// "<name> in <in> should be one of [a b]" (606), carrying value and the whole table.
error EnumFail(std::string_view name, std::string_view in, std::string_view value,
               const std::vector<std::string>& allowed);

// "<name> in <in> must be of type <format>: \"<value>\"" (601).
error InvalidType(std::string_view name, std::string_view in, std::string_view format, std::string_view value);

// "<format> is an invalid type name" (601), with an empty name and the
// location of the value whose format is unknown.
error InvalidTypeName(std::string_view format, std::string_view in);

// Checks value against allowed (exact, byte for byte); null when it is one of them.
error Enum(std::string_view name, std::string_view in, std::string_view value, const std::vector<std::string>& allowed);

// Checks value against the named format of formats; null when it passes.
error FormatOf(std::string_view name, std::string_view in, std::string_view format, std::string_view value,
               const strfmt::FormatRegistry& formats);

}  // namespace wi::platform::openapi::validate
