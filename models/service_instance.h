#pragma once
// ServiceInstance: the platform's state of a service instance. Its key is "enable", not the
// request's "enabled".

#include <optional>

#include "models/model_table.h"

namespace wi::models {

struct ServiceInstance {
  std::optional<bool> Active{};
  std::optional<bool> Enable{};
  std::optional<double> LastActive{};
};

const ModelTable<ServiceInstance>& ModelTableOf(const ServiceInstance*);

}  // namespace wi::models
