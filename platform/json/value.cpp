#include "platform/json/value.h"

#include <algorithm>

#include "platform/json/reader.h"
#include "platform/json/writer.h"

namespace wi::platform::json {
namespace {

// Moves the children of v onto pending, so v can be destroyed without recursion.
void TakeChildren(Value& v, std::vector<Value>& pending) {
  for (auto& item : v.Items()) pending.push_back(std::move(item));
  v.Items().clear();
  for (auto& member : v.Members()) pending.push_back(std::move(member.second));
  v.Members().clear();
}

}  // namespace

Value Value::Null() { return Value(); }

Value Value::Bool(bool b) {
  Value v;
  v.kind_ = Kind::Bool;
  v.bool_ = b;
  return v;
}

Value Value::NumberText(std::string text) {
  Value v;
  v.kind_ = Kind::Number;
  v.text_ = std::move(text);
  return v;
}

Value Value::Number(double d) { return NumberText(FormatNumber(d)); }

Value Value::String(std::string s) {
  Value v;
  v.kind_ = Kind::String;
  v.text_ = std::move(s);
  return v;
}

Value Value::Array(std::vector<Value> items) {
  Value v;
  v.kind_ = Kind::Array;
  v.items_ = std::move(items);
  return v;
}

Value Value::Object(std::vector<Member> members) {
  Value v;
  v.kind_ = Kind::Object;
  v.members_ = std::move(members);
  return v;
}

Value::Value(const Value& other) {
  // Breadth of work on an explicit stack: each destination's child vectors are
  // sized once before their elements are filled, so the pointers stay valid.
  std::vector<std::pair<const Value*, Value*>> work{{&other, this}};
  while (!work.empty()) {
    auto [src, dst] = work.back();
    work.pop_back();
    dst->kind_ = src->kind_;
    dst->bool_ = src->bool_;
    dst->text_ = src->text_;
    dst->items_.resize(src->items_.size());
    for (std::size_t i = 0; i < src->items_.size(); ++i) work.emplace_back(&src->items_[i], &dst->items_[i]);
    dst->members_.reserve(src->members_.size());  // no reallocation below, so the pointers stay valid
    for (const auto& member : src->members_) {
      dst->members_.emplace_back(member.first, Value());
      work.emplace_back(&member.second, &dst->members_.back().second);
    }
  }
}

Value::Value(Value&& other) noexcept
    : kind_(other.kind_),
      bool_(other.bool_),
      text_(std::move(other.text_)),
      items_(std::move(other.items_)),
      members_(std::move(other.members_)) {
  other.kind_ = Kind::Null;
  other.bool_ = false;
  other.text_.clear();
  other.items_.clear();
  other.members_.clear();
}

Value& Value::operator=(const Value& other) {
  if (this != &other) *this = Value(other);
  return *this;
}

Value& Value::operator=(Value&& other) noexcept {
  if (this == &other) return *this;
  // other may live inside *this: take it out first, then let the old content
  // die in `old`, whose destructor does not recurse.
  Value taken(std::move(other));
  Value old(std::move(*this));
  kind_ = taken.kind_;
  bool_ = taken.bool_;
  text_ = std::move(taken.text_);
  items_ = std::move(taken.items_);
  members_ = std::move(taken.members_);
  taken.items_.clear();
  taken.members_.clear();
  return *this;
}

Value::~Value() {
  if (items_.empty() && members_.empty()) return;
  std::vector<Value> pending;
  TakeChildren(*this, pending);
  while (!pending.empty()) {
    Value v = std::move(pending.back());
    pending.pop_back();
    TakeChildren(v, pending);
  }
}

const Value* Value::Find(std::string_view key) const {
  for (auto it = members_.rbegin(); it != members_.rend(); ++it) {
    if (it->first == key || KeysEqualFold(it->first, key)) return &it->second;
  }
  return nullptr;
}

bool operator==(const Value& a, const Value& b) {
  std::vector<std::pair<const Value*, const Value*>> work{{&a, &b}};
  while (!work.empty()) {
    auto [x, y] = work.back();
    work.pop_back();
    if (x->kind_ != y->kind_ || x->bool_ != y->bool_ || x->text_ != y->text_ || x->items_.size() != y->items_.size() ||
        x->members_.size() != y->members_.size()) {
      return false;
    }
    for (std::size_t i = 0; i < x->items_.size(); ++i) work.emplace_back(&x->items_[i], &y->items_[i]);
    for (std::size_t i = 0; i < x->members_.size(); ++i) {
      if (x->members_[i].first != y->members_[i].first) return false;
      work.emplace_back(&x->members_[i].second, &y->members_[i].second);
    }
  }
  return true;
}

void SortMembersByKey(std::vector<Value::Member>& members) {
  std::stable_sort(members.begin(), members.end(),
                   [](const Value::Member& a, const Value::Member& b) { return a.first < b.first; });
}

}  // namespace wi::platform::json
