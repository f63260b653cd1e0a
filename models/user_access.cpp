/*
 * Holds the role list as JSON text, constant-initialised before dynamic initialisation.
 */
#include "models/user_access.h"

namespace wi::models {

constinit const AllowedValueTable userAccessRoles{
    R"(["user-admin","user-readonly","service-admin","service-readonly"])"};

}  // namespace wi::models
