#include "models/allowed_values.h"

#include "models/field_codec.h"
#include "models/wvm_instance.h"
#include "models/wvm_instance_action.h"
#include "models/wvm_instance_create.h"
#include "models/wvm_instance_update.h"
#include "models/wvm_instance_update_response.h"

namespace wi::models {
namespace {

template <ModelType M>
error BuildTablesOf() {
  for (const auto& field : ModelTableOf(static_cast<const M*>(nullptr)).fields) {
    if (field.allowed == nullptr) continue;
    if (error err = field.allowed->Build()) return err;
  }
  return nullptr;
}

template <ModelType... Models>
error BuildTables() {
  error first;
  ((first = first ? first : BuildTablesOf<Models>()), ...);
  return first;
}

}  // namespace

// Every model with a table of allowed values is listed here, in the order of
// their declarations.
error InitAllowedValues() {
  return BuildTables<WVMInstance, WVMInstanceCreate, WVMInstanceUpdate, WVMInstanceUpdateResponse,
                     WVMInstanceAction>();
}

}  // namespace wi::models
