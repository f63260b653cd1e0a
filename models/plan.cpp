/*
 * Maps a plan's fields to JSON keys, mixing required texts with optional flags, metadata and
 * schemas.
 */
#include "models/plan.h"

#include "models/field_codec.h"

namespace wi::models {

const ModelTable<Plan>& ModelTableOf(const Plan*) {
  // Bindable and Free differ on false: Bindable = false leaves its key out, while Free = false
  // writes "free":false, and an unset Free has no key.
  static const ModelTable<Plan> table{"Plan",
                                      {
                                          Field<&Plan::Bindable, Rule::O>("Bindable", "bindable"),
                                          Field<&Plan::Description, Rule::R>("Description", "description"),
                                          Field<&Plan::Free, Rule::OStar>("Free", "free"),
                                          Field<&Plan::ID, Rule::R>("ID", "id"),
                                          Field<&Plan::Metadata, Rule::OStar>("Metadata", "metadata"),
                                          Field<&Plan::Name, Rule::R>("Name", "name"),
                                          Field<&Plan::Schemas, Rule::OStar>("Schemas", "schemas"),
                                      }};
  return table;
}

}  // namespace wi::models
