/*
 * Ties a server instance's report to its JSON keys and checks. The nested address and fault types
 * bring tables of their own, so a change to their fields belongs there.
 */
#include "models/wvm_instance.h"

#include "models/allowed_value_tables.h"
#include "models/field_codec.h"

namespace wi::models {

const ModelTable<WVMInstance>& ModelTableOf(const WVMInstance*) {
  // DiskSize, Memory and Processors can tell a reported 0 from a missing value, whereas Progress
  // under O is left out when it is 0. ProcType and SysType are tied to lists of allowed values;
  // Status has none, so an unfamiliar status is not refused for its text.
  static const ModelTable<WVMInstance> table{
      "WVMInstance",
      {
          Field<&WVMInstance::Addresses, Rule::N>("Addresses", "addresses"),
          Field<&WVMInstance::CreationDate, Rule::Os>("CreationDate", "creationDate"),
          Field<&WVMInstance::DiskSize, Rule::R>("DiskSize", "diskSize"),
          Field<&WVMInstance::Fault, Rule::OStar>("Fault", "fault"),
          Field<&WVMInstance::ImageID, Rule::R>("ImageID", "imageID"),
          Field<&WVMInstance::Memory, Rule::R>("Memory", "memory"),
          Field<&WVMInstance::NetworkIds, Rule::R>("NetworkIds", "networkIDs"),
          Field<&WVMInstance::ProcType, Rule::R>("ProcType", "procType").Allowed(kInstanceProcTypeValues),
          Field<&WVMInstance::Processors, Rule::R>("Processors", "processors"),
          Field<&WVMInstance::Progress, Rule::O>("Progress", "progress"),
          Field<&WVMInstance::WvmInstanceID, Rule::R>("WvmInstanceID", "wvmInstanceID"),
          Field<&WVMInstance::ServerName, Rule::R>("ServerName", "serverName"),
          Field<&WVMInstance::Status, Rule::R>("Status", "status"),
          Field<&WVMInstance::SysType, Rule::OStar>("SysType", "sysType").Allowed(kInstanceSysTypeValues),
          Field<&WVMInstance::UpdatedDate, Rule::Os>("UpdatedDate", "updatedDate"),
          Field<&WVMInstance::VolumeIds, Rule::R>("VolumeIds", "volumeIDs"),
      }};
  return table;
}

}  // namespace wi::models
