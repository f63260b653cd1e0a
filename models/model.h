#pragma once
// The operations every model offers, generic over its field table:
//   Validate(m, formats)      the schema checks; null or a ValidationFailureList
//   MarshalBinary(&m)         compact JSON with <, >, & escaped; "" for no model
//   UnmarshalBinary(m, bytes) fills m from JSON framed by zero bytes; m unchanged on error
// and the pieces the REST engine and the commands build on:
//   ReadJSON(x, value)        reads a model, list of models, ... from a parsed value
//   WriteJSON(x, writer)      writes it in field order under the presence rules
//   PrintModel(&m)            Go's %+v of a pointer to the model: &{Name:value ...}

#include <string>
#include <string_view>

#include "models/field_codec.h"
#include "models/model_table.h"
#include "platform/errors/error.h"
#include "platform/json/reader.h"
#include "platform/json/value.h"
#include "platform/json/writer.h"
#include "platform/openapi/strfmt/format_registry.h"

namespace wi::models {

// Checks m against its schema with formats (the default registry when null).
template <ModelType M>
error Validate(const M& m, const platform::openapi::strfmt::FormatRegistry* formats = nullptr) {
  return Codec<M>::Validate(m, formats != nullptr ? *formats : platform::openapi::strfmt::Default());
}

// Reads any model-field type (a model, std::optional<M>, a list of models,
// ...) from a parsed JSON value. Numbers in free values keep their text
// unless numbers_as_doubles is set. On error out may be partly filled.
template <class T>
error ReadJSON(T& out, const platform::json::Value& in, bool numbers_as_doubles = false) {
  ReadContext ctx;
  ctx.numbers_as_doubles = numbers_as_doubles;
  return Codec<T>::Read(out, in, ctx);
}

// As ReadJSON, taking the parts of in it reads (what is left of in is of no
// further use), so that in and out are not both held whole.
template <class T>
error TakeJSON(T& out, platform::json::Value& in) {
  ReadContext ctx;
  return detail::ReadOrTake(out, in, ctx);
}

// A fresh value read from in.
template <class T>
Result<T> ReadNew(const platform::json::Value& in) {
  T fresh{};
  if (error err = ReadJSON(fresh, in)) return platform::errors::Fail(std::move(err));
  return fresh;
}

template <class T>
void WriteJSON(const T& v, platform::json::Writer& w) {
  Codec<T>::Write(v, w);
}

template <ModelType M>
Result<std::string> MarshalBinary(const M* m) {
  if (m == nullptr) return std::string();
  platform::json::Writer w({.indent = "", .escape_html = true});
  WriteJSON(*m, w);
  return std::move(w).Finish();
}

template <ModelType M>
Result<std::string> MarshalBinary(const M& m) {
  return MarshalBinary(&m);
}

template <ModelType M>
error UnmarshalBinary(M& m, std::string_view bytes) {
  while (!bytes.empty() && bytes.front() == '\0') bytes.remove_prefix(1);
  while (!bytes.empty() && bytes.back() == '\0') bytes.remove_suffix(1);
  auto parsed = platform::json::Parse(bytes);
  if (!parsed) return parsed.error();
  M fresh{};
  if (error err = ReadJSON(fresh, *parsed, /*numbers_as_doubles=*/true)) return err;
  m = std::move(fresh);
  return nullptr;
}

// Go's %v of any field value (a list as [a b], an absent pointer as <nil>).
template <class T>
std::string PrintValue(const T& v) {
  std::string out;
  Codec<T>::Print(v, out);
  return out;
}

// Go's %+v of a pointer to a model: "&{Description:text Error:text}", "<nil>" for none.
template <ModelType M>
std::string PrintModel(const M* m) {
  if (m == nullptr) return "<nil>";
  return "&" + PrintValue(*m);
}

}  // namespace wi::models
