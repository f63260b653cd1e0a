#pragma once
// The user-access roles of the data model, a table like the tables of allowed
// values but taken by no field: built at start-up and read by nothing after.

#include "models/allowed_value_table.h"

namespace wi::models {

// "user-admin", "user-readonly", "service-admin", "service-readonly".
extern const AllowedValueTable userAccessRoles;

}  // namespace wi::models
