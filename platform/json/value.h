#pragma once
// A JSON value held exactly as read: numbers keep their decimal text, object
// members keep their order and duplicates. Used for free JSON values and as the
// intermediate form the model and configuration readers walk.
//
// A value is two pointers wide: its kind, and either a short text held in
// place or a pointer to one heap payload (a longer text, an array's items, an
// object's members). Null, booleans, empty containers and texts of up to
// kInlineText bytes allocate nothing, so a large tree of small values costs a
// small multiple of its text.

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace wi::platform::json {

class Value {
 public:
  enum class Kind : unsigned char { Null, Bool, Number, String, Array, Object };
  using Member = std::pair<std::string, Value>;

  // The longest text held without an allocation.
  static constexpr std::size_t kInlineText = 2 * sizeof(void*) - 2;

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

  Kind kind() const { return static_cast<Kind>(bytes_[0]); }
  bool IsNull() const { return kind() == Kind::Null; }
  bool AsBool() const { return kind() == Kind::Bool && bytes_[1] != 0; }
  // The string's content, or the number's literal text; empty for other kinds.
  std::string_view Text() const;
  // An array's items; empty for other kinds.
  const std::vector<Value>& Items() const;
  // An array's items, to change in place (only for an array).
  std::vector<Value>& Items();
  // An object's members; empty for other kinds.
  const std::vector<Member>& Members() const;
  // An object's members, to change in place (only for an object).
  std::vector<Member>& Members();

  // The member for key as a record field reads it: the last member whose key
  // equals key exactly or case-insensitively (Unicode simple folding), else
  // null. Only objects have members.
  const Value* Find(std::string_view key) const;

  friend bool operator==(const Value&, const Value&);

 private:
  static constexpr unsigned char kOnHeap = 0xFF;

  // bytes_[0] is the kind; bytes_[1] a boolean's value, the size of a text
  // held in place from bytes_[2] on, or kOnHeap; a payload's pointer sits in
  // the second word.
  void* Payload() const;
  void SetPayload(void* p);
  void SetText(Kind kind, std::string&& text);
  // Frees this value's own payload, first moving its children that hold
  // children of their own onto pending (null only when there are none); the
  // value becomes null.
  void ReleaseInto(std::vector<Value>* pending) noexcept;

  alignas(void*) unsigned char bytes_[2 * sizeof(void*)] = {};
};

// Orders members by the bytes of their keys (stable), as maps are written.
void SortMembersByKey(std::vector<Value::Member>& members);

// Values nested deeper than this are refused by Parse; every operation on
// Value itself (copy, compare, destroy, write) works without recursion.
inline constexpr int kMaxNesting = 10000;

}  // namespace wi::platform::json
