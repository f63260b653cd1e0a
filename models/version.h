#pragma once
// Version: the broker's build; buildDate is a plain text.

#include <string>

#include "models/model_table.h"

namespace wi::models {

struct Version {
  std::string BuildDate{};
  std::string GoVersion{};
  std::string Hostname{};
  std::string Version{};
};

const ModelTable<Version>& ModelTableOf(const Version*);

}  // namespace wi::models
