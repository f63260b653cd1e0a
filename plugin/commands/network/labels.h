#pragma once
// The table labels of the network commands, translated once at start-up in
// the chosen locale.

#include <string>

namespace wi::plugin::commands::network {

struct Labels {
  std::string ID, Name, Type, VLAN, CIDRBlock, IPRange, Gateway, DNS;
};

// Translates the labels through T. The program's start-up calls it after the
// translations are set up; a later call translates them again.
void InitLabels();

// The translated labels; translated on first use when InitLabels has not run.
const Labels& TableLabels();

}  // namespace wi::plugin::commands::network
