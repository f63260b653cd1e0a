#pragma once
// SSHKeys: the SSH-key list reply.

#include <optional>
#include <string>
#include <vector>

#include "models/model_table.h"
#include "models/ssh_key.h"

namespace wi::models {

struct SSHKeys {
  std::optional<std::vector<std::optional<SSHKey>>> SSHKeys{};
};

const ModelTable<SSHKeys>& ModelTableOf(const SSHKeys*);

}  // namespace wi::models
