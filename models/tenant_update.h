#pragma once
// TenantUpdate: request body to change a tenant.

#include <optional>
#include <string>
#include <vector>

#include "models/model_table.h"
#include "models/ssh_key.h"

namespace wi::models {

struct TenantUpdate {
  bool Enabled{};
  std::optional<std::vector<std::optional<SSHKey>>> SSHKeys{};
};

const ModelTable<TenantUpdate>& ModelTableOf(const TenantUpdate*);

}  // namespace wi::models
