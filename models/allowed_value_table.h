#pragma once
// A field's table of allowed values, read from a fixed JSON array of strings.
// Tables are defined as constant-initialised objects (no start-up order
// issue) and built once: by InitAllowedValues during start-up, or at the
// latest on first use.

#include <string>
#include <string_view>
#include <vector>

#include "platform/errors/error.h"
#include "platform/os/once.h"

namespace wi::models {

class AllowedValueTable {
 public:
  constexpr explicit AllowedValueTable(std::string_view literal) : literal_(literal) {}
  AllowedValueTable(const AllowedValueTable&) = delete;
  AllowedValueTable& operator=(const AllowedValueTable&) = delete;

  // Reads the literal once; every call returns the result of that reading.
  error Build() const;
  // The values in array order (empty when the literal could not be read).
  const std::vector<std::string>& Values() const;

 private:
  std::string_view literal_;
  mutable platform::os::Once once_;
  mutable std::vector<std::string> values_;
  mutable error failure_;
};

}  // namespace wi::models
