/*
 * Describes the list reply as a single required key, so an absent list fails validation while an
 * empty one counts as present.
 */
#include "models/networks.h"

#include "models/field_codec.h"

namespace wi::models {

const ModelTable<Networks>& ModelTableOf(const Networks*) {
  static const ModelTable<Networks> table{"Networks",
                                          {
                                              Field<&Networks::Networks, Rule::R>("Networks", "networks"),
                                          }};
  return table;
}

}  // namespace wi::models
