#pragma once
// ServiceInstanceAsyncOperation: the reply to a provision or update that goes on after the reply.

#include <string>

#include "models/model_table.h"

namespace wi::models {

struct ServiceInstanceAsyncOperation {
  std::string DashboardURL{};
  std::string Operation{};
};

const ModelTable<ServiceInstanceAsyncOperation>& ModelTableOf(const ServiceInstanceAsyncOperation*);

}  // namespace wi::models
