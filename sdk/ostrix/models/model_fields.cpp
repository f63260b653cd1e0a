/*
 * Lists, for each small record, which members go to JSON and under which key. Each Fields()
 * returns a span over its own static constexpr array, so the span stays valid after the call and
 * no table is built at run time. An entry takes its member as a template argument and its key as
 * text, so renaming a member leaves the key alone, while editing the key text changes the file
 * format.
 */
#include "sdk/ostrix/models/model_fields.h"

namespace wi::sdk::ostrix::configuration {

using namespace models;

std::span<const FieldCodec<Account>> RecordFields<Account>::Fields() {
  static constexpr FieldCodec<Account> fields[] = {Field<&Account::GUID>("GUID"), Field<&Account::Name>("Name"),
                                                   Field<&Account::Owner>("Owner")};
  return fields;
}

std::span<const FieldCodec<Region>> RecordFields<Region>::Fields() {
  static constexpr FieldCodec<Region> fields[] = {Field<&Region::OsselID>("OsselID"), Field<&Region::Name>("Name")};
  return fields;
}

std::span<const FieldCodec<ResourceGroup>> RecordFields<ResourceGroup>::Fields() {
  static constexpr FieldCodec<ResourceGroup> fields[] = {
      Field<&ResourceGroup::GUID>("GUID"),       Field<&ResourceGroup::Name>("Name"),
      Field<&ResourceGroup::State>("State"),     Field<&ResourceGroup::Default>("Default"),
      Field<&ResourceGroup::QuotaID>("QuotaID"),
  };
  return fields;
}

std::span<const FieldCodec<PluginRepo>> RecordFields<PluginRepo>::Fields() {
  static constexpr FieldCodec<PluginRepo> fields[] = {Field<&PluginRepo::Name>("Name"), Field<&PluginRepo::URL>("URL")};
  return fields;
}

std::span<const FieldCodec<QuotaFields>> RecordFields<QuotaFields>::Fields() {
  // Keys differ from the member names here: MemoryLimitInMB goes under memory_limit. The function
  // given with guid returns true for an empty GUID, which leaves that key out; the other entries
  // pass no such function.
  static constexpr FieldCodec<QuotaFields> fields[] = {
      Field<&QuotaFields::GUID>("guid", [](const QuotaFields& q) { return q.GUID.empty(); }),
      Field<&QuotaFields::Name>("name"),
      Field<&QuotaFields::MemoryLimitInMB>("memory_limit"),
      Field<&QuotaFields::InstanceMemoryLimitInMB>("instance_memory_limit"),
      Field<&QuotaFields::RoutesLimit>("total_routes"),
      Field<&QuotaFields::ServicesLimit>("total_services"),
      Field<&QuotaFields::NonBasicServicesAllowed>("non_basic_services_allowed"),
      Field<&QuotaFields::AppInstanceLimit>("app_instance_limit"),
  };
  return fields;
}

std::span<const FieldCodec<OrganizationFields>> RecordFields<OrganizationFields>::Fields() {
  // QuotaDefinition is itself a record with its own table above, whose keys are lower case, unlike
  // the ones here.
  static constexpr FieldCodec<OrganizationFields> fields[] = {
      Field<&OrganizationFields::GUID>("GUID"),
      Field<&OrganizationFields::Name>("Name"),
      Field<&OrganizationFields::QuotaDefinition>("QuotaDefinition"),
  };
  return fields;
}

std::span<const FieldCodec<SpaceFields>> RecordFields<SpaceFields>::Fields() {
  static constexpr FieldCodec<SpaceFields> fields[] = {
      Field<&SpaceFields::GUID>("GUID"), Field<&SpaceFields::Name>("Name"), Field<&SpaceFields::AllowSSH>("AllowSSH")};
  return fields;
}

}  // namespace wi::sdk::ostrix::configuration
