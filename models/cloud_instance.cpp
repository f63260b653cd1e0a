/*
 * Supplies the field table for CloudInstance, with all its fields required; an empty
 * server-instance list still counts as given.
 */
#include "models/cloud_instance.h"

#include "models/field_codec.h"

namespace wi::models {

const ModelTable<CloudInstance>& ModelTableOf(const CloudInstance*) {
  // The order of the entries is the order of the written keys and of the reported failures, and
  // the tests compare both exactly.
  static const ModelTable<CloudInstance> table{
      "CloudInstance",
      {
          Field<&CloudInstance::CloudInstanceID, Rule::R>("CloudInstanceID", "cloudInstanceID"),
          Field<&CloudInstance::Memory, Rule::R>("Memory", "memory"),
          Field<&CloudInstance::OpenstackID, Rule::R>("OpenstackID", "openstackID"),
          Field<&CloudInstance::Processors, Rule::R>("Processors", "processors"),
          Field<&CloudInstance::WvmInstances, Rule::R>("WvmInstances", "wvmInstances"),
          Field<&CloudInstance::Region, Rule::R>("Region", "region"),
          Field<&CloudInstance::TenantID, Rule::R>("TenantID", "tenantID"),
      }};
  return table;
}

}  // namespace wi::models
