#include "models/allowed_values.h"

#include "models/allowed_value_tables.h"
#include "models/datastore/user_access_cloud_instance_map.h"
#include "models/user_access.h"

namespace wi::models {

error InitAllowedValues() {
  // The data store's table comes before the models' own.
  if (error err = datastore::InitUserAccessRoles()) return err;
  if (error err = userAccessRoles.Build()) return err;
  // The fields' tables, without building the models' tables that take them.
  for (const AllowedValueTable* table : FieldAllowedValueTables()) {
    if (error err = table->Build()) return err;
  }
  return nullptr;
}

}  // namespace wi::models
