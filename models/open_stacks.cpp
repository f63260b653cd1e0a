/*
 * Describes the list of sites as one required key; an unset list is written as null and fails
 * validation.
 */
#include "models/open_stacks.h"

#include "models/field_codec.h"

namespace wi::models {

const ModelTable<OpenStacks>& ModelTableOf(const OpenStacks*) {
  static const ModelTable<OpenStacks> table{"OpenStacks",
                                            {
                                                Field<&OpenStacks::OpenStacks, Rule::R>("OpenStacks", "openStacks"),
                                            }};
  return table;
}

}  // namespace wi::models
