/*
 * Plain record of a space, compared member by member; AllowSSH starts out false.
 */
#pragma once
#include <string>

namespace wi::sdk::ostrix::models {

struct SpaceFields {
  std::string GUID;
  std::string Name;
  bool AllowSSH = false;
  friend bool operator==(const SpaceFields&, const SpaceFields&) = default;
};

}  // namespace wi::sdk::ostrix::models
