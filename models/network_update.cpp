/*
 * Maps the fields of a network change to JSON keys; no field is required, so an empty update
 * validates.
 */
#include "models/network_update.h"

#include "models/field_codec.h"

namespace wi::models {

const ModelTable<NetworkUpdate>& ModelTableOf(const NetworkUpdate*) {
  // OStar keeps an empty gateway or name in the output, where O would drop it.
  static const ModelTable<NetworkUpdate> table{
      "NetworkUpdate",
      {
          Field<&NetworkUpdate::DNSServers, Rule::N>("DNSServers", "dnsServers"),
          Field<&NetworkUpdate::Gateway, Rule::OStar>("Gateway", "gateway"),
          Field<&NetworkUpdate::IPAddressRanges, Rule::N>("IPAddressRanges", "ipAddressRanges"),
          Field<&NetworkUpdate::Name, Rule::OStar>("Name", "name"),
      }};
  return table;
}

}  // namespace wi::models
