/*
 * Describes the password request, with both fields required.
 */
#include "models/wvm_instance_password.h"

#include "models/field_codec.h"

namespace wi::models {

const ModelTable<WVMInstancePassword>& ModelTableOf(const WVMInstancePassword*) {
  // When neither is set, validation lists password before wvmInstanceID, and both are written as
  // null.
  static const ModelTable<WVMInstancePassword> table{
      "WVMInstancePassword",
      {
          Field<&WVMInstancePassword::Password, Rule::R>("Password", "password"),
          Field<&WVMInstancePassword::WvmInstanceID, Rule::R>("WvmInstanceID", "wvmInstanceID"),
      }};
  return table;
}

}  // namespace wi::models
