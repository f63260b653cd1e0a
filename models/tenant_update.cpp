/*
 * Maps the update body, in which no key is marked required. Enabled is a plain bool, so false is
 * left out, while an unset SSHKeys is written as null.
 */
#include "models/tenant_update.h"

#include "models/field_codec.h"

namespace wi::models {

const ModelTable<TenantUpdate>& ModelTableOf(const TenantUpdate*) {
  static const ModelTable<TenantUpdate> table{"TenantUpdate",
                                              {
                                                  Field<&TenantUpdate::Enabled, Rule::O>("Enabled", "enabled"),
                                                  Field<&TenantUpdate::SSHKeys, Rule::N>("SSHKeys", "sshKeys"),
                                              }};
  return table;
}

}  // namespace wi::models
