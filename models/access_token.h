#pragma once
// AccessToken: the result of a broker sign-in.

#include <optional>
#include <string>

#include "models/model_table.h"

namespace wi::models {

struct AccessToken {
  std::optional<std::string> AccessToken{};
};

const ModelTable<AccessToken>& ModelTableOf(const AccessToken*);

}  // namespace wi::models
