/*
 * Maps the one free-form schema value to "parameters", leaving the key out when the value is
 * absent.
 */
#include "models/schema_parameters.h"

#include "models/field_codec.h"

namespace wi::models {

const ModelTable<SchemaParameters>& ModelTableOf(const SchemaParameters*) {
  static const ModelTable<SchemaParameters> table{
      "SchemaParameters",
      {
          Field<&SchemaParameters::Parameters, Rule::OStar>("Parameters", "parameters"),
      }};
  return table;
}

}  // namespace wi::models
