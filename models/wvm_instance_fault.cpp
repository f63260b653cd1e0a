/*
 * Describes the fault that a server instance carries.
 */
#include "models/wvm_instance_fault.h"

#include "models/field_codec.h"

namespace wi::models {

const ModelTable<WVMInstanceFault>& ModelTableOf(const WVMInstanceFault*) {
  // Created is reported as fault.created, its path as seen from WVMInstance. A Code of 0 and empty
  // texts are left out when written.
  static const ModelTable<WVMInstanceFault> table{
      "WVMInstanceFault",
      {
          Field<&WVMInstanceFault::Code, Rule::O>("Code", "code"),
          Field<&WVMInstanceFault::Created, Rule::Os>("Created", "created").NamedInFailures("fault.created"),
          Field<&WVMInstanceFault::Details, Rule::O>("Details", "details"),
          Field<&WVMInstanceFault::Message, Rule::O>("Message", "message"),
      }};
  return table;
}

}  // namespace wi::models
