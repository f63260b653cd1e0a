/*
 * Specialises RecordFields for the models records, giving each one a name and a Fields() function
 * whose table is defined in the .cpp file. Code that encodes or decodes one of these records needs
 * this header, as a specialisation must be declared before its first use.
 */
#pragma once
// The JSON field tables of the SDK's small records, for the configuration
// files that hold them.

#include "sdk/ostrix/configuration/record_codec.h"
#include "sdk/ostrix/models/account.h"
#include "sdk/ostrix/models/organization_fields.h"
#include "sdk/ostrix/models/plugin_repo.h"
#include "sdk/ostrix/models/quota_fields.h"
#include "sdk/ostrix/models/region.h"
#include "sdk/ostrix/models/resource_group.h"
#include "sdk/ostrix/models/space_fields.h"

namespace wi::sdk::ostrix::configuration {

// The struct's closing semicolon is left to the line that uses the macro. A new record needs a
// line below and a Fields() definition, or linking fails where it is used.
#define WI_SDK_RECORD_FIELDS(Type, Name)                       \
  template <>                                                  \
  struct RecordFields<models::Type> {                          \
    static constexpr std::string_view kName = Name;            \
    static std::span<const FieldCodec<models::Type>> Fields(); \
  }

WI_SDK_RECORD_FIELDS(Account, "models.Account");
WI_SDK_RECORD_FIELDS(Region, "models.Region");
WI_SDK_RECORD_FIELDS(ResourceGroup, "models.ResourceGroup");
WI_SDK_RECORD_FIELDS(PluginRepo, "models.PluginRepo");
WI_SDK_RECORD_FIELDS(QuotaFields, "models.QuotaFields");
WI_SDK_RECORD_FIELDS(OrganizationFields, "models.OrganizationFields");
WI_SDK_RECORD_FIELDS(SpaceFields, "models.SpaceFields");

#undef WI_SDK_RECORD_FIELDS

}  // namespace wi::sdk::ostrix::configuration
