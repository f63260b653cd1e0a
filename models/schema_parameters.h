#pragma once
// SchemaParameters: one parameter schema; its content is not examined.

#include "models/free_value.h"
#include "models/model_table.h"

namespace wi::models {

struct SchemaParameters {
  models::JSONSchemaObject Parameters{};
};

const ModelTable<SchemaParameters>& ModelTableOf(const SchemaParameters*);

}  // namespace wi::models
