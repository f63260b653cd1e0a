/*
 * Packs a JSON value into two machine words and manages the one heap payload it may own. The
 * factories write a kind byte and then either in-place bytes or a payload pointer, and the
 * accessors check the kind before they read either. A zeroed value is null and owns nothing, so a
 * move is a byte copy followed by clearing the source, and a release ends in that same state.
 * Copying, comparing and destroying keep explicit work lists, so nesting depth costs heap memory
 * and not call stack.
 */
#include "platform/json/value.h"

#include <algorithm>
#include <cstring>

#include "platform/json/reader.h"
#include "platform/json/writer.h"

namespace wi::platform::json {
namespace {

using ItemList = std::vector<Value>;
using MemberList = std::vector<Value::Member>;

bool IsText(Value::Kind kind) { return kind == Value::Kind::Number || kind == Value::Kind::String; }

// Whether destroying v would destroy further values (so it must wait on the
// explicit stack instead of recursing).
bool HoldsChildren(const Value& v) {
  // A payload vector that exists but is empty counts as childless; ReleaseInto still frees the
  // vector itself.
  return (v.kind() == Value::Kind::Array && !v.Items().empty()) ||
         (v.kind() == Value::Kind::Object && !v.Members().empty());
}

}  // namespace

// Meaningful for containers, where null means empty, and for texts marked kOnHeap. In a short text
// the same bytes may be characters.
void* Value::Payload() const {
  void* p = nullptr;
  std::memcpy(&p, bytes_ + sizeof(void*), sizeof p);
  return p;
}

void Value::SetPayload(void* p) { std::memcpy(bytes_ + sizeof(void*), &p, sizeof p); }

// Expects a value that owns nothing, since the old bytes are overwritten without freeing a
// payload.
void Value::SetText(Kind kind, std::string&& text) {
  bytes_[0] = static_cast<unsigned char>(kind);
  // With 8-byte pointers kInlineText is 14: a 14-byte text fills bytes_[2] to bytes_[15], a
  // 15-byte one goes to the heap. An in-place size therefore never equals kOnHeap.
  if (text.size() <= kInlineText) {
    bytes_[1] = static_cast<unsigned char>(text.size());
    std::memcpy(bytes_ + 2, text.data(), text.size());
    return;
  }
  // A long text keeps the buffer it was read into.
  bytes_[1] = kOnHeap;
  SetPayload(new std::string(std::move(text)));
}

Value Value::Null() { return Value(); }

Value Value::Bool(bool b) {
  Value v;
  v.bytes_[0] = static_cast<unsigned char>(Kind::Bool);
  v.bytes_[1] = b ? 1 : 0;
  return v;
}

// The literal is not checked here; Writer::NumberText rejects a malformed one when the value is
// written.
Value Value::NumberText(std::string text) {
  Value v;
  v.SetText(Kind::Number, std::move(text));
  return v;
}

Value Value::Number(double d) { return NumberText(FormatNumber(d)); }

Value Value::String(std::string s) {
  Value v;
  v.SetText(Kind::String, std::move(s));
  return v;
}

Value Value::Array(std::vector<Value> items) {
  Value v;
  v.bytes_[0] = static_cast<unsigned char>(Kind::Array);
  if (!items.empty()) v.SetPayload(new ItemList(std::move(items)));
  return v;
}

Value Value::Object(std::vector<Member> members) {
  Value v;
  v.bytes_[0] = static_cast<unsigned char>(Kind::Object);
  if (!members.empty()) v.SetPayload(new MemberList(std::move(members)));
  return v;
}

// The view of a short text points into this object itself, so it does not follow the text when the
// value is moved.
std::string_view Value::Text() const {
  if (!IsText(kind())) return {};
  if (bytes_[1] == kOnHeap) return *static_cast<const std::string*>(Payload());
  return {reinterpret_cast<const char*>(bytes_ + 2), bytes_[1]};
}

const std::vector<Value>& Value::Items() const {
  static const ItemList kNone;
  if (kind() != Kind::Array || Payload() == nullptr) return kNone;
  return *static_cast<const ItemList*>(Payload());
}

std::vector<Value>& Value::Items() {
  if (kind() != Kind::Array) {
    // Not an array: nothing of this value is changed through it.
    thread_local ItemList scratch;
    // Drops what an earlier caller left. Such calls on one thread share this list, so two
    // references from them are the same vector.
    scratch.clear();
    return scratch;
  }
  // Allocates on the first mutable access even if nothing is added. The value still equals one
  // without a payload, because comparison looks at contents only.
  if (Payload() == nullptr) SetPayload(new ItemList());
  return *static_cast<ItemList*>(Payload());
}

const std::vector<Value::Member>& Value::Members() const {
  static const MemberList kNone;
  if (kind() != Kind::Object || Payload() == nullptr) return kNone;
  return *static_cast<const MemberList*>(Payload());
}

std::vector<Value::Member>& Value::Members() {
  if (kind() != Kind::Object) {
    thread_local MemberList scratch;
    scratch.clear();
    return scratch;
  }
  if (Payload() == nullptr) SetPayload(new MemberList());
  return *static_cast<MemberList*>(Payload());
}

void Value::ReleaseInto(std::vector<Value>* pending) noexcept {
  switch (kind()) {
    case Kind::Number:
    case Kind::String:
      if (bytes_[1] == kOnHeap) delete static_cast<std::string*>(Payload());
      break;
    case Kind::Array:
      if (auto* items = static_cast<ItemList*>(Payload())) {
        for (Value& item : *items) {
          // Leaves stay behind and die with the vector. Taking the deeper containers out first
          // keeps the delete below from recursing through the tree.
          if (HoldsChildren(item)) pending->push_back(std::move(item));
        }
        delete items;
      }
      break;
    case Kind::Object:
      if (auto* members = static_cast<MemberList*>(Payload())) {
        for (Member& member : *members) {
          if (HoldsChildren(member.second)) pending->push_back(std::move(member.second));
        }
        delete members;
      }
      break;
    default: break;
  }
  // Null again, so the destructor that later runs on this object finds nothing to free.
  std::memset(bytes_, 0, sizeof bytes_);
}

Value::Value(const Value& other) {
  // Breadth of work on an explicit stack: each destination's child vectors are
  // sized once before their elements are filled, so the pointers stay valid.
  std::vector<std::pair<const Value*, Value*>> work{{&other, this}};
  while (!work.empty()) {
    auto [src, dst] = work.back();
    work.pop_back();
    switch (src->kind()) {
      case Kind::Array: {
        const ItemList& items = src->Items();
        *dst = Array();
        if (items.empty()) break;
        ItemList& copy = dst->Items();
        copy.resize(items.size());
        for (std::size_t i = 0; i < items.size(); ++i) work.emplace_back(&items[i], &copy[i]);
        break;
      }
      case Kind::Object: {
        const MemberList& members = src->Members();
        *dst = Object();
        if (members.empty()) break;
        MemberList& copy = dst->Members();
        copy.reserve(members.size());  // no reallocation below, so the pointers stay valid
        for (const Member& member : members) {
          // The key is copied now; the null value is a placeholder, filled when its pair is
          // popped.
          copy.emplace_back(member.first, Value());
          work.emplace_back(&member.second, &copy.back().second);
        }
        break;
      }
      case Kind::Number:
      case Kind::String:
        if (src->bytes_[1] == kOnHeap) {
          dst->bytes_[0] = src->bytes_[0];
          dst->bytes_[1] = kOnHeap;
          // Copying the bytes would leave two values owning one string.
          dst->SetPayload(new std::string(src->Text()));
          break;
        }
        [[fallthrough]];
      default: std::memcpy(dst->bytes_, src->bytes_, sizeof bytes_); break;
    }
  }
}

Value::Value(Value&& other) noexcept {
  std::memcpy(bytes_, other.bytes_, sizeof bytes_);
  // Without this both destructors would free the same payload.
  std::memset(other.bytes_, 0, sizeof bytes_);
}

Value& Value::operator=(const Value& other) {
  // The copy is complete before anything of *this is released, so other may lie inside *this, and
  // a copy that throws leaves *this unchanged.
  if (this != &other) *this = Value(other);
  return *this;
}

Value& Value::operator=(Value&& other) noexcept {
  if (this == &other) return *this;
  // other may live inside *this: take it out first, then let the old content
  // die in `old`, whose destructor does not recurse.
  Value taken(std::move(other));
  // Leaves *this null, so the byte copy below overwrites nothing that is owned.
  Value old(std::move(*this));
  std::memcpy(bytes_, taken.bytes_, sizeof bytes_);
  std::memset(taken.bytes_, 0, sizeof bytes_);
  return *this;
}

Value::~Value() {
  if (!HoldsChildren(*this)) {
    ReleaseInto(nullptr);  // a leaf or an empty container has no children to put aside
    return;
  }
  std::vector<Value> pending;
  ReleaseInto(&pending);
  while (!pending.empty()) {
    // Each popped value hands on its nested children before it dies. For [[[1]]] the outer array
    // puts [[1]] on the list, that puts [1] there, and [1] adds nothing, so the loop ends.
    Value v = std::move(pending.back());
    pending.pop_back();
    v.ReleaseInto(&pending);
  }
}

const Value* Value::Find(std::string_view key) const {
  const MemberList& members = Members();
  // Searching from the end makes the last match win, with no preference for an exact one: in
  // {"id":1,"ID":2} the key "id" finds 2.
  for (auto it = members.rbegin(); it != members.rend(); ++it) {
    if (it->first == key || KeysEqualFold(it->first, key)) return &it->second;
  }
  return nullptr;
}

// Numbers compare by their literal text, so 1 and 1.0 differ, and members compare in order, so the
// same members in another order are unequal.
bool operator==(const Value& a, const Value& b) {
  std::vector<std::pair<const Value*, const Value*>> work{{&a, &b}};
  while (!work.empty()) {
    auto [x, y] = work.back();
    work.pop_back();
    const auto& x_items = x->Items();
    const auto& y_items = y->Items();
    const auto& x_members = x->Members();
    const auto& y_members = y->Members();
    // Accessors give false or empty for kinds they do not fit, so no switch is needed. The size
    // checks must precede the loops, which index both sides with one counter.
    if (x->kind() != y->kind() || x->AsBool() != y->AsBool() || x->Text() != y->Text() ||
        x_items.size() != y_items.size() || x_members.size() != y_members.size()) {
      return false;
    }
    for (std::size_t i = 0; i < x_items.size(); ++i) work.emplace_back(&x_items[i], &y_items[i]);
    for (std::size_t i = 0; i < x_members.size(); ++i) {
      if (x_members[i].first != y_members[i].first) return false;
      work.emplace_back(&x_members[i].second, &y_members[i].second);
    }
  }
  return true;
}

// Bytes compare as unsigned, so "B" (0x42) comes before "a" (0x61). Members with identical keys
// keep their order, so the last of them stays last.
void SortMembersByKey(std::vector<Value::Member>& members) {
  std::stable_sort(members.begin(), members.end(),
                   [](const Value::Member& a, const Value::Member& b) { return a.first < b.first; });
}

}  // namespace wi::platform::json
