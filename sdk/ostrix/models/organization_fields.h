/*
 * Plain record of an organisation that holds its quota by value, so equality compares the quota's
 * members too.
 */
#pragma once
#include <string>

#include "sdk/ostrix/models/quota_fields.h"

namespace wi::sdk::ostrix::models {

struct OrganizationFields {
  std::string GUID;
  std::string Name;
  QuotaFields QuotaDefinition;
  friend bool operator==(const OrganizationFields&, const OrganizationFields&) = default;
};

}  // namespace wi::sdk::ostrix::models
