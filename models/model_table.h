#pragma once
// The declaration of a model: an aggregate struct plus one table of its
// fields. Every model offers
//   const ModelTable<M>& ModelTableOf(const M*);
// (found by argument-dependent lookup), and the generic code of model.h
// reads, writes, validates and prints it from that table.
//
//   struct Error { std::string Description; std::string Error; };
//   const ModelTable<Error>& ModelTableOf(const Error*) {
//     static const ModelTable<Error> table{"Error", {
//         Field<&Error::Description, Rule::O>("Description", "description"),
//         Field<&Error::Error, Rule::O>("Error", "error")}};
//     return table;
//   }

#include <concepts>
#include <string>
#include <string_view>
#include <vector>

#include "models/allowed_value_table.h"
#include "models/presence_rule.h"
#include "platform/errors/error.h"
#include "platform/json/reader.h"
#include "platform/json/value.h"
#include "platform/json/writer.h"
#include "platform/openapi/strfmt/format_registry.h"

namespace wi::models {

// Where a read is in the input, for error texts, and how free values read.
struct ReadContext {
  bool numbers_as_doubles = false;        // free values' numbers become doubles (UnmarshalBinary)
  std::vector<std::string_view> path;     // JSON keys from the top model down
  std::vector<std::string_view> structs;  // names of the models being read, innermost last

  // "json: cannot unmarshal <what> into Go struct field <Model>.<path> of type <type>"
  error TypeError(std::string_view what, std::string_view type) const;
  // "<what> for Go struct field <Model>.<path>: not of the form <form>"; the
  // value read is never quoted.
  error FormError(std::string_view what, std::string_view form) const;
  // "<Model>.<path>", or empty outside a model's fields.
  std::string FieldName() const;
};

template <class M>
struct FieldDef {
  std::string_view name;  // the field's name, as printed by PrintModel
  std::string_view key;   // its JSON key
  Rule rule = Rule::O;
  const AllowedValueTable* allowed = nullptr;
  std::string_view failure_name;  // name in validation failures when not the key
  bool index_items = false;       // list items checked against `allowed`, named key.<index>

  error (*read)(M&, const platform::json::Value&, ReadContext&) = nullptr;
  // As read, taking (moving out or freeing) the parts of the value it reads.
  error (*take)(M&, platform::json::Value&, ReadContext&) = nullptr;
  // What of a text this field reads (the rest is checked, not built).
  const platform::json::Selection& (*read_selection)() = nullptr;
  void (*write)(const M&, platform::json::Writer&) = nullptr;
  bool (*omit)(const M&) = nullptr;
  error (*validate)(const M&, const FieldDef&, const platform::openapi::strfmt::FormatRegistry&) = nullptr;
  void (*print)(const M&, std::string&) = nullptr;

  std::string_view FailureName() const { return failure_name.empty() ? key : failure_name; }

  // Builder steps for the table.
  FieldDef Allowed(const AllowedValueTable& table) && {
    allowed = &table;
    return std::move(*this);
  }
  // A list of texts whose every item must be one of the table's values; a
  // failing item is named by the key, a dot and its index ("requires.1").
  FieldDef ItemsAllowed(const AllowedValueTable& table) && {
    allowed = &table;
    index_items = true;
    return std::move(*this);
  }
  FieldDef NamedInFailures(std::string_view name_in_failures) && {
    failure_name = name_in_failures;
    return std::move(*this);
  }
};

template <class M>
struct ModelTable {
  std::string_view name;  // the model's name, as error texts give it
  std::vector<FieldDef<M>> fields;
};

template <class M>
concept ModelType = requires(const M* m) {
  { ModelTableOf(m) } -> std::same_as<const ModelTable<M>&>;
};

}  // namespace wi::models
