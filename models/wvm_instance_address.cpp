/*
 * Describes one network address of a server instance, with no field required.
 */
#include "models/wvm_instance_address.h"

#include "models/field_codec.h"

namespace wi::models {

const ModelTable<WVMInstanceAddress>& ModelTableOf(const WVMInstanceAddress*) {
  // Under O an empty text or a Version of 0 is left out, so an address with nothing set is written
  // as {} and still passes validation.
  static const ModelTable<WVMInstanceAddress> table{
      "WVMInstanceAddress",
      {
          Field<&WVMInstanceAddress::IP, Rule::O>("IP", "ip"),
          Field<&WVMInstanceAddress::MacAddress, Rule::O>("MacAddress", "macAddress"),
          Field<&WVMInstanceAddress::NetworkID, Rule::O>("NetworkID", "networkID"),
          Field<&WVMInstanceAddress::NetworkName, Rule::O>("NetworkName", "networkName"),
          Field<&WVMInstanceAddress::Type, Rule::O>("Type", "type"),
          Field<&WVMInstanceAddress::Version, Rule::O>("Version", "version"),
      }};
  return table;
}

}  // namespace wi::models
