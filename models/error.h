#pragma once
// Error: the body of every error reply of the service.

#include <string>

#include "models/model_table.h"

namespace wi::models {

struct Error {
  std::string Description;  // the service's description of the failure
  std::string Error;        // the service's short error text
};

const ModelTable<Error>& ModelTableOf(const Error*);

}  // namespace wi::models
