#pragma once
// Table cell texts: numbers, optional values and lists as the commands print them.

#include <optional>
#include <string>
#include <vector>

namespace wi::plugin::utils {

// The texts joined by ", "; "-" for an empty or absent list.
std::string FormatList(const std::vector<std::string>& items);
std::string FormatList(const std::optional<std::vector<std::string>>& items);

// The shortest decimal text that reads back as the same number, in plain
// fixed-point form without exponent: 2 gives "2", 0.25 gives "0.25".
std::string FtoA(double value);

// FtoA of the value, "-" when absent.
std::string PFtoA(const std::optional<double>& value);

// The text, "-" when absent.
std::string PAtoA(const std::optional<std::string>& value);

// "true" or "false", "-" when absent.
std::string PBtoA(const std::optional<bool>& value);

}  // namespace wi::plugin::utils
