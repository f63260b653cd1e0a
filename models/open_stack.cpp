/*
 * Maps the five fields of an OpenStack site to their JSON keys under one rule: each key is written
 * even when its value is absent, and validation then reports it.
 */
#include "models/open_stack.h"

#include "models/field_codec.h"

namespace wi::models {

const ModelTable<OpenStack>& ModelTableOf(const OpenStack*) {
  // NextVLANID is an optional number, so 0 counts as present.
  static const ModelTable<OpenStack> table{"OpenStack",
                                           {
                                               Field<&OpenStack::ID, Rule::R>("ID", "id"),
                                               Field<&OpenStack::IPAddress, Rule::R>("IPAddress", "ipAddress"),
                                               Field<&OpenStack::Name, Rule::R>("Name", "name"),
                                               Field<&OpenStack::NextVLANID, Rule::R>("NextVLANID", "nextVLANID"),
                                               Field<&OpenStack::Region, Rule::R>("Region", "region"),
                                           }};
  return table;
}

}  // namespace wi::models
