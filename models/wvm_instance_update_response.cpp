/*
 * Describes the reply to a server-instance change, with no field required.
 */
#include "models/wvm_instance_update_response.h"

#include "models/allowed_value_tables.h"
#include "models/field_codec.h"

namespace wi::models {

const ModelTable<WVMInstanceUpdateResponse>& ModelTableOf(const WVMInstanceUpdateResponse*) {
  // ProcType has a list of its own, apart from the request's. The key "statusUrl" is spelled
  // unlike "consoleURL" and "imageURL" in other models; renaming it to match them would lose the
  // value on reading.
  static const ModelTable<WVMInstanceUpdateResponse> table{
      "WVMInstanceUpdateResponse",
      {
          Field<&WVMInstanceUpdateResponse::Memory, Rule::O>("Memory", "memory"),
          Field<&WVMInstanceUpdateResponse::ProcType, Rule::O>("ProcType", "procType")
              .Allowed(kInstanceUpdateResponseProcTypeValues),
          Field<&WVMInstanceUpdateResponse::Processors, Rule::O>("Processors", "processors"),
          Field<&WVMInstanceUpdateResponse::ServerName, Rule::O>("ServerName", "serverName"),
          Field<&WVMInstanceUpdateResponse::StatusURL, Rule::O>("StatusURL", "statusUrl"),
      }};
  return table;
}

}  // namespace wi::models
