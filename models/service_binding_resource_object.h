#pragma once
// ServiceBindingResourceObject: the resource a binding is made for.

#include <string>

#include "models/model_table.h"

namespace wi::models {

struct ServiceBindingResourceObject {
  std::string AppGUID{};
  std::string Route{};
};

const ModelTable<ServiceBindingResourceObject>& ModelTableOf(const ServiceBindingResourceObject*);

}  // namespace wi::models
