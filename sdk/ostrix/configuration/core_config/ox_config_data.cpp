/*
 * One table ties each record member to its JSON key, and both directions of conversion work from
 * it. Reading parses the text, fills the members and then hands the document to the key map;
 * writing encodes the members and adds the key map's unknown keys. The last two methods are the
 * hooks that RecordGuard calls around a whole-record save.
 */
#include "sdk/ostrix/configuration/core_config/ox_config_data.h"

#include "platform/json/reader.h"
#include "sdk/ostrix/version_type.h"

namespace wi::sdk::ostrix::configuration {

using core_config::OXConfigData;

std::span<const FieldCodec<OXConfigData>> RecordFields<OXConfigData>::Fields() {
  // The table is static because the returned span points into it after the call. Its order is the
  // member order of a whole-record save, so moving an entry changes the file.
  static constexpr FieldCodec<OXConfigData> fields[] = {
      Field<&OXConfigData::APIEndpoint>("APIEndpoint"),
      Field<&OXConfigData::ConsoleEndpoint>("ConsoleEndpoint"),
      Field<&OXConfigData::CloudType>("CloudType"),
      Field<&OXConfigData::CloudName>("CloudName"),
      Field<&OXConfigData::Region>("Region"),
      Field<&OXConfigData::RegionID>("RegionID"),
      Field<&OXConfigData::IAMEndpoint>("IAMEndpoint"),
      Field<&OXConfigData::IAMToken>("IAMToken"),
      Field<&OXConfigData::IAMRefreshToken>("IAMRefreshToken"),
      Field<&OXConfigData::Account>("Account"),
      Field<&OXConfigData::ResourceGroup>("ResourceGroup"),
      Field<&OXConfigData::DalvexTargeted>("DalvexTargeted"),
      Field<&OXConfigData::DalvexEnvID>("DalvexEnvID"),
      Field<&OXConfigData::PluginRepos>("PluginRepos"),
      Field<&OXConfigData::SSLDisabled>("SSLDisabled"),
      Field<&OXConfigData::Locale>("Locale"),
      Field<&OXConfigData::Trace>("Trace"),
      Field<&OXConfigData::ColorEnabled>("ColorEnabled"),
      Field<&OXConfigData::HTTPTimeout>("HTTPTimeout"),
      Field<&OXConfigData::CLIInfoEndpoint>("CLIInfoEndpoint"),
      Field<&OXConfigData::CheckCLIVersionDisabled>("CheckCLIVersionDisabled"),
      Field<&OXConfigData::UsageStatsDisabled>("UsageStatsDisabled"),
      Field<&OXConfigData::SDKVersion>("SDKVersion"),
      Field<&OXConfigData::UpdateCheckInterval>("UpdateCheckInterval"),
      Field<&OXConfigData::UpdateRetryCheckInterval>("UpdateRetryCheckInterval"),
      Field<&OXConfigData::UpdateNotificationInterval>("UpdateNotificationInterval"),
  };
  return fields;
}

}  // namespace wi::sdk::ostrix::configuration

namespace wi::sdk::ostrix::configuration::core_config {

Result<std::string> OXConfigData::Marshal() { return EncodeRecordKeeping(*this, raw.Map()); }

// The flag is set before parsing, so it is true even when the text turns out to be broken.
error OXConfigData::Unmarshal(const std::string& bytes) {
  fromFile = true;
  // Only the members the record reads are built; the key map keeps the text.
  auto document = ParseForRecord<OXConfigData>(bytes);
  if (!document) return document.error();
  // A wrong-typed member returns here, before the key map is filled, though the members that did
  // decode keep their values.
  if (error err = DecodeRecord(document->value, *this)) return err;
  // The document is moved only now because DecodeRecord still needed its value.
  return raw.ReadFile(bytes, std::move(*document));
}

// Saves of a single key don't come through here, so they leave the version found in the file.
void OXConfigData::PrepareWholeSave() { SDKVersion = CurrentSDKVersion.String(); }

void OXConfigData::AdjustKeyMapAfterWholeSave() {
  // The key map holds a list of repositories even when the record has none.
  if (!PluginRepos) SetKey(raw.Map(), "PluginRepos", platform::json::Value::Array());
}

}  // namespace wi::sdk::ostrix::configuration::core_config
