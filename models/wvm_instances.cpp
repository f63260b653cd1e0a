/*
 * Describes the server-instance list reply.
 */
#include "models/wvm_instances.h"

#include "models/field_codec.h"

namespace wi::models {

const ModelTable<WVMInstances>& ModelTableOf(const WVMInstances*) {
  // A reply without wvmInstances fails validation as required.
  static const ModelTable<WVMInstances> table{
      "WVMInstances",
      {
          Field<&WVMInstances::WvmInstances, Rule::R>("WvmInstances", "wvmInstances"),
      }};
  return table;
}

}  // namespace wi::models
