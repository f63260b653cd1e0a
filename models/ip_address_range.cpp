/*
 * Describes an address range to the generic model code as two required texts.
 */
#include "models/ip_address_range.h"

#include "models/field_codec.h"

namespace wi::models {

const ModelTable<IPAddressRange>& ModelTableOf(const IPAddressRange*) {
  // An empty text passes the required check; an absent one does not.
  static const ModelTable<IPAddressRange> table{
      "IPAddressRange",
      {
          Field<&IPAddressRange::EndingIPAddress, Rule::R>("EndingIPAddress", "endingIPAddress"),
          Field<&IPAddressRange::StartingIPAddress, Rule::R>("StartingIPAddress", "startingIPAddress"),
      }};
  return table;
}

}  // namespace wi::models
