/*
 * Holds the server-instance list reply.
 */
#pragma once
// WVMInstances: the server-instance list reply.

#include <optional>
#include <string>
#include <vector>

#include "models/model_table.h"
#include "models/wvm_instance_reference.h"

namespace wi::models {

struct WVMInstances {
  // The outer optional marks a missing list, the inner one a null entry.
  std::optional<std::vector<std::optional<WVMInstanceReference>>> WvmInstances{};
};

const ModelTable<WVMInstances>& ModelTableOf(const WVMInstances*);

}  // namespace wi::models
