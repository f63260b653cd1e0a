#pragma once
// Token: the signed-in user's token as the broker holds it.

#include <optional>
#include <string>

#include "models/date_time_value.h"
#include "models/model_table.h"

namespace wi::models {

struct Token {
  std::optional<std::string> AccessToken{};
  std::optional<DateTimeValue> Expires{};
  std::optional<std::string> RefreshToken{};
  std::optional<std::string> Type{};
};

const ModelTable<Token>& ModelTableOf(const Token*);

}  // namespace wi::models
