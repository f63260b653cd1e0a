/*
 * Maps the three required fields of a site registration; id and nextVLANID, which OpenStack has,
 * are not part of this body.
 */
#include "models/open_stack_create.h"

#include "models/field_codec.h"

namespace wi::models {

const ModelTable<OpenStackCreate>& ModelTableOf(const OpenStackCreate*) {
  static const ModelTable<OpenStackCreate> table{
      "OpenStackCreate",
      {
          Field<&OpenStackCreate::IPAddress, Rule::R>("IPAddress", "ipAddress"),
          Field<&OpenStackCreate::Name, Rule::R>("Name", "name"),
          Field<&OpenStackCreate::Region, Rule::R>("Region", "region"),
      }};
  return table;
}

}  // namespace wi::models
