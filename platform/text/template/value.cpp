/*
 * Implements the value that templates read: a kind tag that says which member counts, set by the
 * factories or by the first Set or Append on a missing value. It also decides truth and turns
 * values into text, where lists and maps print recursively and decimals have their own formatter.
 * Map entries keep the order in which their keys were first set, and printing sorts pointers to
 * them.
 */
#include "platform/text/template/value.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace wi::platform::text::templating {

Value::Value(std::string text) : kind_(Kind::String), text_(std::move(text)) {}
// A null pointer becomes the empty string, since building a std::string from null is undefined.
Value::Value(const char* text) : kind_(Kind::String), text_(text == nullptr ? "" : text) {}

Value Value::String(std::string text) { return Value(std::move(text)); }

Value Value::Bool(bool b) {
  Value v;
  v.kind_ = Kind::Bool;
  v.bool_ = b;
  return v;
}

Value Value::Integer(std::int64_t n) {
  Value v;
  v.kind_ = Kind::Integer;
  v.integer_ = n;
  return v;
}

Value Value::Decimal(double d) {
  Value v;
  v.kind_ = Kind::Decimal;
  v.decimal_ = d;
  return v;
}

Value Value::List(std::vector<Value> items) {
  Value v;
  v.kind_ = Kind::List;
  v.items_ = std::move(items);
  return v;
}

Value Value::Map(std::vector<Entry> entries) {
  Value v;
  v.kind_ = Kind::Map;
  // Set keeps the keys unique: of two entries with the same key the later value wins, in the place
  // of the earlier one.
  for (auto& [key, value] : entries) v.Set(std::move(key), std::move(value));
  return v;
}

Value Value::Strings(const std::vector<std::string>& texts) {
  Value v = List();
  for (const auto& text : texts) v.items_.emplace_back(text);
  return v;
}

// Searches linearly and gives null for an absent key as well as for a value that is no map. The
// pointer leads into the entries, so don't keep it across a Set that adds a key.
const Value* Value::Find(std::string_view key) const {
  if (kind_ != Kind::Map) return nullptr;
  for (const auto& entry : entries_) {
    if (entry.first == key) return &entry.second;
  }
  return nullptr;
}

Value& Value::Set(std::string key, Value value) {
  // Lets a default-built value grow into a map with its first entry; Append does the same for
  // lists.
  if (kind_ == Kind::Missing) kind_ = Kind::Map;
  for (auto& entry : entries_) {
    if (entry.first == key) {
      entry.second = std::move(value);
      return *this;
    }
  }
  entries_.emplace_back(std::move(key), std::move(value));
  return *this;
}

Value& Value::Append(Value value) {
  if (kind_ == Kind::Missing) kind_ = Kind::List;
  items_.push_back(std::move(value));
  return *this;
}

bool Value::IsTrue() const {
  switch (kind_) {
    case Kind::Missing: return false;
    case Kind::String: return !text_.empty();
    case Kind::Bool: return bool_;
    case Kind::Integer: return integer_ != 0;
    // Negative zero equals 0 and is false; NaN differs from 0 and is true.
    case Kind::Decimal: return decimal_ != 0;
    case Kind::List: return !items_.empty();
    case Kind::Map: return !entries_.empty();
  }
  return false;
}

std::string FormatDecimal(double d) {
  // NaN and the infinities must leave first, because to_chars writes them without the 'e' that the
  // code below searches for.
  if (std::isnan(d)) return "NaN";
  if (std::isinf(d)) return d > 0 ? "+Inf" : "-Inf";
  // Shortest round-trip digits in scientific form: [-]d[.ddd]e(+|-)xx.
  char buf[64];
  // The shortest form of a double takes at most 24 characters here, so buf has room to spare.
  auto result = std::to_chars(buf, buf + sizeof buf, d, std::chars_format::scientific);
  std::string sci(buf, result.ptr);
  std::string sign;
  if (!sci.empty() && sci[0] == '-') {
    sign = "-";
    sci.erase(0, 1);
  }
  // Splits the text into bare digits and an exponent: 1234567 is written as "1.234567e+06" and
  // gives "1234567" and 6.
  const auto e_pos = sci.find('e');
  std::string digits = sci.substr(0, e_pos);
  digits.erase(std::remove(digits.begin(), digits.end(), '.'), digits.end());
  const int exponent = std::atoi(sci.c_str() + e_pos + 1);
  // Go's %v uses the exponent form when the exponent is below -4 or at least 6.
  if (exponent < -4 || exponent >= 6) {
    std::string out = sign + digits.substr(0, 1);
    if (digits.size() > 1) out += "." + digits.substr(1);
    out += exponent < 0 ? "e-" : "e+";
    const int magnitude = exponent < 0 ? -exponent : exponent;
    // Pads the exponent to two digits, as in 1e-05.
    if (magnitude < 10) out += "0";
    out += std::to_string(magnitude);
    return out;
  }
  const int point = exponent + 1;  // digits before the decimal point
  std::string out = sign;
  // Places the point among the digits. 0.0001 has digits "1" and point -3, so three zeros go in
  // front; 100 has "1" and 3, so two zeros follow; 2.5 has "25" and 1, so the point falls between
  // them.
  if (point <= 0) {
    out += "0." + std::string(static_cast<std::size_t>(-point), '0') + digits;
  } else if (static_cast<std::size_t>(point) >= digits.size()) {
    out += digits + std::string(static_cast<std::size_t>(point) - digits.size(), '0');
  } else {
    out += digits.substr(0, static_cast<std::size_t>(point)) + "." + digits.substr(static_cast<std::size_t>(point));
  }
  return out;
}

namespace {

// nested is true for values inside a list or map and affects only how a missing value prints.
void PrintInto(std::string& out, const Value& value, bool nested) {
  switch (value.kind()) {
    case Value::Kind::Missing:
      // Go prints a nil interface inside a list or map as <nil>.
      out += nested ? "<nil>" : "<no value>";
      return;
    case Value::Kind::String: out += value.Text(); return;
    case Value::Kind::Bool: out += value.AsBool() ? "true" : "false"; return;
    case Value::Kind::Integer: out += std::to_string(value.AsInteger()); return;
    case Value::Kind::Decimal: out += FormatDecimal(value.AsDecimal()); return;
    case Value::Kind::List: {
      out += '[';
      bool first = true;
      for (const auto& item : value.Items()) {
        if (!first) out += ' ';
        first = false;
        PrintInto(out, item, true);
      }
      out += ']';
      return;
    }
    case Value::Kind::Map: {
      std::vector<const Value::Entry*> sorted;
      for (const auto& entry : value.Entries()) sorted.push_back(&entry);
      // Sorting by key makes the text independent of the order in which entries were set.
      std::sort(sorted.begin(), sorted.end(), [](auto* a, auto* b) { return a->first < b->first; });
      out += "map[";
      bool first = true;
      for (const auto* entry : sorted) {
        if (!first) out += ' ';
        first = false;
        out += entry->first;
        out += ':';
        PrintInto(out, entry->second, true);
      }
      out += ']';
      return;
    }
  }
}

}  // namespace

std::string Print(const Value& value) {
  std::string out;
  PrintInto(out, value, false);
  return out;
}

}  // namespace wi::platform::text::templating
