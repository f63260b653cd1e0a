/*
 * Typed access to the host configuration goes through one guard, which owns the record, its
 * persistor and the error callback. The first operation loads the file, whether it reads or
 * changes. A plain getter copies one field out under the shared lock, while a plain setter changes
 * the record and saves it before returning. The object can be used from several threads, because
 * the lock is taken inside the guard.
 */
#pragma once
// The guard of the host configuration record and its operations.

#include <chrono>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "sdk/ostrix/configuration/core_config/ox_config_data.h"
#include "sdk/ostrix/configuration/core_config/record_guard.h"
#include "sdk/ostrix/models/account.h"
#include "sdk/ostrix/models/plugin_repo.h"
#include "sdk/ostrix/models/region.h"
#include "sdk/ostrix/models/resource_group.h"

namespace wi::sdk::ostrix::configuration::core_config {

class oxConfig {
 public:
  // A guard over a record at its defaults, not loaded yet.
  oxConfig(std::shared_ptr<Persistor> persistor, ErrorCallback onError);

  std::string APIEndpoint();
  bool HasAPIEndpoint();
  std::string ConsoleEndpoint();
  std::string CloudName();
  std::string CloudType();
  models::Region CurrentRegion();
  bool HasTargetedRegion();
  std::string IAMEndpoint();
  std::string IAMToken();
  std::string IAMRefreshToken();
  // A non-empty token is enough here: with "not a token" stored this is true, while UserEmail
  // gives an empty string.
  bool IsLoggedIn();
  std::string UserEmail();
  std::string IAMID();
  std::string KetrinAccountID();
  models::Account CurrentAccount();
  bool HasTargetedAccount();
  models::ResourceGroup CurrentResourceGroup();
  bool HasTargetedResourceGroup();
  std::vector<models::PluginRepo> PluginRepos();
  // The second value tells whether the name was found; without a match the first is a default
  // PluginRepo.
  std::pair<models::PluginRepo, bool> PluginRepo(std::string_view name);
  bool IsSSLDisabled();
  std::string Locale();
  std::string Trace();
  std::string ColorEnabled();
  int HTTPTimeout();
  std::string CLIInfoEndpoint();
  bool CheckCLIVersionDisabled();
  bool UsageStatsDisabled();
  std::chrono::nanoseconds UpdateCheckInterval();
  std::chrono::nanoseconds UpdateRetryCheckInterval();
  std::chrono::nanoseconds UpdateNotificationInterval();
  std::string SDKVersion();
  bool HasTargetedDalvex();
  std::string DalvexEnvID();

  void SetAPIEndpoint(std::string endpoint);
  void SetConsoleEndpoint(std::string endpoint);
  void SetRegion(models::Region region);
  void SetIAMEndpoint(std::string endpoint);
  void SetIAMToken(std::string token);
  void SetIAMRefreshToken(std::string token);
  void SetAccount(models::Account account);
  void SetResourceGroup(models::ResourceGroup group);
  void SetPluginRepo(models::PluginRepo repo);
  void UnsetPluginRepo(std::string_view name);
  void SetSSLDisabled(bool disabled);
  void SetHTTPTimeout(int timeout);
  void SetCheckCLIVersionDisabled(bool disabled);
  void SetUpdateCheckInterval(std::chrono::nanoseconds interval);
  void SetUpdateRetryCheckInterval(std::chrono::nanoseconds interval);
  void SetUpdateNotificationInterval(std::chrono::nanoseconds interval);
  void SetCLIInfoEndpoint(std::string endpoint);
  void SetUsageStatsDisabled(bool disabled);
  void SetColorEnabled(std::string enabled);
  void SetLocale(std::string locale);
  void SetTrace(std::string trace);
  void SetDalvexTargeted(bool targeted);
  void SetDalvexEnvID(std::string id);
  void SetCloudType(std::string type);
  void SetCloudName(std::string name);
  void ClearSession();
  void UnsetAPI();

 private:
  // Both the lambda and Read return by value, so the caller gets a copy made under the lock and no
  // reference into the record outlives it.
  template <auto Member>
  auto Get() {
    return guard_.Read([](const OXConfigData& d) { return d.*Member; });
  }
  // The lambda may capture value by reference and move from it, because ChangeWhole runs it
  // exactly once before returning.
  template <auto Member, class V>
  void SetWhole(V value) {
    guard_.ChangeWhole([&](OXConfigData& d) { d.*Member = std::move(value); });
  }

  // The guard can't be copied or moved, so neither can oxConfig. Its lock isn't recursive: a
  // function passed to the guard must not call another method of this object.
  RecordGuard<OXConfigData> guard_;
};

}  // namespace wi::sdk::ostrix::configuration::core_config
