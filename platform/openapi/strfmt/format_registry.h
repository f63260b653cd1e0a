#pragma once
// A registry of named text formats ("date-time", ...) that validation checks
// texts against. Names are compared with dashes ignored ("datetime" finds
// "date-time").

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace wi::platform::openapi::strfmt {

class FormatRegistry {
 public:
  using Check = std::function<bool(std::string_view text)>;

  // Adds a format, or replaces the check of a format of the same name.
  void Add(std::string_view name, Check check);
  bool ContainsName(std::string_view name) const;
  // Whether text satisfies the named format; false for a name not registered.
  bool Validates(std::string_view name, std::string_view text) const;

 private:
  const Check* Find(std::string_view name) const;
  std::vector<std::pair<std::string, Check>> formats_;  // keyed by the name without dashes
};

// The registry used when a caller gives none: "date-time" and "date". Built
// on first use; InitDefault builds it explicitly during start-up.
const FormatRegistry& Default();
void InitDefault();

}  // namespace wi::platform::openapi::strfmt
