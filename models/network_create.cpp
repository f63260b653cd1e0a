/*
 * Describes the body of a network creation request to the generic model code, with looser presence
 * rules than a reported network has.
 */
#include "models/network_create.h"

#include "models/allowed_value_tables.h"
#include "models/field_codec.h"

namespace wi::models {

const ModelTable<NetworkCreate>& ModelTableOf(const NetworkCreate*) {
  // The type is checked against its own value table, separate from that of Network; the name,
  // required there, may be empty here.
  static const ModelTable<NetworkCreate> table{
      "NetworkCreate",
      {
          Field<&NetworkCreate::Cidr, Rule::R>("Cidr", "cidr"),
          Field<&NetworkCreate::DNSServers, Rule::N>("DNSServers", "dnsServers"),
          Field<&NetworkCreate::Gateway, Rule::O>("Gateway", "gateway"),
          Field<&NetworkCreate::IPAddressRanges, Rule::N>("IPAddressRanges", "ipAddressRanges"),
          Field<&NetworkCreate::Name, Rule::O>("Name", "name"),
          Field<&NetworkCreate::Type, Rule::R>("Type", "type").Allowed(kNetworkCreateTypeValues),
      }};
  return table;
}

}  // namespace wi::models
