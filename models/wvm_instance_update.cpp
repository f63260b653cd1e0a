/*
 * Describes a server-instance change in which fields may be left out.
 */
#include "models/wvm_instance_update.h"

#include "models/allowed_value_tables.h"
#include "models/field_codec.h"

namespace wi::models {

const ModelTable<WVMInstanceUpdate>& ModelTableOf(const WVMInstanceUpdate*) {
  // A default value means "unchanged": with only Memory set to 8, the body is {"memory":8}. A 0 or
  // an empty text cannot be sent.
  static const ModelTable<WVMInstanceUpdate> table{
      "WVMInstanceUpdate",
      {
          Field<&WVMInstanceUpdate::Memory, Rule::O>("Memory", "memory"),
          Field<&WVMInstanceUpdate::ProcType, Rule::O>("ProcType", "procType").Allowed(kInstanceUpdateProcTypeValues),
          Field<&WVMInstanceUpdate::Processors, Rule::O>("Processors", "processors"),
          Field<&WVMInstanceUpdate::ServerName, Rule::O>("ServerName", "serverName"),
      }};
  return table;
}

}  // namespace wi::models
