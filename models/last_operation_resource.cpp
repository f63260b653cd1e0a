/*
 * Describes an operation's state to the generic model code, which reads, writes and validates
 * through this table.
 */
#include "models/last_operation_resource.h"

#include "models/allowed_value_tables.h"
#include "models/field_codec.h"

namespace wi::models {

const ModelTable<LastOperationResource>& ModelTableOf(const LastOperationResource*) {
  // An empty description is left out, while an absent state is written as null.
  static const ModelTable<LastOperationResource> table{
      "LastOperationResource",
      {
          Field<&LastOperationResource::Description, Rule::O>("Description", "description"),
          Field<&LastOperationResource::State, Rule::R>("State", "state").Allowed(kStateValues),
      }};
  return table;
}

}  // namespace wi::models
