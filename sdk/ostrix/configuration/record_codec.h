#pragma once
// One engine that reads and writes the configuration records from tables of
// their fields. Reading follows the host CLI's decoder: a key matches its
// field exactly, else without regard to letter case; unknown keys are
// skipped; an absent key or a null value leaves the field as it was; a value
// of the wrong JSON type is an error, yet the other fields are still read.
//
// A record type R is made readable by specialising RecordFields<R> with
//   static constexpr std::string_view kName;
//   static std::span<const FieldCodec<R>> Fields();

#include <charconv>
#include <chrono>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/errors/error.h"
#include "platform/json/reader.h"
#include "platform/json/value.h"
#include "platform/json/writer.h"

namespace wi::sdk::ostrix::configuration {

namespace json = platform::json;

// Key comparison without regard to letter case, as the readers use it.
bool KeysEqualFold(std::string_view a, std::string_view b);

// Remembers the first type mismatch of a decode.
class DecodeState {
 public:
  void Mismatch(const json::Value& found, std::string_view where, std::string_view type);
  const error& First() const { return first_; }

 private:
  error first_;
};

template <class R>
struct FieldCodec {
  std::string_view key;
  void (*read)(const json::Value& value, R& record, DecodeState& state, const std::string& where);
  void (*write)(json::Writer& writer, const R& record);
  bool (*omit)(const R& record) = nullptr;  // null: always written
};

template <class R>
struct RecordFields;  // specialised per record

template <class R>
concept Record = requires {
  RecordFields<R>::kName;
  RecordFields<R>::Fields();
};

// How one member type reads and writes; specialised below.
template <class M>
struct ValueCodec;

template <>
struct ValueCodec<std::string> {
  static constexpr std::string_view kType = "string";
  static void Read(const json::Value& v, std::string& out, DecodeState& state, const std::string& where) {
    if (v.kind() == json::Value::Kind::String) {
      out = v.Text();
    } else {
      state.Mismatch(v, where, kType);
    }
  }
  static void Write(json::Writer& w, const std::string& value) { w.String(value); }
};

template <>
struct ValueCodec<bool> {
  static constexpr std::string_view kType = "bool";
  static void Read(const json::Value& v, bool& out, DecodeState& state, const std::string& where) {
    if (v.kind() == json::Value::Kind::Bool) {
      out = v.AsBool();
    } else {
      state.Mismatch(v, where, kType);
    }
  }
  static void Write(json::Writer& w, bool value) { w.Bool(value); }
};

// Whole numbers: the literal must be an integer within the type's range.
template <class I>
requires std::is_integral_v<I>
struct IntegerCodec {
  static void Read(const json::Value& v, I& out, DecodeState& state, const std::string& where, std::string_view type) {
    if (v.kind() == json::Value::Kind::Number) {
      const std::string_view text = v.Text();
      I parsed{};
      auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), parsed);
      if (ec == std::errc() && end == text.data() + text.size()) {
        out = parsed;
        return;
      }
    }
    state.Mismatch(v, where, type);
  }
};

template <>
struct ValueCodec<int> {
  static constexpr std::string_view kType = "int";
  static void Read(const json::Value& v, int& out, DecodeState& s, const std::string& where) {
    IntegerCodec<int>::Read(v, out, s, where, kType);
  }
  static void Write(json::Writer& w, int value) { w.Int(value); }
};

template <>
struct ValueCodec<unsigned> {
  static constexpr std::string_view kType = "uint";
  static void Read(const json::Value& v, unsigned& out, DecodeState& s, const std::string& where) {
    IntegerCodec<unsigned>::Read(v, out, s, where, kType);
  }
  static void Write(json::Writer& w, unsigned value) { w.Int(static_cast<std::int64_t>(value)); }
};

template <>
struct ValueCodec<std::int64_t> {
  static constexpr std::string_view kType = "int64";
  static void Read(const json::Value& v, std::int64_t& out, DecodeState& s, const std::string& where) {
    IntegerCodec<std::int64_t>::Read(v, out, s, where, kType);
  }
  static void Write(json::Writer& w, std::int64_t value) { w.Int(value); }
};

// A duration is kept in the file as its count of nanoseconds.
template <>
struct ValueCodec<std::chrono::nanoseconds> {
  static constexpr std::string_view kType = "time.Duration";
  static void Read(const json::Value& v, std::chrono::nanoseconds& out, DecodeState& s, const std::string& where) {
    std::int64_t count = out.count();
    IntegerCodec<std::int64_t>::Read(v, count, s, where, kType);
    out = std::chrono::nanoseconds(count);
  }
  static void Write(json::Writer& w, std::chrono::nanoseconds value) { w.Int(value.count()); }
};

template <Record R>
void ReadRecord(const json::Value& v, R& out, DecodeState& state, const std::string& where);
template <Record R>
void WriteRecord(json::Writer& w, const R& record);

template <Record R>
struct ValueCodec<R> {
  static constexpr std::string_view kType = RecordFields<R>::kName;
  static void Read(const json::Value& v, R& out, DecodeState& s, const std::string& where) {
    ReadRecord(v, out, s, where);
  }
  static void Write(json::Writer& w, const R& value) { WriteRecord(w, value); }
};

