/*
 * Makes table cell texts from plain and optional values; the optional list and number forms unwrap
 * a present value and pass it to the plain form.
 */
#include "plugin/utils/cell_text.h"

#include "platform/text/format/plain_decimal.h"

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

std::string FtoA(double value) { return platform::text::format::PlainDecimal(value); }

std::string PFtoA(const std::optional<double>& value) { return value ? FtoA(*value) : std::string("-"); }

// An empty text that is present stays an empty cell.
std::string PAtoA(const std::optional<std::string>& value) { return value ? *value : std::string("-"); }

std::string PBtoA(const std::optional<bool>& value) {
  // Absence is tested first, since reading an empty optional is undefined.
  if (!value) return "-";
  return *value ? "true" : "false";
}

}  // namespace wi::plugin::utils
