/*
 * Describes an action request, whose single field is required.
 */
#include "models/wvm_instance_action.h"

#include "models/allowed_value_tables.h"
#include "models/field_codec.h"

namespace wi::models {

const ModelTable<WVMInstanceAction>& ModelTableOf(const WVMInstanceAction*) {
  // Besides being present, the action must be one of those in kActionValues.
  static const ModelTable<WVMInstanceAction> table{
      "WVMInstanceAction",
      {
          Field<&WVMInstanceAction::Action, Rule::R>("Action", "action").Allowed(kActionValues),
      }};
  return table;
}

}  // namespace wi::models
