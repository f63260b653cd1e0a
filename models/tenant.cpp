/*
 * Maps a tenant's five keys, of which all but sshKeys are required. An empty cloudInstances list
 * meets that rule, an unset one does not. An unset sshKeys is written as null instead of being
 * left out.
 */
#include "models/tenant.h"

#include "models/field_codec.h"

namespace wi::models {

const ModelTable<Tenant>& ModelTableOf(const Tenant*) {
  static const ModelTable<Tenant> table{"Tenant",
                                        {
                                            Field<&Tenant::CloudInstances, Rule::R>("CloudInstances", "cloudInstances"),
                                            Field<&Tenant::CreationDate, Rule::R>("CreationDate", "creationDate"),
                                            Field<&Tenant::Enabled, Rule::R>("Enabled", "enabled"),
                                            Field<&Tenant::SSHKeys, Rule::N>("SSHKeys", "sshKeys"),
                                            Field<&Tenant::TenantID, Rule::R>("TenantID", "tenantID"),
                                        }};
  return table;
}

}  // namespace wi::models
