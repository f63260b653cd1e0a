#include "models/last_operation_resource.h"

#include "models/field_codec.h"

namespace wi::models {
namespace {

constinit AllowedValueTable kStateValues{R"(["in progress","succeeded","failed"])"};

}  // namespace

const ModelTable<LastOperationResource>& ModelTableOf(const LastOperationResource*) {
  static const ModelTable<LastOperationResource> table{
      "LastOperationResource",
      {
          Field<&LastOperationResource::Description, Rule::O>("Description", "description"),
          Field<&LastOperationResource::State, Rule::R>("State", "state").Allowed(kStateValues),
      }};
  return table;
}

}  // namespace wi::models
