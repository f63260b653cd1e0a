/*
 * Describes the request that creates a server instance: what must be given, what may be left out
 * and which types may be asked for.
 */
#include "models/wvm_instance_create.h"

#include "models/allowed_value_tables.h"
#include "models/field_codec.h"

namespace wi::models {

const ModelTable<WVMInstanceCreate>& ModelTableOf(const WVMInstanceCreate*) {
  // KeyPairName is left out when empty and SysType when absent; the other fields are required. The
  // two value lists are separate from those of WVMInstance, so a change to one does not carry over
  // to the other.
  static const ModelTable<WVMInstanceCreate> table{
      "WVMInstanceCreate",
      {
          Field<&WVMInstanceCreate::ImageID, Rule::R>("ImageID", "imageID"),
          Field<&WVMInstanceCreate::KeyPairName, Rule::O>("KeyPairName", "keyPairName"),
          Field<&WVMInstanceCreate::Memory, Rule::R>("Memory", "memory"),
          Field<&WVMInstanceCreate::NetworkIds, Rule::R>("NetworkIds", "networkIDs"),
          Field<&WVMInstanceCreate::ProcType, Rule::R>("ProcType", "procType").Allowed(kInstanceCreateProcTypeValues),
          Field<&WVMInstanceCreate::Processors, Rule::R>("Processors", "processors"),
          Field<&WVMInstanceCreate::ServerName, Rule::R>("ServerName", "serverName"),
          Field<&WVMInstanceCreate::SysType, Rule::OStar>("SysType", "sysType").Allowed(kInstanceCreateSysTypeValues),
          Field<&WVMInstanceCreate::VolumeIds, Rule::R>("VolumeIds", "volumeIDs"),
      }};
  return table;
}

}  // namespace wi::models
