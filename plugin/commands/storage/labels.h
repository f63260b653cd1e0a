#pragma once
// The table labels of the volume commands, translated in the chosen locale
// at their first use.

#include <string>

namespace wi::plugin::commands::storage {

struct Labels {
  std::string ID, Name, Profile, Status, Size, Created, Updated, Shareable;
};

// The labels translated through T in the chosen locale, at their first use.
const Labels& TableLabels();

}  // namespace wi::plugin::commands::storage
