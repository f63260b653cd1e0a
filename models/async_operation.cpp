/*
 * Supplies the field table for AsyncOperation, one text under the key operation, built on the
 * first call.
 */
#include "models/async_operation.h"

#include "models/field_codec.h"

namespace wi::models {

const ModelTable<AsyncOperation>& ModelTableOf(const AsyncOperation*) {
  static const ModelTable<AsyncOperation> table{
      "AsyncOperation",
      {
          Field<&AsyncOperation::Operation, Rule::O>("Operation", "operation"),
      }};
  return table;
}

}  // namespace wi::models
