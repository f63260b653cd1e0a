#pragma once
// The table labels of the volume commands, translated in the chosen locale
// at their first use.

#include <string>

namespace wi::plugin::commands::storage {

struct Labels {
  std::string ID, Name, Profile, Status, Size, Created, Updated, Shareable;
};

// Translates the labels through T, after the translations are set up; a
// later call translates them again.
void InitLabels();

// The translated labels; translated on first use when InitLabels has not run
// (the start-up leaves them to the commands that print a table).
const Labels& TableLabels();

}  // namespace wi::plugin::commands::storage
