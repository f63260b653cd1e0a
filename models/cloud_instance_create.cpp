/*
 * Supplies the field table for CloudInstanceCreate, with all four fields required. An unset field
 * is still written, as null, while a set 0 or empty text is written as it stands.
 */
#include "models/cloud_instance_create.h"

#include "models/field_codec.h"

namespace wi::models {

const ModelTable<CloudInstanceCreate>& ModelTableOf(const CloudInstanceCreate*) {
  static const ModelTable<CloudInstanceCreate> table{
      "CloudInstanceCreate",
      {
          Field<&CloudInstanceCreate::Memory, Rule::R>("Memory", "memory"),
          Field<&CloudInstanceCreate::Processors, Rule::R>("Processors", "processors"),
          Field<&CloudInstanceCreate::Region, Rule::R>("Region", "region"),
          Field<&CloudInstanceCreate::TenantID, Rule::R>("TenantID", "tenantID"),
      }};
  return table;
}

}  // namespace wi::models
