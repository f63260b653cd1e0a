/*
 * Describes a reported network to the generic model code, which uses this one table for reading,
 * writing, validating and printing.
 */
#include "models/network.h"

#include "models/allowed_value_tables.h"
#include "models/field_codec.h"

namespace wi::models {

const ModelTable<Network>& ModelTableOf(const Network*) {
  // Entry order matters: keys are written and failures listed in it. A VlanID of 0 counts as
  // present, while an empty gateway is left out.
  static const ModelTable<Network> table{
      "Network",
      {
          Field<&Network::Cidr, Rule::R>("Cidr", "cidr"),
          Field<&Network::DNSServers, Rule::R>("DNSServers", "dnsServers"),
          Field<&Network::Gateway, Rule::O>("Gateway", "gateway"),
          Field<&Network::IPAddressRanges, Rule::R>("IPAddressRanges", "ipAddressRanges"),
          Field<&Network::Name, Rule::R>("Name", "name"),
          Field<&Network::NetworkID, Rule::R>("NetworkID", "networkID"),
          Field<&Network::Type, Rule::R>("Type", "type").Allowed(kNetworkTypeValues),
          Field<&Network::VlanID, Rule::R>("VlanID", "vlanID"),
      }};
  return table;
}

}  // namespace wi::models
