#pragma once
// The one implementation of PluginContext over the host-configuration
// repository, and its Cloud Foundry view.

#include <memory>
#include <string>
#include <string_view>

#include "sdk/ostrix/configuration/core_config/read_writer.h"
#include "sdk/ostrix/env.h"
#include "sdk/plugin/plugin_context.h"

namespace wi::sdk::plugin {

using ostrix::configuration::core_config::ReadWriter;

// The repository's Cloud Foundry configuration with the UAA token refresh.
class cfConfigWrapper final : public CFContext {
 public:
  explicit cfConfigWrapper(std::shared_ptr<ostrix::configuration::core_config::CFConfig> config);

  std::string APIEndpoint() override;
  std::string APIVersion() override;
  ostrix::models::OrganizationFields CurrentOrganization() override;
  ostrix::models::SpaceFields CurrentSpace() override;
  std::string DopplerEndpoint() override;
  bool HasAPIEndpoint() override;
  bool HasTargetedOrganization() override;
  bool HasTargetedSpace() override;
  bool IsLoggedIn() override;
  Result<std::string> RefreshUAAToken() override;
  std::string UAAEndpoint() override;
  std::string UAARefreshToken() override;
  std::string UAAToken() override;
  std::string UserEmail() override;
  std::string UserGUID() override;
  std::string Username() override;

  // The whole Cloud Foundry configuration behind the view.
  ostrix::configuration::core_config::CFConfig& CFConfig() { return *CFConfig_; }

 private:
  std::shared_ptr<ostrix::configuration::core_config::CFConfig> CFConfig_;
};

class pluginContext final : public PluginContext {
 public:
  pluginContext(std::shared_ptr<ostrix::configuration::core_config::ReadWriter> repository, std::string plugin_path);

  std::string APIEndpoint() override;
  CFContext& CF() override;
  std::string CLIName() override;
  std::string CloudName() override;
  std::string CloudType() override;
  std::string ColorEnabled() override;
  std::string CommandNamespace() override;
  std::string ConsoleEndpoint() override;
  ostrix::models::Account CurrentAccount() override;
  ostrix::models::Region CurrentRegion() override;
  ostrix::models::ResourceGroup CurrentResourceGroup() override;
  int HTTPTimeout() override;
  bool HasAPIEndpoint() override;
  bool HasTargetedAccount() override;
  bool HasTargetedCF() override;
  bool HasTargetedDalvex() override;
  bool HasTargetedPublicCF() override;
  bool HasTargetedRegion() override;
  bool HasTargetedResourceGroup() override;
  std::string IAMEndpoint() override;
  std::string IAMRefreshToken() override;
  std::string IAMToken() override;
  std::string KetrinAccountID() override;
  bool IsLoggedIn() override;
  bool IsSSLDisabled() override;
  std::string Locale() override;
  plugin::PluginConfig& PluginConfig() override;
  std::string PluginDirectory() override;
  Result<std::string> RefreshIAMToken() override;
  std::string Trace() override;
  std::string UserEmail() override;
  bool VersionCheckEnabled() override;

  // The whole repository behind the context (its setters among it).
  ostrix::configuration::core_config::ReadWriter& Repository() { return *ReadWriter_; }

 private:
  std::shared_ptr<ostrix::configuration::core_config::ReadWriter> ReadWriter_;
  cfConfigWrapper cfConfig_;
  std::shared_ptr<plugin::PluginConfig> pluginConfig_;
  std::string pluginPath_;
};

// A context over the repository for the plug-in whose folder is plugin_path;
// reads no file.
std::shared_ptr<pluginContext> createPluginContext(std::string plugin_path, std::shared_ptr<ReadWriter> repository);

// 1, -1 or 0 as the first version text is greater than, smaller than or equal
// to the second: dot-separated parts compared as integers, a missing or
// unreadable part counting as 0, an out-of-range one as the nearest bound.
int compareVersion(std::string_view first, std::string_view second);

// The setting's value when it has one, else the configuration value.
std::string envOrConfig(const ostrix::Env& env, std::string config_value);

}  // namespace wi::sdk::plugin
