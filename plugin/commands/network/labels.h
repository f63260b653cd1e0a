#pragma once
// The table labels of the network commands, translated in the chosen locale
// at their first use.

#include <string>

namespace wi::plugin::commands::network {

struct Labels {
  std::string ID, Name, Type, VLAN, CIDRBlock, IPRange, Gateway, DNS;
};

// The labels translated through T in the chosen locale, at their first use.
const Labels& TableLabels();

}  // namespace wi::plugin::commands::network
