/*
 * Holds the helpers of the codecs that need no template: naming the field in read errors, turning
 * number literals into doubles, and printing free values and pointers. The model codec pushes
 * struct names and keys onto ReadContext as it descends, and TypeError and FormError build their
 * texts from them. An empty field name means that the error arose outside a model's field.
 */
#include "models/field_codec.h"

#include <algorithm>

namespace wi::models {

std::string ReadContext::FieldName() const {
  if (path.empty() || structs.empty()) return {};
  // Names only the innermost struct but the whole key path: structs {A, B} with path {x, y} give
  // "B.x.y".
  std::string name = std::string(structs.back()) + ".";
  for (std::size_t i = 0; i < path.size(); ++i) {
    if (i > 0) name += '.';
    name += path[i];
  }
  return name;
}

error ReadContext::TypeError(std::string_view what, std::string_view type) const {
  const std::string field = FieldName();
  std::string text = "json: cannot unmarshal " + std::string(what);
  if (field.empty()) {
    text += " into Go value of type " + std::string(type);
  } else {
    text += " into Go struct field " + field + " of type " + std::string(type);
  }
  return platform::errors::New(std::move(text));
}

error ReadContext::FormError(std::string_view what, std::string_view form) const {
  const std::string field = FieldName();
  std::string text(what);
  if (!field.empty()) text += " for Go struct field " + field;
  return platform::errors::New(text + ": not of the form " + std::string(form));
}

namespace detail {

using platform::json::Value;

std::string_view KindName(const Value& v) {
  switch (v.kind()) {
    case Value::Kind::Null: return "null";
    case Value::Kind::Bool: return "bool";
    case Value::Kind::Number: return "number";
    case Value::Kind::String: return "string";
    case Value::Kind::Array: return "array";
    case Value::Kind::Object: return "object";
  }
  return "value";
}

Result<double> ReadNumber(const Value& v, const ReadContext& ctx) {
  auto d = platform::json::ToDouble(v.Text());
  // The number itself is not quoted: it is part of what is being read.
  if (!d) return platform::errors::Fail(ctx.TypeError("number out of the double range", "float64"));
  return *d;
}

Result<Value> NumbersAsDoubles(const Value& v, const ReadContext& ctx) {
  Value copy = v;
  // Explicit stack: free values may nest deeply.
  std::vector<Value*> pending{&copy};
  // The stored pointers stay valid because only number values are replaced; no array or object
  // changes size during the walk.
  while (!pending.empty()) {
    Value* current = pending.back();
    pending.pop_back();
    switch (current->kind()) {
      case Value::Kind::Number: {
        auto d = ReadNumber(*current, ctx);
        // One number out of range ends the conversion, and the partly converted copy is discarded.
        if (!d) return platform::errors::Fail(d.error());
        *current = Value::Number(*d);
        break;
      }
      case Value::Kind::Array:
        for (auto& item : current->Items()) pending.push_back(&item);
        break;
      case Value::Kind::Object:
        for (auto& member : current->Members()) pending.push_back(&member.second);
        break;
      default: break;
    }
  }
  return copy;
}

// The work list is last in, first out, so a container pushes its closing bracket first and then
// its parts from last to first. For [1,2] it pushes "]", 2, " " and 1, which come off as "[1 2]".
void PrintFree(const Value& root, std::string& out) {
  // Work items: a value to print, or a literal text to append.
  struct Item {
    const Value* value;
    std::string text;
  };
  std::vector<Item> work{{&root, {}}};
  while (!work.empty()) {
    Item item = std::move(work.back());
    work.pop_back();
    if (item.value == nullptr) {
      out += item.text;
      continue;
    }
    const Value& v = *item.value;
    switch (v.kind()) {
      case Value::Kind::Null: out += "<nil>"; break;
      case Value::Kind::Bool: out += v.AsBool() ? "true" : "false"; break;
      // Texts print without quotes, so the number 1 and the string "1" look the same.
      case Value::Kind::Number:
      case Value::Kind::String: out += v.Text(); break;
      case Value::Kind::Array: {
        out += '[';
        work.push_back({nullptr, "]"});
        for (std::size_t i = v.Items().size(); i-- > 0;) {
          work.push_back({&v.Items()[i], {}});
          if (i > 0) work.push_back({nullptr, " "});
        }
        break;
      }
      case Value::Kind::Object: {
        // A map prints its keys sorted; a repeated key keeps its last value.
        std::vector<const Value::Member*> members;
        // Sorting alone would leave repeated keys side by side, so they are merged first.
        for (const auto& m : v.Members()) {
          auto same =
              std::find_if(members.begin(), members.end(), [&](const Value::Member* e) { return e->first == m.first; });
          if (same != members.end()) {
            *same = &m;
          } else {
            members.push_back(&m);
          }
        }
        std::sort(members.begin(), members.end(),
                  [](const Value::Member* a, const Value::Member* b) { return a->first < b->first; });
        out += "map[";
        work.push_back({nullptr, "]"});
        for (std::size_t i = members.size(); i-- > 0;) {
          work.push_back({&members[i]->second, {}});
          // Pushed after its value, so the key prints before it; {"b":1,"a":2} becomes map[a:2
          // b:1], with no space before the first key.
          work.push_back({nullptr, (i > 0 ? " " : "") + members[i]->first + ":"});
        }
        break;
      }
    }
  }
}

void PrintAddress(const void* p, std::string& out) {
  char buf[32];
  // The form of %p is up to the C library, and the address can differ from run to run, so this
  // output is no stable text to compare.
  const int n = std::snprintf(buf, sizeof buf, "%p", p);
  out.append(buf, static_cast<std::size_t>(n));
}

}  // namespace detail
}  // namespace wi::models
