/*
 * Holds the user's fields, where an optional member can tell a missing value from an empty text.
 */
#pragma once
// UserInfo: the signed-in user.

#include <optional>
#include <string>

#include "models/model_table.h"

namespace wi::models {

struct UserInfo {
  std::optional<std::string> Email{};
  std::optional<std::string> ID{};
  // Defaults to empty, so a missing image URL and an empty one look alike.
  std::string ImageURL{};
  std::optional<std::string> Name{};
};

const ModelTable<UserInfo>& ModelTableOf(const UserInfo*);

}  // namespace wi::models
