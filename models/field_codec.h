#pragma once
// How each kind of field value is read, written, checked and printed. One
// Codec per C++ type of a model field:
//   std::string, double, bool            text, number, true/false (rule O)
//   std::optional<T>                     a value that may be absent (R, O*)
//   std::vector<T>                       a list (inside std::optional for R, N)
//   DateTimeValue                        a date-time (Os; inside optional for R, O*)
//   FreeValue<Tag>                       a free JSON value
//   std::map<std::string, T>             a map model keyed by name
//   any ModelType                        a nested model

#include <cstdio>
#include <map>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "models/date_time_value.h"
#include "models/free_value.h"
#include "models/model_table.h"
#include "platform/json/reader.h"
#include "platform/json/value.h"
#include "platform/json/writer.h"
#include "platform/openapi/strfmt/format_registry.h"
#include "platform/openapi/validate/validation_failure.h"
#include "platform/text/format/format.h"

namespace wi::models {

// What a field's own check needs.
struct CheckContext {
  std::string_view name;                       // the key (or its override) in failures
  const AllowedValueTable* allowed = nullptr;  // allowed values of a text field
  const platform::openapi::strfmt::FormatRegistry& formats;
  // A list of texts whose items are checked against `allowed`, each named by its index.
  bool index_items = false;
};

template <class T>
struct Codec;

namespace detail {

// The JSON kind of a value as type errors name it.
std::string_view KindName(const platform::json::Value& v);

// A number literal read as a double, or the type error naming the number.
Result<double> ReadNumber(const platform::json::Value& v, const ReadContext& ctx);

// A copy of a free value whose numbers have become doubles written back in
// their shortest form; fails for numbers beyond the double range.
Result<platform::json::Value> NumbersAsDoubles(const platform::json::Value& v, const ReadContext& ctx);

// %v of a free value: maps as map[k:v] with sorted keys, lists as [a b].
void PrintFree(const platform::json::Value& v, std::string& out);

// Go's %v of a pointer: its address.
void PrintAddress(const void* p, std::string& out);

template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};

template <class T>
struct IsFree : std::false_type {};
template <class Tag>
struct IsFree<FreeValue<Tag>> : std::true_type {};

template <class T>
struct IsVector : std::false_type {};
template <class T>
struct IsVector<std::vector<T>> : std::true_type {};

template <class T>
struct IsOptionalVector : std::false_type {};
template <class T>
struct IsOptionalVector<std::optional<std::vector<T>>> : std::true_type {};

// Whether a reader that takes null or values of kind fails on other.
inline bool RefusesBut(platform::json::Value::Kind kind, platform::json::Value::Kind other) {
  return other != kind && other != platform::json::Value::Kind::Null;
}

// What a reply read builds of a scalar of kind K: only the kind of anything else.
template <platform::json::Value::Kind K>
class KindOf final : public platform::json::Selection {
 public:
  const Selection* Member(std::string_view) const override { return nullptr; }
  const Selection* Item() const override { return nullptr; }
  bool Refuses(platform::json::Value::Kind other) const override { return RefusesBut(K, other); }
  static const KindOf& Instance() {
    static const KindOf instance;
    return instance;
  }
};

// Of a list: each item as its type reads it.
template <class T>
class EachItem final : public platform::json::Selection {
 public:
  const Selection* Member(std::string_view) const override { return nullptr; }
  const Selection* Item() const override { return &Codec<T>::ReadSelection(); }
  bool Refuses(platform::json::Value::Kind other) const override {
    return RefusesBut(platform::json::Value::Kind::Array, other);
  }
};

// Of a map model: every member, as the entry type reads it.
template <class T>
class EachMember final : public platform::json::Selection {
 public:
  const Selection* Member(std::string_view) const override { return &Codec<T>::ReadSelection(); }
  const Selection* Item() const override { return nullptr; }
  bool Refuses(platform::json::Value::Kind other) const override {
    return RefusesBut(platform::json::Value::Kind::Object, other);
  }
};

// Of a model: the members that name a field.
template <class M>
class KnownMembers final : public platform::json::Selection {
 public:
  const Selection* Member(std::string_view key) const override {
    const FieldDef<M>* field = Codec<M>::FieldFor(key);
    return field == nullptr ? nullptr : &field->read_selection();
  }
  const Selection* Item() const override { return nullptr; }
  bool Refuses(platform::json::Value::Kind other) const override {
    return RefusesBut(platform::json::Value::Kind::Object, other);
  }
};

// Reads in into out as Codec<T> does; where in may be changed and the codec
// can take its parts, they are moved out or freed as they are read, so a
// parsed reply and the models read from it are not both held whole.
template <class T, class In>
error ReadOrTake(T& out, In& in, ReadContext& ctx) {
  if constexpr (!std::is_const_v<In> && requires { Codec<T>::Take(out, in, ctx); }) {
    return Codec<T>::Take(out, in, ctx);
  } else {
    return Codec<T>::Read(out, in, ctx);
  }
}

}  // namespace detail

