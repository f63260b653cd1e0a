#pragma once
// WriteJSON: a reply's model (or a list of models) as JSON on the UI's output,
// indented by four blanks, with <, > and & escaped, and no line break after it.

#include <optional>
#include <string>
#include <vector>

#include "client/operation/payload.h"
#include "platform/json/writer.h"
#include "sdk/ostrix/terminal/ui.h"

namespace wi::plugin::utils {

namespace json_detail {

template <class T>
void Encode(platform::json::Writer& writer, const T& value);
template <class T>
void Encode(platform::json::Writer& writer, const std::optional<T>& value);
template <class T>
void Encode(platform::json::Writer& writer, const std::vector<T>& values);

template <class T>
void Encode(platform::json::Writer& writer, const T& value) {
  client::operation::PayloadTraits<T>::WriteJSON(writer, value);
}
template <class T>
void Encode(platform::json::Writer& writer, const std::optional<T>& value) {
  if (value) {
    Encode(writer, *value);
  } else {
    writer.Null();
  }
}
template <class T>
void Encode(platform::json::Writer& writer, const std::vector<T>& values) {
  writer.BeginArray();
  for (const T& value : values) Encode(writer, value);
  writer.EndArray();
}

// Writes the bytes, or traces the encoding failure and writes nothing.
void Emit(Result<std::string> bytes, sdk::ostrix::terminal::UI& ui);

}  // namespace json_detail

template <class T>
void WriteJSON(const T& value, sdk::ostrix::terminal::UI& ui) {
  platform::json::Writer writer({.indent = "    ", .escape_html = true});
  json_detail::Encode(writer, value);
  json_detail::Emit(std::move(writer).Finish(), ui);
}

}  // namespace wi::plugin::utils
