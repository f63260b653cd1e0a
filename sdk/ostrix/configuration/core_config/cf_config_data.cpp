/*
 * Converts the Cloud Foundry record to and from its JSON file. A static table ties each member to
 * its key, and the codec walks it in both directions, while the raw key map carries the keys the
 * record does not know from Unmarshal to the next Marshal.
 */
#include "sdk/ostrix/configuration/core_config/cf_config_data.h"

#include "platform/json/reader.h"

namespace wi::sdk::ostrix::configuration {

using core_config::CFConfigData;

// The table order is the order of keys in a whole save, so moving an entry changes the file's
// bytes, and a member without an entry is neither read nor written. The span stays valid because
// the array is static.
std::span<const FieldCodec<CFConfigData>> RecordFields<CFConfigData>::Fields() {
  static constexpr FieldCodec<CFConfigData> fields[] = {
      Field<&CFConfigData::ConfigVersion>("ConfigVersion"),
      Field<&CFConfigData::Target>("Target"),
      Field<&CFConfigData::APIVersion>("APIVersion"),
      Field<&CFConfigData::AuthorizationEndpoint>("AuthorizationEndpoint"),
      Field<&CFConfigData::LoggregatorEndpoint>("LoggregatorEndpoint"),
      Field<&CFConfigData::DopplerEndpoint>("DopplerEndpoint"),
      Field<&CFConfigData::UaaEndpoint>("UaaEndpoint"),
      Field<&CFConfigData::RoutingAPIEndpoint>("RoutingAPIEndpoint"),
      Field<&CFConfigData::AccessToken>("AccessToken"),
      Field<&CFConfigData::RefreshToken>("RefreshToken"),
      Field<&CFConfigData::UAAOAuthClient>("UAAOAuthClient"),
      Field<&CFConfigData::UAAOAuthClientSecret>("UAAOAuthClientSecret"),
      Field<&CFConfigData::SSHOAuthClient>("SSHOAuthClient"),
      Field<&CFConfigData::OrganizationFields>("OrganizationFields"),
      Field<&CFConfigData::SpaceFields>("SpaceFields"),
      Field<&CFConfigData::SSLDisabled>("SSLDisabled"),
      Field<&CFConfigData::AsyncTimeout>("AsyncTimeout"),
      Field<&CFConfigData::Trace>("Trace"),
      Field<&CFConfigData::ColorEnabled>("ColorEnabled"),
      Field<&CFConfigData::Locale>("Locale"),
      Field<&CFConfigData::PluginRepos>("PluginRepos"),
      Field<&CFConfigData::MinCLIVersion>("MinCLIVersion"),
      Field<&CFConfigData::MinRecommendedCLIVersion>("MinRecommendedCLIVersion"),
  };
  return fields;
}

}  // namespace wi::sdk::ostrix::configuration

namespace wi::sdk::ostrix::configuration::core_config {

Result<std::string> CFConfigData::Marshal() {
  ConfigVersion = kCFConfigVersion;
  // A record emptied by Unmarshal holds version 0, so without the assignment above its save would
  // be discarded again by the next read.
  return EncodeRecordKeeping(*this, raw.Map());
}

error CFConfigData::Unmarshal(const std::string& bytes) {
  // Set before parsing, so it stays true even when the text turns out to be malformed.
  fromFile = true;
  // Only the members the record reads are built; the key map keeps the text.
  auto document = ParseForRecord<CFConfigData>(bytes);
  if (!document) return document.error();
  // A failure here can leave some members already filled in, and the key map is not loaded.
  if (error err = DecodeRecord(document->value, *this)) return err;
  // A file without the key leaves a fresh record at 0, which is treated like version 2. Returning
  // here also skips the key map, so its errors surface for version 3 only.
  if (ConfigVersion != kCFConfigVersion) {
    // Another form of the file: nothing of it is taken.
    CFConfigData empty;
    empty.fromFile = true;
    *this = std::move(empty);
    return nullptr;
  }
  return raw.ReadFile(bytes, std::move(*document));
}

void CFConfigData::AdjustKeyMapAfterWholeSave() {
  // The record keeps nullopt while the key map gets an empty array, so a later save made from the
  // map writes [] for this key.
  if (!PluginRepos) SetKey(raw.Map(), "PluginRepos", platform::json::Value::Array());
}

}  // namespace wi::sdk::ostrix::configuration::core_config