template <>
struct Codec<std::string> {
  // Only its kind is needed of a container where this value belongs (for the type error).
  static const platform::json::Selection& ReadSelection() {
    return detail::KindOf<platform::json::Value::Kind::String>::Instance();
  }
  static std::string GoType() { return "string"; }
  static error Read(std::string& out, const platform::json::Value& in, ReadContext& ctx) {
    if (in.IsNull()) return nullptr;
    if (in.kind() != platform::json::Value::Kind::String) return ctx.TypeError(detail::KindName(in), GoType());
    out = in.Text();
    return nullptr;
  }
  static void Write(const std::string& v, platform::json::Writer& w) { w.String(v); }
  static bool IsEmpty(const std::string& v) { return v.empty(); }
  static bool IsAbsent(const std::string&) { return false; }
  static error Check(const std::string& v, const CheckContext& c) {
    if (c.allowed == nullptr) return nullptr;
    return platform::openapi::validate::Enum(c.name, "body", v, c.allowed->Values());
  }
  static void Print(const std::string& v, std::string& out) { out += v; }
};

template <>
struct Codec<double> {
  static const platform::json::Selection& ReadSelection() {
    return detail::KindOf<platform::json::Value::Kind::Number>::Instance();
  }
  static std::string GoType() { return "float64"; }
  static error Read(double& out, const platform::json::Value& in, ReadContext& ctx) {
    if (in.IsNull()) return nullptr;
    if (in.kind() != platform::json::Value::Kind::Number) return ctx.TypeError(detail::KindName(in), GoType());
    auto d = detail::ReadNumber(in, ctx);
    if (!d) return d.error();
    out = *d;
    return nullptr;
  }
  static void Write(double v, platform::json::Writer& w) { w.Number(v); }
  static bool IsEmpty(double v) { return v == 0; }
  static bool IsAbsent(double) { return false; }
  static error Check(double, const CheckContext&) { return nullptr; }
  static void Print(double v, std::string& out) { out += platform::text::format::Float(v); }
};

template <>
struct Codec<bool> {
  static const platform::json::Selection& ReadSelection() {
    return detail::KindOf<platform::json::Value::Kind::Bool>::Instance();
  }
  static std::string GoType() { return "bool"; }
  static error Read(bool& out, const platform::json::Value& in, ReadContext& ctx) {
    if (in.IsNull()) return nullptr;
    if (in.kind() != platform::json::Value::Kind::Bool) return ctx.TypeError(detail::KindName(in), GoType());
    out = in.AsBool();
    return nullptr;
  }
  static void Write(bool v, platform::json::Writer& w) { w.Bool(v); }
  static bool IsEmpty(bool v) { return !v; }
  static bool IsAbsent(bool) { return false; }
  static error Check(bool, const CheckContext&) { return nullptr; }
  static void Print(bool v, std::string& out) { out += v ? "true" : "false"; }
};

