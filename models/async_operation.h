#pragma once
// AsyncOperation: the reply to a deprovision, bind or unbind that goes on after the reply.

#include <string>

#include "models/model_table.h"

namespace wi::models {

struct AsyncOperation {
  std::string Operation{};
};

const ModelTable<AsyncOperation>& ModelTableOf(const AsyncOperation*);

}  // namespace wi::models
