/*
 * Describes the one field of Health as required; its optional type keeps an absent status distinct
 * from an empty string.
 */
#include "models/health.h"

#include "models/field_codec.h"

namespace wi::models {

const ModelTable<Health>& ModelTableOf(const Health*) {
  static const ModelTable<Health> table{"Health",
                                        {
                                            Field<&Health::Status, Rule::R>("Status", "status"),
                                        }};
  return table;
}

}  // namespace wi::models
