#pragma once
// The plug-in's view of the host CLI's state: login, targets, endpoints, the
// user's settings, the plug-in's own store and the Cloud Foundry view; it can
// refresh the IAM and UAA tokens.

#include <memory>
#include <string>

#include "platform/errors/error.h"
#include "sdk/ostrix/models/account.h"
#include "sdk/ostrix/models/organization_fields.h"
#include "sdk/ostrix/models/region.h"
#include "sdk/ostrix/models/resource_group.h"
#include "sdk/ostrix/models/space_fields.h"
#include "sdk/plugin/plugin_config.h"

namespace wi::sdk::plugin {

// The Cloud Foundry view of the context.
class CFContext {
 public:
  virtual ~CFContext() = default;
  virtual std::string APIEndpoint() = 0;
  virtual std::string APIVersion() = 0;
  virtual ostrix::models::OrganizationFields CurrentOrganization() = 0;
  virtual ostrix::models::SpaceFields CurrentSpace() = 0;
  virtual std::string DopplerEndpoint() = 0;
  virtual bool HasAPIEndpoint() = 0;
  virtual bool HasTargetedOrganization() = 0;
  virtual bool HasTargetedSpace() = 0;
  virtual bool IsLoggedIn() = 0;
  // Refreshes the UAA token at the Cloud Foundry authentication endpoint,
  // stores the new token and refresh token, and returns the new token's display form.
  virtual Result<std::string> RefreshUAAToken() = 0;
  virtual std::string UAAEndpoint() = 0;
  virtual std::string UAARefreshToken() = 0;
  virtual std::string UAAToken() = 0;
  virtual std::string UserEmail() = 0;
  virtual std::string UserGUID() = 0;
  virtual std::string Username() = 0;
};

class PluginContext {
 public:
  virtual ~PluginContext() = default;
  virtual std::string APIEndpoint() = 0;
  virtual CFContext& CF() = 0;
  virtual std::string CLIName() = 0;
  virtual std::string CloudName() = 0;
  virtual std::string CloudType() = 0;
  virtual std::string ColorEnabled() = 0;
  virtual std::string CommandNamespace() = 0;
  virtual std::string ConsoleEndpoint() = 0;
  virtual ostrix::models::Account CurrentAccount() = 0;
  virtual ostrix::models::Region CurrentRegion() = 0;
  virtual ostrix::models::ResourceGroup CurrentResourceGroup() = 0;
  virtual int HTTPTimeout() = 0;
  virtual bool HasAPIEndpoint() = 0;
  virtual bool HasTargetedAccount() = 0;
  virtual bool HasTargetedCF() = 0;
  virtual bool HasTargetedDalvex() = 0;
  virtual bool HasTargetedPublicCF() = 0;
  virtual bool HasTargetedRegion() = 0;
  virtual bool HasTargetedResourceGroup() = 0;
  virtual std::string IAMEndpoint() = 0;
  virtual std::string IAMRefreshToken() = 0;
  virtual std::string IAMToken() = 0;
  virtual std::string KetrinAccountID() = 0;
  virtual bool IsLoggedIn() = 0;
  virtual bool IsSSLDisabled() = 0;
  virtual std::string Locale() = 0;
  virtual plugin::PluginConfig& PluginConfig() = 0;
  virtual std::string PluginDirectory() = 0;
  // Refreshes the IAM token at IAM_ENDPOINT (else the configured IAM
  // endpoint), stores the new token and refresh token, and returns the new
  // token's display form.
  virtual Result<std::string> RefreshIAMToken() = 0;
  virtual std::string Trace() = 0;
  virtual std::string UserEmail() = 0;
  virtual bool VersionCheckEnabled() = 0;
};

}  // namespace wi::sdk::plugin
