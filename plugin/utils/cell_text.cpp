#include "plugin/utils/cell_text.h"

#include <charconv>
#include <cmath>
#include <system_error>

namespace wi::plugin::utils {

std::string FormatList(const std::vector<std::string>& items) {
  if (items.empty()) return "-";
  std::string text;
  for (const std::string& item : items) {
    if (!text.empty()) text += ", ";
    text += item;
  }
  return text;
}

std::string FormatList(const std::optional<std::vector<std::string>>& items) {
  return items ? FormatList(*items) : std::string("-");
}

std::string FtoA(double value) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "+Inf" : "-Inf";
  // Fixed notation without a precision is the shortest text that round-trips;
  // 1e308 in plain digits needs 309 characters plus sign and fraction.
  char buffer[400];
  const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
  if (ec != std::errc()) return "NaN";
  return std::string(buffer, end);
}

std::string PFtoA(const std::optional<double>& value) { return value ? FtoA(*value) : std::string("-"); }

std::string PAtoA(const std::optional<std::string>& value) { return value ? *value : std::string("-"); }

std::string PBtoA(const std::optional<bool>& value) {
  if (!value) return "-";
  return *value ? "true" : "false";
}

}  // namespace wi::plugin::utils
