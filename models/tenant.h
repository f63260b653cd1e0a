#pragma once
// Tenant: one tenant with its cloud instances and SSH keys.

#include <optional>
#include <string>
#include <vector>

#include "models/cloud_instance_reference.h"
#include "models/date_time_value.h"
#include "models/model_table.h"
#include "models/ssh_key.h"

namespace wi::models {

struct Tenant {
  std::optional<std::vector<std::optional<CloudInstanceReference>>> CloudInstances{};
  std::optional<DateTimeValue> CreationDate{};
  std::optional<bool> Enabled{};
  std::optional<std::vector<std::optional<SSHKey>>> SSHKeys{};
  std::optional<std::string> TenantID{};
};

const ModelTable<Tenant>& ModelTableOf(const Tenant*);

}  // namespace wi::models
