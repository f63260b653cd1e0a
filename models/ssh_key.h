#pragma once
// SSHKey: one SSH key of a tenant, identified by its name.

#include <optional>
#include <string>

#include "models/date_time_value.h"
#include "models/model_table.h"

namespace wi::models {

struct SSHKey {
  std::optional<DateTimeValue> CreationDate{};
  std::optional<std::string> Name{};
  std::optional<std::string> SSHKey{};
};

const ModelTable<SSHKey>& ModelTableOf(const SSHKey*);

}  // namespace wi::models
