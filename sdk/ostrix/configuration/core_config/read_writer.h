/*
 * This interface lets callers read and change the configuration without depending on the classes
 * that store it. It has no state or code of its own, so loading, locking and saving are up to the
 * implementation. Most operations have a counterpart with the same signature in oxConfig; the ones
 * about Cloud Foundry don't.
 */
#pragma once
// The host CLI's configuration as one object over the host record and the
// Cloud Foundry record.

#include <chrono>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "sdk/ostrix/configuration/core_config/cf_config_interface.h"
#include "sdk/ostrix/models/account.h"
#include "sdk/ostrix/models/plugin_repo.h"
#include "sdk/ostrix/models/region.h"
#include "sdk/ostrix/models/resource_group.h"

namespace wi::sdk::ostrix::configuration::core_config {

// All operations are pure virtual, so adding one here breaks each concrete implementation until it
// defines it. oxConfig doesn't derive from this class, so the compiler doesn't check that the two
// lists agree. The getters aren't const, which leaves room for an implementation that loads its
// data on first use.
class ReadWriter {
 public:
  // Needed because an implementation may be deleted through a pointer to this base class.
  virtual ~ReadWriter() = default;
  virtual std::string APIEndpoint() = 0;
  // The return type is qualified because inside the class the plain name CFConfig means this
  // method, not the type. The shared pointer keeps the returned object alive for as long as the
  // caller holds it.
  virtual std::shared_ptr<core_config::CFConfig> CFConfig() = 0;
  virtual std::string DalvexEnvID() = 0;
  virtual std::string CLIInfoEndpoint() = 0;
  virtual bool CheckCLIVersionDisabled() = 0;
  virtual void ClearSession() = 0;
  virtual std::string CloudName() = 0;
  virtual std::string CloudType() = 0;
  virtual std::string ColorEnabled() = 0;
  virtual std::string ConsoleEndpoint() = 0;
  virtual models::Account CurrentAccount() = 0;
  virtual models::Region CurrentRegion() = 0;
  virtual models::ResourceGroup CurrentResourceGroup() = 0;
  virtual int HTTPTimeout() = 0;
  virtual bool HasAPIEndpoint() = 0;
  virtual bool HasTargetedAccount() = 0;
  virtual bool HasTargetedCF() = 0;
  virtual bool HasTargetedDalvex() = 0;
  virtual bool HasTargetedPublicCF() = 0;
  virtual bool HasTargetedRegion() = 0;
  virtual bool HasTargetedResourceGroup() = 0;
  virtual std::string IAMEndpoint() = 0;
  virtual std::string IAMID() = 0;
  virtual std::string IAMRefreshToken() = 0;
  virtual std::string IAMToken() = 0;
  virtual std::string KetrinAccountID() = 0;
  virtual bool IsLoggedIn() = 0;
  virtual bool IsSSLDisabled() = 0;
  virtual std::string Locale() = 0;
  // Check the second value before using the first; an empty field in the repository doesn't by
  // itself prove that the name is missing.
  virtual std::pair<models::PluginRepo, bool> PluginRepo(std::string_view name) = 0;
  virtual std::vector<models::PluginRepo> PluginRepos() = 0;
  virtual std::string SDKVersion() = 0;
  // Text and models are taken by value, so an implementation can move them into its record and a
  // caller can give up a temporary without a copy.
  virtual void SetAPIEndpoint(std::string endpoint) = 0;
  virtual void SetAccount(models::Account account) = 0;
  virtual void SetDalvexEnvID(std::string id) = 0;
  virtual void SetDalvexTargeted(bool targeted) = 0;
  virtual void SetCLIInfoEndpoint(std::string endpoint) = 0;
  virtual void SetCheckCLIVersionDisabled(bool disabled) = 0;
  virtual void SetCloudName(std::string name) = 0;
  virtual void SetCloudType(std::string type) = 0;
  virtual void SetColorEnabled(std::string enabled) = 0;
  virtual void SetConsoleEndpoint(std::string endpoint) = 0;
  virtual void SetHTTPTimeout(int timeout) = 0;
  virtual void SetIAMEndpoint(std::string endpoint) = 0;
  virtual void SetIAMRefreshToken(std::string token) = 0;
  virtual void SetIAMToken(std::string token) = 0;
  virtual void SetLocale(std::string locale) = 0;
  virtual void SetPluginRepo(models::PluginRepo repo) = 0;
  virtual void SetRegion(models::Region region) = 0;
  virtual void SetResourceGroup(models::ResourceGroup group) = 0;
  virtual void SetSSLDisabled(bool disabled) = 0;
  virtual void SetTrace(std::string trace) = 0;
  // The unit is part of the type, so a caller may pass std::chrono::hours(1) and it converts to
  // 3600000000000 nanoseconds without loss.
  virtual void SetUpdateCheckInterval(std::chrono::nanoseconds interval) = 0;
  virtual void SetUpdateNotificationInterval(std::chrono::nanoseconds interval) = 0;
  virtual void SetUpdateRetryCheckInterval(std::chrono::nanoseconds interval) = 0;
  virtual void SetUsageStatsDisabled(bool disabled) = 0;
  virtual std::string Trace() = 0;
  virtual void UnsetAPI() = 0;
  virtual void UnsetPluginRepo(std::string_view name) = 0;
  virtual std::chrono::nanoseconds UpdateCheckInterval() = 0;
  virtual std::chrono::nanoseconds UpdateNotificationInterval() = 0;
  virtual std::chrono::nanoseconds UpdateRetryCheckInterval() = 0;
  virtual bool UsageStatsDisabled() = 0;
  virtual std::string UserEmail() = 0;
};

// The same 64 operations; a ReadWriter is used as a Repository unchanged.
using Repository = ReadWriter;

}  // namespace wi::sdk::ostrix::configuration::core_config
