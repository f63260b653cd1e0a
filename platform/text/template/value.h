#pragma once
// The data a template reads: a small dynamic value tree of texts, true-or-false
// values, numbers, lists and maps. A missing value (a map key that is not
// there) is a value of its own kind, so templates can test and print it.

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace wi::platform::text::templating {

class Value {
 public:
  enum class Kind { Missing, String, Bool, Integer, Decimal, List, Map };
  using Entry = std::pair<std::string, Value>;

  Value() = default;        // missing
  Value(std::string text);  // NOLINT: texts are the common case, so they convert implicitly
  Value(const char* text);  // NOLINT

  static Value Missing() { return Value(); }
  static Value String(std::string text);
  static Value Bool(bool b);
  static Value Integer(std::int64_t n);
  static Value Decimal(double d);
  static Value List(std::vector<Value> items = {});
  // Entries keep their order; a later entry with the same key replaces an earlier one.
  static Value Map(std::vector<Entry> entries = {});
  // A list of texts.
  static Value Strings(const std::vector<std::string>& texts);

  Kind kind() const { return kind_; }
  bool IsMissing() const { return kind_ == Kind::Missing; }
  const std::string& Text() const { return text_; }
  bool AsBool() const { return bool_; }
  std::int64_t AsInteger() const { return integer_; }
  double AsDecimal() const { return decimal_; }
  const std::vector<Value>& Items() const { return items_; }
  const std::vector<Entry>& Entries() const { return entries_; }

  // The value under key in a map; null when absent or when this is no map.
  const Value* Find(std::string_view key) const;
  // Sets key in a map (a missing value becomes an empty map first).
  Value& Set(std::string key, Value value);
  // Appends to a list (a missing value becomes an empty list first).
  Value& Append(Value value);

  // Go's truth: false for missing, false, 0, the empty text, list and map.
  bool IsTrue() const;

 private:
  Kind kind_ = Kind::Missing;
  bool bool_ = false;
  std::int64_t integer_ = 0;
  double decimal_ = 0;
  std::string text_;
  std::vector<Value> items_;
  std::vector<Entry> entries_;
};

// The printed form of a value, as Go's %v prints it: texts as they stand,
// "true"/"false", integers in decimal, decimals in the shortest form that reads
// back ("0.25", "1e+06"), lists as "[a b]", maps as "map[k:v]" in key order,
// and "<no value>" for a missing value.
std::string Print(const Value& value);

// A 64-bit float as Go's %v prints it.
std::string FormatDecimal(double d);

}  // namespace wi::platform::text::templating
