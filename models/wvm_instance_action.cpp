#include "models/wvm_instance_action.h"

#include "models/field_codec.h"

namespace wi::models {
namespace {

constinit AllowedValueTable kActionValues{R"(["start","stop","hard-reboot","soft-reboot"])"};

}  // namespace

const ModelTable<WVMInstanceAction>& ModelTableOf(const WVMInstanceAction*) {
  static const ModelTable<WVMInstanceAction> table{
      "WVMInstanceAction",
      {
          Field<&WVMInstanceAction::Action, Rule::R>("Action", "action").Allowed(kActionValues),
      }};
  return table;
}

}  // namespace wi::models