template <>
struct Codec<DateTimeValue> {
  // (A null fails too, but a list of optional date-times takes it.)
  static const platform::json::Selection& ReadSelection() {
    return detail::KindOf<platform::json::Value::Kind::String>::Instance();
  }
  static std::string GoType() { return "strfmt.DateTime"; }
  // A JSON null fails: a date-time held by value is never absent.
  static error Read(DateTimeValue& out, const platform::json::Value& in, ReadContext& ctx) {
    if (in.kind() != platform::json::Value::Kind::String) return ctx.TypeError(detail::KindName(in), GoType());
    auto parsed = DateTimeValue::Parse(in.Text());
    if (!parsed) return ctx.FormError("parsing time", kDateTimeForm);
    out = *parsed;
    return nullptr;
  }
  static void Write(const DateTimeValue& v, platform::json::Writer& w) { w.String(v.String()); }
  static bool IsEmpty(const DateTimeValue&) { return false; }
  static bool IsAbsent(const DateTimeValue&) { return false; }
  static error Check(const DateTimeValue& v, const CheckContext& c) {
    return platform::openapi::validate::FormatOf(c.name, "body", "date-time", v.String(), c.formats);
  }
  static void Print(const DateTimeValue& v, std::string& out) { out += v.String(); }
};

template <class Tag>
struct Codec<FreeValue<Tag>> {
  static const platform::json::Selection& ReadSelection() { return platform::json::Everything(); }
  static std::string GoType() { return "interface {}"; }
  static error Read(FreeValue<Tag>& out, const platform::json::Value& in, ReadContext& ctx) {
    if (!ctx.numbers_as_doubles) {
      out.value = in;
      return nullptr;
    }
    auto converted = detail::NumbersAsDoubles(in, ctx);
    if (!converted) return converted.error();
    out.value = std::move(*converted);
    return nullptr;
  }
  // As Read, moving the value instead of copying it.
  static error Take(FreeValue<Tag>& out, platform::json::Value& in, ReadContext& ctx) {
    if (ctx.numbers_as_doubles) return Read(out, in, ctx);
    out.value = std::move(in);
    return nullptr;
  }
  static void Write(const FreeValue<Tag>& v, platform::json::Writer& w) { w.Write(v.value); }
  static bool IsEmpty(const FreeValue<Tag>& v) { return v.value.IsNull(); }
  static bool IsAbsent(const FreeValue<Tag>& v) { return v.value.IsNull(); }
  static error Check(const FreeValue<Tag>&, const CheckContext&) { return nullptr; }
  static void Print(const FreeValue<Tag>& v, std::string& out) { detail::PrintFree(v.value, out); }
};

template <class T>
struct Codec<std::optional<T>> {
  static const platform::json::Selection& ReadSelection() { return Codec<T>::ReadSelection(); }
  static std::string GoType() { return "*" + Codec<T>::GoType(); }
  static error Read(std::optional<T>& out, const platform::json::Value& in, ReadContext& ctx) {
    return ReadFrom(out, in, ctx);
  }
  static error Take(std::optional<T>& out, platform::json::Value& in, ReadContext& ctx) {
    return ReadFrom(out, in, ctx);
  }
  template <class In>
  static error ReadFrom(std::optional<T>& out, In& in, ReadContext& ctx) {
    if (in.IsNull()) {
      out.reset();
      return nullptr;
    }
    if (!out) out.emplace();  // a repeated key reads into the value already there
    return detail::ReadOrTake(*out, in, ctx);
  }
  static void Write(const std::optional<T>& v, platform::json::Writer& w) {
    if (v) {
      Codec<T>::Write(*v, w);
    } else {
      w.Null();
    }
  }
  static bool IsEmpty(const std::optional<T>& v) { return !v.has_value(); }
  static bool IsAbsent(const std::optional<T>& v) { return !v.has_value(); }
  static error Check(const std::optional<T>& v, const CheckContext& c) { return v ? Codec<T>::Check(*v, c) : nullptr; }
  // An absent list prints as an empty list, a date-time by its text, any
  // other present value as the address Go shows for a pointer.
  static void Print(const std::optional<T>& v, std::string& out) {
    if constexpr (detail::IsVector<T>::value) {
      if (v) {
        Codec<T>::Print(*v, out);
      } else {
        out += "[]";
      }
    } else if (!v) {
      out += "<nil>";
    } else if constexpr (std::is_same_v<T, DateTimeValue>) {
      Codec<T>::Print(*v, out);
    } else {
      detail::PrintAddress(&*v, out);
    }
  }
};

