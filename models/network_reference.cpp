/*
 * Ties each field of a network list entry to its JSON key and presence rule, all five required,
 * with type also limited to a fixed set of values.
 */
#include "models/network_reference.h"

#include "models/allowed_value_tables.h"
#include "models/field_codec.h"

namespace wi::models {

const ModelTable<NetworkReference>& ModelTableOf(const NetworkReference*) {
  // Built on the first call and kept for the program's life, so the returned reference stays
  // valid.
  static const ModelTable<NetworkReference> table{
      "NetworkReference",
      {
          Field<&NetworkReference::Href, Rule::R>("Href", "href"),
          Field<&NetworkReference::Name, Rule::R>("Name", "name"),
          Field<&NetworkReference::NetworkID, Rule::R>("NetworkID", "networkID"),
          Field<&NetworkReference::Type, Rule::R>("Type", "type").Allowed(kNetworkReferenceTypeValues),
          Field<&NetworkReference::VlanID, Rule::R>("VlanID", "vlanID"),
      }};
  return table;
}

}  // namespace wi::models
