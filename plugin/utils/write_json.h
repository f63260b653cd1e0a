#pragma once
// WriteJSON: a reply's model (or a list of models) as JSON on the UI's output,
// indented by four blanks, with <, > and & escaped, and no line break after it.
// On a terminal DEL, the C1 and the bidirectional controls are escaped too
// (the same JSON text once decoded); into a pipe or a file they stay as they are.
// The text is written a batch at a time as it is made, never held whole.

#include <optional>
#include <string>
#include <vector>

#include "client/operation/payload.h"
#include "platform/io/batched_output.h"
#include "platform/io/writer.h"
#include "platform/json/writer.h"
#include "sdk/ostrix/terminal/color.h"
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

// The value's text written to target as it is made, with the controls a
// terminal would act on escaped when escape_controls; the encoding failure, if any.
template <class T>
error EncodeTo(const T& value, platform::io::Writer& target, bool escape_controls) {
  platform::io::BatchedOutput output(target);
  platform::json::Writer writer({.indent = "    ", .escape_html = true, .escape_controls = escape_controls}, output);
  Encode(writer, value);
  return writer.End();
}

// A writer that drops what it is given.
platform::io::Writer& Nowhere();

// Traces the failure to encode a value.
void TraceFailure(const error& err);

}  // namespace json_detail

// A value that cannot be encoded is traced and nothing of it is written: a
// first pass that writes nowhere finds that out before the pass that writes.
// The UI's output is standard output: the controls are escaped when it is a
// terminal, as for the service's text in tables (ShownText).
template <class T>
void WriteJSON(const T& value, sdk::ostrix::terminal::UI& ui) {
  const bool on_terminal = sdk::ostrix::terminal::StdoutIsTerminal();
  if (error err = json_detail::EncodeTo(value, json_detail::Nowhere(), on_terminal)) {
    json_detail::TraceFailure(err);
    return;
  }
  (void)json_detail::EncodeTo(value, ui.Writer(), on_terminal);
}

}  // namespace wi::plugin::utils
