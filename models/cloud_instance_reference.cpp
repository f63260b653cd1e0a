/*
 * Builds the field table through which the codec reads, writes, checks and prints a
 * CloudInstanceReference; every field uses rule R, so an absent one fails validation yet is
 * written as null.
 */
#include "models/cloud_instance_reference.h"

#include "models/field_codec.h"

namespace wi::models {

const ModelTable<CloudInstanceReference>& ModelTableOf(const CloudInstanceReference*) {
  static const ModelTable<CloudInstanceReference> table{
      "CloudInstanceReference",
      {
          Field<&CloudInstanceReference::CloudInstanceID, Rule::R>("CloudInstanceID", "cloudInstanceID"),
          Field<&CloudInstanceReference::Href, Rule::R>("Href", "href"),
          Field<&CloudInstanceReference::Region, Rule::R>("Region", "region"),
      }};
  return table;
}

}  // namespace wi::models