template <class T>
struct Codec<std::vector<T>> {
  static const platform::json::Selection& ReadSelection() {
    static const detail::EachItem<T> selection;
    return selection;
  }
  static std::string GoType() { return "[]" + Codec<T>::GoType(); }
  static error Read(std::vector<T>& out, const platform::json::Value& in, ReadContext& ctx) {
    return ReadFrom(out, in, ctx);
  }
  // As Read, freeing each item of in once it is read.
  static error Take(std::vector<T>& out, platform::json::Value& in, ReadContext& ctx) { return ReadFrom(out, in, ctx); }
  template <class In>
  static error ReadFrom(std::vector<T>& out, In& in, ReadContext& ctx) {
    if (in.IsNull()) {
      out.clear();
      return nullptr;
    }
    if (in.kind() != platform::json::Value::Kind::Array) return ctx.TypeError(detail::KindName(in), GoType());
    auto& items = in.Items();
    out.resize(items.size());
    for (std::size_t i = 0; i < out.size(); ++i) {
      if (error err = detail::ReadOrTake(out[i], items[i], ctx)) return err;
      if constexpr (!std::is_const_v<In>) items[i] = platform::json::Value();
    }
    return nullptr;
  }
  static void Write(const std::vector<T>& v, platform::json::Writer& w) {
    w.BeginArray();
    for (const auto& item : v) Codec<T>::Write(item, w);
    w.EndArray();
  }
  static bool IsEmpty(const std::vector<T>& v) { return v.empty(); }
  static bool IsAbsent(const std::vector<T>&) { return false; }
  // Items are checked in order; absent items are skipped and the first
  // failure ends the visit. Items have no allowed-value tables of their own,
  // except in a list whose field checks every item against its table: there
  // an item is named by the key and its index.
  static error Check(const std::vector<T>& v, const CheckContext& c) {
    if (c.index_items && c.allowed != nullptr) {
      for (std::size_t i = 0; i < v.size(); ++i) {
        const std::string name = std::string(c.name) + "." + std::to_string(i);
        if (error err = Codec<T>::Check(v[i], CheckContext{name, c.allowed, c.formats})) return err;
      }
      return nullptr;
    }
    const CheckContext item_context{c.name, nullptr, c.formats};
    for (const auto& item : v) {
      if (error err = Codec<T>::Check(item, item_context)) return err;
    }
    return nullptr;
  }
  static void Print(const std::vector<T>& v, std::string& out) {
    out += '[';
    for (std::size_t i = 0; i < v.size(); ++i) {
      if (i > 0) out += ' ';
      Codec<T>::Print(v[i], out);
    }
    out += ']';
  }
};

