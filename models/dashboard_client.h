#pragma once
// DashboardClient: the dashboard client of a service.

#include <string>

#include "models/model_table.h"

namespace wi::models {

struct DashboardClient {
  std::string ID{};
  std::string RedirectURI{};
  std::string Secret{};
};

const ModelTable<DashboardClient>& ModelTableOf(const DashboardClient*);

}  // namespace wi::models
