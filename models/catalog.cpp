/*
 * Supplies the field table for Catalog, whose services may be absent or null: both pass validation
 * and are written as null.
 */
#include "models/catalog.h"

#include "models/field_codec.h"

namespace wi::models {

const ModelTable<Catalog>& ModelTableOf(const Catalog*) {
  static const ModelTable<Catalog> table{"Catalog",
                                         {
                                             Field<&Catalog::Services, Rule::N>("Services", "services"),
                                         }};
  return table;
}

}  // namespace wi::models
