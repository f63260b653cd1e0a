#pragma once
// How the engine holds, fills, prints and sends the payload types of replies and
// request bodies. PayloadTraits<T> is the one place that binds the engine to
// the models' generic reader, writer and field printer.
//
// A traits type gives:
//   using Held = ...;                                 // the Payload member's type
//   static void MakeEmpty(Held&);                     // the empty payload before decoding
//   static const json::Selection& ReadSelection();    // what of the body Decode reads
//   static error Decode(const json::Value&, Held&);   // fills it from the body's value
//   static error Take(json::Value&, Held&);           // (optional) as Decode, consuming the value
//   static std::string Format(const Held&);           // the %+v form in reply texts
//   static void WriteJSON(json::Writer&, const T&);   // a request body's JSON form

#include <map>
#include <optional>
#include <string>
#include <type_traits>

#include "models/free_value.h"
#include "models/model.h"
#include "platform/errors/error.h"
#include "platform/json/value.h"
#include "platform/json/writer.h"

namespace wi::client::operation {

// A model payload: a new, empty model that the body's value fills; printed as
// a reference to the model (&{Name:value ...}).
template <class T>
struct PayloadTraits {
  using Held = std::optional<T>;
  static void MakeEmpty(Held& held) { held.emplace(); }
  static const platform::json::Selection& ReadSelection() { return models::Codec<T>::ReadSelection(); }
  static error Decode(const platform::json::Value& value, Held& held) { return models::ReadJSON(*held, value); }
  static error Take(platform::json::Value& value, Held& held) { return models::TakeJSON(*held, value); }
  static std::string Format(const Held& held) { return models::PrintModel(held ? &*held : nullptr); }
  static void WriteJSON(platform::json::Writer& writer, const T& value) { models::WriteJSON(value, writer); }
};

// A free JSON value payload (Object): whatever value the body holds; absent
// (null) when the body is empty.
template <class Tag>
struct PayloadTraits<models::FreeValue<Tag>> {
  using Held = models::FreeValue<Tag>;
  static void MakeEmpty(Held& held) { held = Held{}; }
  static const platform::json::Selection& ReadSelection() { return platform::json::Everything(); }
  static error Decode(const platform::json::Value& value, Held& held) { return models::ReadJSON(held, value); }
  static error Take(platform::json::Value& value, Held& held) { return models::TakeJSON(held, value); }
  static std::string Format(const Held& held) { return models::PrintValue(held); }
  static void WriteJSON(platform::json::Writer& writer, const Held& value) { models::WriteJSON(value, writer); }
};

// A map model payload (HardwarePlatforms), held by value: no map when the
// body is empty or null, else one entry per member of the body's object.
template <class T>
struct PayloadTraits<std::map<std::string, T>> {
  using Map = std::map<std::string, T>;
  using Held = std::optional<Map>;
  static void MakeEmpty(Held& held) { held.reset(); }
  static const platform::json::Selection& ReadSelection() { return models::Codec<Map>::ReadSelection(); }
  static error Decode(const platform::json::Value& value, Held& held) { return Fill(value, held); }
  static error Take(platform::json::Value& value, Held& held) { return Fill(value, held); }
  template <class In>
  static error Fill(In& value, Held& held) {
    if (value.IsNull()) return nullptr;
    Map map;
    error err;
    if constexpr (std::is_const_v<In>) {
      err = models::ReadJSON(map, value);
    } else {
      err = models::TakeJSON(map, value);
    }
    if (err) return err;
    held = std::move(map);
    return nullptr;
  }
  // Go's %+v of a map: map[name:{Field:value ...}], "map[]" for none.
  static std::string Format(const Held& held) { return held ? models::PrintValue(*held) : "map[]"; }
  static void WriteJSON(platform::json::Writer& writer, const Map& value) { models::WriteJSON(value, writer); }
};

}  // namespace wi::client::operation
