/*
 * Declares the CloudInstance record and the function that finds its field table by pointer type.
 */
#pragma once
// CloudInstance: one cloud instance of a tenant.

#include <optional>
#include <string>
#include <vector>

#include "models/model_table.h"
#include "models/wvm_instance_reference.h"

namespace wi::models {

// The optionals keep a missing value apart from 0 or an empty text. List entries are optional too,
// because the list may hold nulls.
struct CloudInstance {
  std::optional<std::string> CloudInstanceID{};
  std::optional<double> Memory{};
  std::optional<std::string> OpenstackID{};
  std::optional<double> Processors{};
  std::optional<std::vector<std::optional<models::WVMInstanceReference>>> WvmInstances{};
  std::optional<std::string> Region{};
  std::optional<std::string> TenantID{};
};

const ModelTable<CloudInstance>& ModelTableOf(const CloudInstance*);

}  // namespace wi::models
