/*
 * Describes the volume list reply, whose one field is required.
 */
#include "models/volumes.h"

#include "models/field_codec.h"

namespace wi::models {

const ModelTable<Volumes>& ModelTableOf(const Volumes*) {
  // A null entry inside the list passes validation; a missing list does not.
  static const ModelTable<Volumes> table{"Volumes",
                                         {
                                             Field<&Volumes::Volumes, Rule::R>("Volumes", "volumes"),
                                         }};
  return table;
}

}  // namespace wi::models