// A map model: a JSON object whose members are the map's entries, each value
// read into a fresh record (null or {} give a record at its initial values),
// a repeated name keeping the later member. Written with byte-sorted keys.
template <class T>
struct Codec<std::map<std::string, T>> {
  static const platform::json::Selection& ReadSelection() {
    static const detail::EachMember<T> selection;
    return selection;
  }
  static std::string GoType() { return "map[string]" + Codec<T>::GoType(); }
  static error Read(std::map<std::string, T>& out, const platform::json::Value& in, ReadContext& ctx) {
    return ReadFrom(out, in, ctx);
  }
  static error Take(std::map<std::string, T>& out, platform::json::Value& in, ReadContext& ctx) {
    return ReadFrom(out, in, ctx);
  }
  template <class In>
  static error ReadFrom(std::map<std::string, T>& out, In& in, ReadContext& ctx) {
    if (in.IsNull()) return nullptr;
    if (in.kind() != platform::json::Value::Kind::Object) return ctx.TypeError(detail::KindName(in), GoType());
    for (auto& [name, value] : in.Members()) {
      T fresh{};
      if (error err = detail::ReadOrTake(fresh, value, ctx)) return err;
      out.insert_or_assign(name, std::move(fresh));
    }
    return nullptr;
  }
  static void Write(const std::map<std::string, T>& v, platform::json::Writer& w) {
    w.BeginObject();
    for (const auto& [name, value] : v) {
      w.Key(name);
      Codec<T>::Write(value, w);
    }
    w.EndObject();
  }
  static bool IsEmpty(const std::map<std::string, T>& v) { return v.empty(); }
  static bool IsAbsent(const std::map<std::string, T>&) { return false; }
  static error Check(const std::map<std::string, T>&, const CheckContext&) { return nullptr; }
  // Go's %v of a map: map[name:value ...] in key order.
  static void Print(const std::map<std::string, T>& v, std::string& out) {
    out += "map[";
    bool first = true;
    for (const auto& [name, value] : v) {
      if (!first) out += ' ';
      first = false;
      out += name;
      out += ':';
      Codec<T>::Print(value, out);
    }
    out += ']';
  }
};

template <ModelType M>
struct Codec<M> {
  static const ModelTable<M>& Table() { return ModelTableOf(static_cast<const M*>(nullptr)); }
  static std::string GoType() { return "models." + std::string(Table().name); }

  // The field a member's key names: exactly, or else without regard to case.
  static const FieldDef<M>* FieldFor(std::string_view key) {
    const auto& fields = Table().fields;
    for (const auto& f : fields) {
      if (f.key == key) return &f;
    }
    for (const auto& f : fields) {
      if (platform::json::KeysEqualFold(f.key, key)) return &f;
    }
    return nullptr;
  }

  // Of a reply, only the members that name a field are built, each as its
  // field reads it; the others are checked, not kept.
  static const platform::json::Selection& ReadSelection() {
    static const detail::KnownMembers<M> selection;
    return selection;
  }

  // Members are taken in input order, each matched to a field by its key,
  // exactly or else without regard to case, so the last occurrence wins.
  static error Read(M& out, const platform::json::Value& in, ReadContext& ctx) { return ReadFrom(out, in, ctx); }
  // As Read, taking what the fields read out of in.
  static error Take(M& out, platform::json::Value& in, ReadContext& ctx) { return ReadFrom(out, in, ctx); }
  template <class In>
  static error ReadFrom(M& out, In& in, ReadContext& ctx) {
    if (in.IsNull()) return nullptr;
    if (in.kind() != platform::json::Value::Kind::Object) return ctx.TypeError(detail::KindName(in), GoType());
    ctx.structs.push_back(Table().name);
    for (auto& [key, value] : in.Members()) {
      const FieldDef<M>* field = FieldFor(key);
      if (field == nullptr) continue;
      ctx.path.push_back(field->key);
      error err;
      if constexpr (std::is_const_v<In>) {
        err = field->read(out, value, ctx);
      } else {
        err = field->take(out, value, ctx);
      }
      ctx.path.pop_back();
      if (err) return err;
    }
    ctx.structs.pop_back();
    return nullptr;
  }

  static void Write(const M& v, platform::json::Writer& w) {
    w.BeginObject();
    for (const auto& f : Table().fields) {
      if (f.omit(v)) continue;
      w.Key(f.key);
      f.write(v, w);
    }
    w.EndObject();
  }

  static bool IsEmpty(const M&) { return false; }
  static bool IsAbsent(const M&) { return false; }

