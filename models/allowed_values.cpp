#include "models/allowed_values.h"

#include "models/all_models.h"
#include "models/datastore/user_access_cloud_instance_map.h"
#include "models/field_codec.h"
#include "models/user_access.h"

namespace wi::models {

error InitAllowedValues() {
  // The data store's table comes before the models' own.
  if (error err = datastore::InitUserAccessRoles()) return err;
  error first = userAccessRoles.Build();
  AllModels::ForEach([&first]<ModelType M>() {
    if (first) return;
    for (const auto& field : ModelTableOf(static_cast<const M*>(nullptr)).fields) {
      if (field.allowed == nullptr) continue;
      if ((first = field.allowed->Build())) return;
    }
  });
  return first;
}

}  // namespace wi::models
