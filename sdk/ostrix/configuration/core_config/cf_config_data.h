#pragma once
// The Cloud Foundry configuration record (file form version 3).

#include <optional>
#include <string>
#include <vector>

#include "sdk/ostrix/configuration/key_map.h"
#include "sdk/ostrix/configuration/persistor.h"
#include "sdk/ostrix/configuration/record_codec.h"
#include "sdk/ostrix/models/model_fields.h"

namespace wi::sdk::ostrix::configuration::core_config {

inline constexpr int kCFConfigVersion = 3;

class CFConfigData final : public DataInterface {
 public:
  int ConfigVersion = 0;
  std::string Target;
  std::string APIVersion;
  std::string AuthorizationEndpoint;
  std::string LoggregatorEndpoint;
  std::string DopplerEndpoint;
  std::string UaaEndpoint;
  std::string RoutingAPIEndpoint;
  std::string AccessToken;
  std::string RefreshToken;
  std::string UAAOAuthClient;
  std::string UAAOAuthClientSecret;
  std::string SSHOAuthClient;
  models::OrganizationFields OrganizationFields;
  models::SpaceFields SpaceFields;
  bool SSLDisabled = false;
  unsigned AsyncTimeout = 0;
  std::string Trace;
  std::string ColorEnabled;
  std::string Locale;
  std::optional<std::vector<models::PluginRepo>> PluginRepos;
  std::string MinCLIVersion;
  std::string MinRecommendedCLIVersion;

  KeyMap raw;
  bool fromFile = false;

  // Sets ConfigVersion to 3, then writes the 23 members in order, then the
  // file's keys this record does not know.
  Result<std::string> Marshal() override;
  // A file of another version reads as an all-empty record.
  error Unmarshal(const std::string& bytes) override;

  void PrepareWholeSave() {}
  void AdjustKeyMapAfterWholeSave();
};

}  // namespace wi::sdk::ostrix::configuration::core_config

namespace wi::sdk::ostrix::configuration {
template <>
struct RecordFields<core_config::CFConfigData> {
  static constexpr std::string_view kName = "core_config.CFConfigData";
  static std::span<const FieldCodec<core_config::CFConfigData>> Fields();
};
}  // namespace wi::sdk::ostrix::configuration
