/*
 * Builds the field table through which the codec handles an Error; both texts use rule O, so
 * neither is required and an empty one is not written.
 */
#include "models/error.h"

#include "models/field_codec.h"

namespace wi::models {

const ModelTable<Error>& ModelTableOf(const Error*) {
  static const ModelTable<Error> table{"Error",
                                       {
                                           Field<&Error::Description, Rule::O>("Description", "description"),
                                           Field<&Error::Error, Rule::O>("Error", "error"),
                                       }};
  return table;
}

}  // namespace wi::models
