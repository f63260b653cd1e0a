#pragma once
// A JSON value held exactly as read: numbers keep their decimal text, object
// members keep their order and duplicates. Used for free JSON values and as the
// intermediate form the model and configuration readers walk.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace wi::platform::json {

class Value {
 public:
  enum class Kind { Null, Bool, Number, String, Array, Object };
  using Member = std::pair<std::string, Value>;

  Value() = default;  // null
  static Value Null();
  static Value Bool(bool b);
  static Value NumberText(std::string text);  // text must be a JSON number literal
  static Value Number(double d);              // shortest round-trip text
  static Value String(std::string s);
  static Value Array(std::vector<Value> items = {});
  static Value Object(std::vector<Member> members = {});

  Value(const Value&);
  Value(Value&&) noexcept;
  Value& operator=(const Value&);
  Value& operator=(Value&&) noexcept;
  ~Value();  // iterative, so very deep values do not overflow the stack

  Kind kind() const { return kind_; }
  bool IsNull() const { return kind_ == Kind::Null; }
  bool AsBool() const { return bool_; }
  // The string's content, or the number's literal text.
  const std::string& Text() const { return text_; }
  const std::vector<Value>& Items() const { return items_; }
  std::vector<Value>& Items() { return items_; }
  const std::vector<Member>& Members() const { return members_; }
  std::vector<Member>& Members() { return members_; }

  // The member for key as a record field reads it: the last member whose key
  // equals key exactly or case-insensitively (Unicode simple folding), else
  // null. Only objects have members.
  const Value* Find(std::string_view key) const;

  friend bool operator==(const Value&, const Value&);

 private:
  Kind kind_ = Kind::Null;
  bool bool_ = false;
  std::string text_;
  std::vector<Value> items_;
  std::vector<Member> members_;
};

// Orders members by the bytes of their keys (stable), as maps are written.
void SortMembersByKey(std::vector<Value::Member>& members);

// Values nested deeper than this are refused by Parse; every operation on
// Value itself (copy, compare, destroy, write) works without recursion.
inline constexpr int kMaxNesting = 10000;

}  // namespace wi::platform::json
