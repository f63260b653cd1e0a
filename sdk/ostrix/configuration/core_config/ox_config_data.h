#pragma once
// The host configuration record: the host CLI's "config.json" in memory.

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "sdk/ostrix/configuration/key_map.h"
#include "sdk/ostrix/configuration/persistor.h"
#include "sdk/ostrix/configuration/record_codec.h"
#include "sdk/ostrix/models/model_fields.h"

namespace wi::sdk::ostrix::configuration::core_config {

class OXConfigData final : public DataInterface {
 public:
  std::string APIEndpoint;
  std::string ConsoleEndpoint;
  std::string CloudType;
  std::string CloudName;
  std::string Region;
  std::string RegionID;
  std::string IAMEndpoint;
  std::string IAMToken;
  std::string IAMRefreshToken;
  models::Account Account;
  models::ResourceGroup ResourceGroup;
  bool DalvexTargeted = false;
  std::string DalvexEnvID;
  std::optional<std::vector<models::PluginRepo>> PluginRepos;
  bool SSLDisabled = false;
  std::string Locale;
  std::string Trace;
  std::string ColorEnabled;
  int HTTPTimeout = 0;
  std::string CLIInfoEndpoint;
  bool CheckCLIVersionDisabled = false;
  bool UsageStatsDisabled = false;
  std::string SDKVersion;
  std::chrono::nanoseconds UpdateCheckInterval{};
  std::chrono::nanoseconds UpdateRetryCheckInterval{};
  std::chrono::nanoseconds UpdateNotificationInterval{};

  // The whole file, every key; not a member of the file.
  KeyMap raw;
  // Whether Unmarshal has run, i.e. the content came from the file.
  bool fromFile = false;

  // The 26 members in order, then the file's keys this record does not know.
  Result<std::string> Marshal() override;
  error Unmarshal(const std::string& bytes) override;

  // Called by a whole-record save before it writes.
  void PrepareWholeSave();
  // The key map as a whole-record save leaves it.
  void AdjustKeyMapAfterWholeSave();
};

}  // namespace wi::sdk::ostrix::configuration::core_config

namespace wi::sdk::ostrix::configuration {
template <>
struct RecordFields<core_config::OXConfigData> {
  static constexpr std::string_view kName = "core_config.OXConfigData";
  static std::span<const FieldCodec<core_config::OXConfigData>> Fields();
};
}  // namespace wi::sdk::ostrix::configuration
