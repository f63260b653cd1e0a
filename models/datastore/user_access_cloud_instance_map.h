#pragma once
// The user-access roles of the data store: a table of texts read at start-up
// from a fixed JSON array, before the models' own tables. Nothing consults it
// afterwards.

#include <string>
#include <vector>

#include "platform/errors/error.h"

namespace wi::models::datastore {

// Reads the table once; every call returns the result of that reading.
error InitUserAccessRoles();

// "user-admin", "user-readonly", "service-admin", "service-readonly".
const std::vector<std::string>& UserAccessRoles();

}  // namespace wi::models::datastore
