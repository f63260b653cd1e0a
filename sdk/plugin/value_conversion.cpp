/*
 * Converts JSON values to the string, bool, int and double that a caller asks for, and names their
 * kinds. Each conversion first looks at the value's kind: numbers go through NumberOf, texts
 * through strict parsers that must consume the whole text. A wrong kind, malformed text and a
 * result out of range all end in the same empty optional, so callers can't tell them apart. The
 * functions share no state.
 */
#include "sdk/plugin/value_conversion.h"

#include <charconv>
#include <climits>
#include <cmath>
#include <cstdint>

#include "platform/json/reader.h"
#include "platform/text/format/plain_decimal.h"

namespace wi::sdk::plugin {
namespace {

using Kind = platform::json::Value::Kind;

std::optional<double> NumberOf(const platform::json::Value& value) {
  auto d = platform::json::ToDouble(value.Text());
  if (!d) return std::nullopt;
  return *d;
}

// Strips the sign, then the base prefix, and parses the rest as an unsigned magnitude: "-0x1F"
// gives -31, "017" gives 15. "08" fails because 8 is no octal digit, and "+-5" because an unsigned
// parse takes no second sign.
std::optional<int> ParseInteger(std::string_view text) {
  bool negative = false;
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  int base = 10;
  // More than two characters are required, so a bare "0x" falls to the octal branch and fails at
  // the x. A lone "0" skips both branches and reads as decimal zero.
  if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
    base = 16;
    text.remove_prefix(2);
  } else if (text.size() > 1 && text[0] == '0') {
    base = 8;
    text.remove_prefix(1);
  }
  if (text.empty()) return std::nullopt;
  std::uint64_t magnitude = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), magnitude, base);
  if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  // The negative side reaches one further: 2147483648 is accepted only after a minus sign.
  const std::uint64_t limit = negative ? std::uint64_t(INT_MAX) + 1 : std::uint64_t(INT_MAX);
  if (magnitude > limit) return std::nullopt;
  // Negated in 64 bits, since the magnitude of INT_MIN doesn't fit an int.
  return negative ? static_cast<int>(-static_cast<std::int64_t>(magnitude)) : static_cast<int>(magnitude);
}

// Folds only ASCII letters of a, so b must be given in lower case.
bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    char x = a[i] >= 'A' && a[i] <= 'Z' ? char(a[i] - 'A' + 'a') : a[i];
    if (x != b[i]) return false;
  }
  return true;
}

std::optional<double> ParseFloat(std::string_view text) {
  bool negative = false;
  bool signed_text = false;
  std::string_view body = text;
  if (!body.empty() && (body.front() == '+' || body.front() == '-')) {
    negative = body.front() == '-';
    signed_text = true;
    body.remove_prefix(1);
  }
  if (EqualsIgnoringCase(body, "inf") || EqualsIgnoringCase(body, "infinity")) {
    return negative ? -HUGE_VAL : HUGE_VAL;
  }
  // Only the infinities take a sign; "+NaN" and "-nan" are malformed.
  if (EqualsIgnoringCase(body, "nan")) return signed_text ? std::nullopt : std::optional<double>(std::nan(""));
  // from_chars would take a minus sign of its own and the words for infinity and NaN. Demanding a
  // digit or a point here refuses "--1", yet lets ".5" through.
  if (body.empty() || !(std::isdigit(static_cast<unsigned char>(body.front())) || body.front() == '.')) {
    return std::nullopt;
  }
  double parsed = 0;
  auto [end, ec] = std::from_chars(body.data(), body.data() + body.size(), parsed, std::chars_format::general);
  // Trailing characters fail the text, as in "1.5x", and so does a value beyond the double range
  // such as "1e400".
  if (ec != std::errc() || end != body.data() + body.size()) return std::nullopt;
  return negative ? -parsed : parsed;
}

}  // namespace

std::optional<std::string> ConvertToString(const platform::json::Value& value) {
  switch (value.kind()) {
    case Kind::String: return std::string(value.Text());
    case Kind::Bool: return std::string(value.AsBool() ? "true" : "false");
    case Kind::Number: {
      auto d = NumberOf(value);
      if (!d) return std::nullopt;
      return platform::text::format::PlainDecimal(*d);
    }
    // Null, arrays and objects have no text form here.
    default: return std::nullopt;
  }
}

std::optional<bool> ConvertToBool(const platform::json::Value& value) {
  if (value.kind() == Kind::Bool) return value.AsBool();
  // Numbers are refused, so the text "1" converts but the number 1 does not.
  if (value.kind() != Kind::String) return std::nullopt;
  const std::string_view t = value.Text();
  if (t == "1" || t == "t" || t == "T" || t == "TRUE" || t == "true" || t == "True") return true;
  if (t == "0" || t == "f" || t == "F" || t == "FALSE" || t == "false" || t == "False") return false;
  return std::nullopt;
}

std::optional<int> ConvertToInt(const platform::json::Value& value) {
  if (value.kind() == Kind::String) return ParseInteger(value.Text());
  if (value.kind() != Kind::Number) return std::nullopt;
  auto d = NumberOf(value);
  // NaN would pass both range comparisons below, as each is false for it, and then reach the cast.
  if (!d || !std::isfinite(*d)) return std::nullopt;
  // Truncating before the range check lets 2147483647.9 through as 2147483647. A text gets no such
  // rounding: "3.7" fails where the number 3.7 gives 3.
  double truncated = std::trunc(*d);
  if (truncated < double(INT_MIN) || truncated > double(INT_MAX)) return std::nullopt;
  return static_cast<int>(truncated);
}

std::optional<double> ConvertToFloat(const platform::json::Value& value) {
  if (value.kind() == Kind::Number) return NumberOf(value);
  if (value.kind() == Kind::String) return ParseFloat(value.Text());
  return std::nullopt;
}

std::string KindName(const platform::json::Value& value) {
  switch (value.kind()) {
    case Kind::Null: return "<nil>";
    case Kind::Bool: return "bool";
    case Kind::Number: return "float64";
    case Kind::String: return "string";
    case Kind::Array: return "[]interface {}";
    case Kind::Object: return "map[string]interface {}";
  }
  return "<nil>";
}

}  // namespace wi::sdk::plugin
