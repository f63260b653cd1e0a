#pragma once
// How the engine holds, fills, prints and sends the payload types of replies and
// request bodies. PayloadTraits<T> is the one place that binds the engine to
// the models' generic reader, writer and field printer.
//
// A traits type gives:
//   using Held = ...;                                 // the Payload member's type
//   static void MakeEmpty(Held&);                     // the empty payload before decoding
//   static error Decode(const json::Value&, Held&);   // fills it from the body's value
//   static std::string Format(const Held&);           // the %+v form in reply texts
//   static void WriteJSON(json::Writer&, const T&);   // a request body's JSON form

#include <optional>
#include <string>

#include "platform/errors/error.h"
#include "platform/json/value.h"
#include "platform/json/writer.h"

namespace wi::client::operation {

template <class T>
struct PayloadTraits;

}  // namespace wi::client::operation
