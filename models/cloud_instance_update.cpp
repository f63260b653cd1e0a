/*
 * Builds the field table of CloudInstanceUpdate; both numbers are plain doubles under rule O, so
 * an unset field looks the same as a 0.
 */
#include "models/cloud_instance_update.h"

#include "models/field_codec.h"

namespace wi::models {

const ModelTable<CloudInstanceUpdate>& ModelTableOf(const CloudInstanceUpdate*) {
  static const ModelTable<CloudInstanceUpdate> table{
      "CloudInstanceUpdate",
      {
          Field<&CloudInstanceUpdate::Memory, Rule::O>("Memory", "memory"),
          Field<&CloudInstanceUpdate::Processors, Rule::O>("Processors", "processors"),
      }};
  return table;
}

}  // namespace wi::models