  // The model's own validation; its failure list becomes the field's error.
  static error Check(const M& v, const CheckContext& c) { return Validate(v, c.formats); }

  static error Validate(const M& v, const platform::openapi::strfmt::FormatRegistry& formats) {
    std::vector<error> failures;
    for (const auto& f : Table().fields) {
      if (error err = f.validate(v, f, formats)) failures.push_back(std::move(err));
    }
    if (failures.empty()) return nullptr;
    return std::make_shared<platform::openapi::validate::ValidationFailureList>(std::move(failures));
  }

  // Go's %+v of a struct value: {Name:value Name:value}.
  static void Print(const M& v, std::string& out) {
    out += '{';
    bool first = true;
    for (const auto& f : Table().fields) {
      if (!first) out += ' ';
      first = false;
      out += f.name;
      out += ':';
      f.print(v, out);
    }
    out += '}';
  }
};

namespace detail {

template <class T>
struct MemberTraits;
template <class C, class T>
struct MemberTraits<T C::*> {
  using Class = C;
  using Type = T;
};

template <auto Member, Rule R>
struct FieldOps {
  using M = typename MemberTraits<decltype(Member)>::Class;
  using T = typename MemberTraits<decltype(Member)>::Type;
  using C = Codec<T>;

  static_assert(R != Rule::Os || std::is_same_v<T, DateTimeValue>, "rule Os holds a DateTimeValue");
  static_assert(R != Rule::N || IsOptionalVector<T>::value, "rule N holds an optional list");
  static_assert((R != Rule::OStar && R != Rule::R) || IsOptional<T>::value || IsFree<T>::value,
                "rules R and O* hold a value that may be absent");
  static_assert(R != Rule::O || !IsOptional<T>::value, "rule O holds a plain value");

  static error Read(M& m, const platform::json::Value& in, ReadContext& ctx) { return C::Read(m.*Member, in, ctx); }
  static error Take(M& m, platform::json::Value& in, ReadContext& ctx) { return ReadOrTake(m.*Member, in, ctx); }
  static const platform::json::Selection& ReadSelection() { return C::ReadSelection(); }
  static void Write(const M& m, platform::json::Writer& w) { C::Write(m.*Member, w); }
  static bool Omit(const M& m) { return (R == Rule::O || R == Rule::OStar) && C::IsEmpty(m.*Member); }
  static error Validate(const M& m, const FieldDef<M>& f, const platform::openapi::strfmt::FormatRegistry& formats) {
    const T& v = m.*Member;
    const CheckContext c{f.FailureName(), f.allowed, formats, f.index_items};
    switch (R) {
      case Rule::R:
        if (C::IsAbsent(v)) return platform::openapi::validate::Required(f.FailureName(), "body");
        return C::Check(v, c);
      case Rule::O: return C::IsEmpty(v) ? nullptr : C::Check(v, c);
      case Rule::OStar:
      case Rule::N: return C::IsAbsent(v) ? nullptr : C::Check(v, c);
      case Rule::Os:
        if constexpr (std::is_same_v<T, DateTimeValue>) {
          if (v.IsZero()) return nullptr;
        }
        return C::Check(v, c);
    }
    return nullptr;
  }
  static void Print(const M& m, std::string& out) { C::Print(m.*Member, out); }
};

}  // namespace detail

// One entry of a model's field table.
template <auto Member, Rule R>
FieldDef<typename detail::MemberTraits<decltype(Member)>::Class> Field(std::string_view name, std::string_view key) {
  using Ops = detail::FieldOps<Member, R>;
  FieldDef<typename Ops::M> f;
  f.name = name;
  f.key = key;
  f.rule = R;
  f.read = &Ops::Read;
  f.take = &Ops::Take;
  f.read_selection = &Ops::ReadSelection;
  f.write = &Ops::Write;
  f.omit = &Ops::Omit;
  f.validate = &Ops::Validate;
  f.print = &Ops::Print;
  return f;
}

}  // namespace wi::models
