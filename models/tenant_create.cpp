/*
 * Maps the create body, where only tenantID is marked required. Empty account and entitlement ids
 * are left out, but an unset SSHKeys is still written, as null.
 */
#include "models/tenant_create.h"

#include "models/field_codec.h"

namespace wi::models {

const ModelTable<TenantCreate>& ModelTableOf(const TenantCreate*) {
  static const ModelTable<TenantCreate> table{
      "TenantCreate",
      {
          Field<&TenantCreate::BillingAccountID, Rule::O>("BillingAccountID", "billingAccountID"),
          Field<&TenantCreate::EntitlementID, Rule::O>("EntitlementID", "entitlementID"),
          Field<&TenantCreate::SSHKeys, Rule::N>("SSHKeys", "sshKeys"),
          Field<&TenantCreate::TenantID, Rule::R>("TenantID", "tenantID"),
      }};
  return table;
}

}  // namespace wi::models