// A list that may be absent (written null); a read list replaces the old one.
template <class E>
struct ValueCodec<std::optional<std::vector<E>>> {
  static constexpr std::string_view kType = "list";
  static void Read(const json::Value& v, std::optional<std::vector<E>>& out, DecodeState& s, const std::string& where) {
    if (v.kind() != json::Value::Kind::Array) {
      s.Mismatch(v, where, kType);
      return;
    }
    std::vector<E> items;
    items.reserve(v.Items().size());
    for (const json::Value& item : v.Items()) {
      E element{};
      if (!item.IsNull()) ValueCodec<E>::Read(item, element, s, where);
      items.push_back(std::move(element));
    }
    out = std::move(items);
  }
  static void Write(json::Writer& w, const std::optional<std::vector<E>>& value) {
    if (!value) {
      w.Null();
      return;
    }
    w.BeginArray();
    for (const E& element : *value) ValueCodec<E>::Write(w, element);
    w.EndArray();
  }
};

// The field that a member's key names: the one with exactly that key, else
// one whose key differs only in letter case; null when there is none.
template <Record R>
const FieldCodec<R>* FieldForKey(std::string_view key) {
  const auto fields = RecordFields<R>::Fields();
  for (const FieldCodec<R>& field : fields) {
    if (field.key == key) return &field;
  }
  for (const FieldCodec<R>& field : fields) {
    if (KeysEqualFold(field.key, key)) return &field;
  }
  return nullptr;
}

// The members are read in their order into the fields they name, so a key met
// twice reads twice: a later null leaves the field as the earlier value left
// it, and a later object fills the record that the earlier one filled.
template <Record R>
void ReadRecord(const json::Value& v, R& out, DecodeState& state, const std::string& where) {
  if (v.kind() != json::Value::Kind::Object) {
    state.Mismatch(v, where, RecordFields<R>::kName);
    return;
  }
  for (const auto& [key, member] : v.Members()) {
    if (member.IsNull()) continue;
    const FieldCodec<R>* field = FieldForKey<R>(key);
    if (field == nullptr) continue;
    field->read(member, out, state, std::string(RecordFields<R>::kName) + "." + std::string(field->key));
  }
}

template <Record R>
void WriteRecord(json::Writer& w, const R& record) {
  w.BeginObject();
  for (const FieldCodec<R>& field : RecordFields<R>::Fields()) {
    if (field.omit != nullptr && field.omit(record)) continue;
    w.Key(field.key);
    field.write(w, record);
  }
  w.EndObject();
}

// The table entry of one member: Field<&R::Name>("Name").
template <class P>
struct MemberPointerTraits;
template <class R, class M>
struct MemberPointerTraits<M R::*> {
  using Owner = R;
  using Type = M;
};

template <auto Member>
using OwnerOf = typename MemberPointerTraits<decltype(Member)>::Owner;

template <auto Member>
constexpr FieldCodec<OwnerOf<Member>> Field(std::string_view key, bool (*omit)(const OwnerOf<Member>&) = nullptr) {
  using R = OwnerOf<Member>;
  using M = typename MemberPointerTraits<decltype(Member)>::Type;
  return FieldCodec<R>{
      key,
      [](const json::Value& v, R& r, DecodeState& s, const std::string& where) {
        ValueCodec<M>::Read(v, r.*Member, s, where);
      },
      [](json::Writer& w, const R& r) { ValueCodec<M>::Write(w, r.*Member); },
      omit,
  };
}

// The writer options of every configuration file: two blanks per level,
// <, > and & escaped.
json::WriterOptions FileWriterOptions();

// Decodes bytes that must be one JSON value into the record. A syntax error
// changes nothing; a type mismatch is returned after every other field has
// been read.
template <Record R>
error DecodeRecord(const json::Value& document, R& out) {
  if (document.IsNull()) return nullptr;
  DecodeState state;
  ReadRecord(document, out, state, std::string(RecordFields<R>::kName));
  return state.First();
}

// Parses a file or token that must be one JSON value for DecodeRecord: it
// fails as json::Parse does, but of the top-level object builds only the
// members that a field of R reads (FieldForKey), so large members the record
// does not know are checked without being held.
template <Record R>
Result<json::SelectedMembers> ParseForRecord(std::string_view bytes) {
  return json::ParseMembers(bytes, [](std::string_view key) { return FieldForKey<R>(key) != nullptr; });
}

// The record in the file layout.
template <Record R>
Result<std::string> EncodeRecord(const R& record) {
  json::Writer writer(FileWriterOptions());
  WriteRecord(writer, record);
  return std::move(writer).Finish();
}

// The members of map, sorted at every level, whose keys match none of fields.
std::vector<json::Value::Member> UnknownMembers(const json::Value& map, std::span<const std::string_view> keys);

template <class R>
std::vector<json::Value::Member> UnknownMembers(const json::Value& map, std::span<const FieldCodec<R>> fields) {
  std::vector<std::string_view> keys;
  keys.reserve(fields.size());
  for (const FieldCodec<R>& field : fields) keys.push_back(field.key);
  return UnknownMembers(map, std::span<const std::string_view>(keys));
}

// The record in the file layout, followed by the members of key_map whose
// keys name none of the record's fields (compared without regard to letter
// case), in byte order: keys written by a newer host CLI survive the save.
template <Record R>
Result<std::string> EncodeRecordKeeping(const R& record, const json::Value& key_map) {
  json::Writer writer(FileWriterOptions());
  writer.BeginObject();
  for (const FieldCodec<R>& field : RecordFields<R>::Fields()) {
    if (field.omit != nullptr && field.omit(record)) continue;
    writer.Key(field.key);
    field.write(writer, record);
  }
  for (const json::Value::Member& member : UnknownMembers(key_map, RecordFields<R>::Fields())) {
    writer.Key(member.first);
    writer.Write(member.second);
  }
  writer.EndObject();
  return std::move(writer).Finish();
}

}  // namespace wi::sdk::ostrix::configuration
