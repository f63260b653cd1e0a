#pragma once
// TenantCreate: request body to create a tenant.

#include <optional>
#include <string>
#include <vector>

#include "models/model_table.h"
#include "models/ssh_key.h"

namespace wi::models {

struct TenantCreate {
  std::string BillingAccountID{};
  std::string EntitlementID{};
  std::optional<std::vector<std::optional<SSHKey>>> SSHKeys{};
  std::optional<std::string> TenantID{};
};

const ModelTable<TenantCreate>& ModelTableOf(const TenantCreate*);

}  // namespace wi::models
