/*
 * Joins two guarded records, the host's and Cloud Foundry's, into one configuration object. Most
 * calls pass straight to the host guard, while the session, the API target and the settings kept
 * in both records (locale, colour, trace, SSL) are changed in both. Login holds when either record
 * says so, and the e-mail comes from Cloud Foundry only when the host has none. The view returned
 * by CFConfig works on the same two guards as the repository, so a change made through one shows
 * in the other. The factories at the end build the guards first and then the repository over them.
 */
#include "sdk/ostrix/configuration/core_config/repository.h"

#include "sdk/ostrix/configuration/config_helpers/config_helpers.h"
#include "sdk/ostrix/configuration/core_config/cf_config.h"
#include "sdk/ostrix/configuration/core_config/ox_config.h"
#include "sdk/ostrix/configuration/disk_persistor.h"

namespace wi::sdk::ostrix::configuration::core_config {
namespace {

// Operations that a view passes to one of its guards unchanged.
#define WI_PASS(Ret, Name, Target) \
  Ret Name() override { return Target->Name(); }
// The preprocessor splits arguments at commas, so a type such as std::pair<A, B> cannot be given
// to these macros and its operation is written out by hand.
#define WI_PASS_ARG(Name, Type, Target) \
  void Name(Type value) override { Target->Name(std::move(value)); }

// The Cloud Foundry view: the Cloud Foundry guard, and the host guard for UnsetAPI.
class cfConfigWrapper final : public CFConfig {
 public:
  cfConfigWrapper(std::shared_ptr<cfConfig> cf, std::shared_ptr<oxConfig> ox) : cf_(std::move(cf)), ox(std::move(ox)) {}

  // WI_PASS also serves operations that return void, since a void function may return the result
  // of a void call.
  WI_PASS(std::string, APIEndpoint, cf_)
  WI_PASS(std::string, APIVersion, cf_)
  WI_PASS(std::string, AuthenticationEndpoint, cf_)
  WI_PASS(void, ClearSession, cf_)
  WI_PASS(models::OrganizationFields, CurrentOrganization, cf_)
  WI_PASS(models::SpaceFields, CurrentSpace, cf_)
  WI_PASS(std::string, DopplerEndpoint, cf_)
  WI_PASS(bool, HasAPIEndpoint, cf_)
  WI_PASS(bool, HasTargetedOrganization, cf_)
  WI_PASS(bool, HasTargetedSpace, cf_)
  WI_PASS(bool, IsLoggedIn, cf_)
  WI_PASS(std::string, LoggregatorEndpoint, cf_)
  WI_PASS(std::string, MinCFCLIVersion, cf_)
  WI_PASS(std::string, MinRecommendedCFCLIVersion, cf_)
  WI_PASS(std::string, RoutingAPIEndpoint, cf_)
  WI_PASS(std::string, SSHOAuthClient, cf_)
  WI_PASS_ARG(SetAPIEndpoint, std::string, cf_)
  WI_PASS_ARG(SetAPIVersion, std::string, cf_)
  WI_PASS_ARG(SetAuthenticationEndpoint, std::string, cf_)
  WI_PASS_ARG(SetDopplerEndpoint, std::string, cf_)
  WI_PASS_ARG(SetLoggregatorEndpoint, std::string, cf_)
  WI_PASS_ARG(SetMinCFCLIVersion, std::string, cf_)
  WI_PASS_ARG(SetMinRecommendedCFCLIVersion, std::string, cf_)
  WI_PASS_ARG(SetOrganization, models::OrganizationFields, cf_)
  WI_PASS_ARG(SetRoutingAPIEndpoint, std::string, cf_)
  WI_PASS_ARG(SetSSHOAuthClient, std::string, cf_)
  WI_PASS_ARG(SetSpace, models::SpaceFields, cf_)
  WI_PASS_ARG(SetUAAEndpoint, std::string, cf_)
  WI_PASS_ARG(SetUAARefreshToken, std::string, cf_)
  WI_PASS_ARG(SetUAAToken, std::string, cf_)
  WI_PASS(std::string, UAAEndpoint, cf_)
  WI_PASS(std::string, UAARefreshToken, cf_)
  WI_PASS(std::string, UAAToken, cf_)
  WI_PASS(std::string, UserEmail, cf_)
  WI_PASS(std::string, UserGUID, cf_)
  WI_PASS(std::string, Username, cf_)

  // Clearing the API through this view clears the host record's Dalvex target too.
  void UnsetAPI() override {
    // Only the two Dalvex fields of the host record are reset here. The host's own API endpoint
    // stays until the repository's UnsetAPI is called.
    cf_->UnsetAPI();
    ox->SetDalvexEnvID("");
    ox->SetDalvexTargeted(false);
  }

 private:
  // Both guards are shared with the repository that made this view, so a caller may keep the view
  // after letting go of the repository.
  std::shared_ptr<cfConfig> cf_;
  std::shared_ptr<oxConfig> ox;
};

// Where both records have an operation of the same name, such as APIEndpoint or HasAPIEndpoint, a
// plain pass here gives the host's answer. Callers who want the Cloud Foundry answer ask the view
// from CFConfig().
class repository final : public ReadWriter {
 public:
  repository(std::shared_ptr<oxConfig> ox, std::shared_ptr<cfConfig> cf)
      : ox_(std::move(ox)), cf_(std::move(cf)), cfConfig_(std::make_shared<cfConfigWrapper>(cf_, ox_)) {}

  // Inside this class the method CFConfig hides the interface of the same name, which is why its
  // return type is spelled core_config::CFConfig.
  WI_PASS(std::string, APIEndpoint, ox_)
  std::shared_ptr<core_config::CFConfig> CFConfig() override { return cfConfig_; }
  WI_PASS(std::string, DalvexEnvID, ox_)
  WI_PASS(std::string, CLIInfoEndpoint, ox_)
  WI_PASS(bool, CheckCLIVersionDisabled, ox_)

  void ClearSession() override {
    // Both sessions have to go: IsLoggedIn is true if either record is logged in, so clearing one
    // alone could leave the user logged in.
    ox_->ClearSession();
    cf_->ClearSession();
  }

  WI_PASS(std::string, CloudName, ox_)
  WI_PASS(std::string, CloudType, ox_)
  WI_PASS(std::string, ColorEnabled, ox_)
  WI_PASS(std::string, ConsoleEndpoint, ox_)
  WI_PASS(models::Account, CurrentAccount, ox_)
  WI_PASS(models::Region, CurrentRegion, ox_)
  WI_PASS(models::ResourceGroup, CurrentResourceGroup, ox_)
  WI_PASS(int, HTTPTimeout, ox_)
  WI_PASS(bool, HasAPIEndpoint, ox_)
  WI_PASS(bool, HasTargetedAccount, ox_)

  bool HasTargetedCF() override { return cf_->HasAPIEndpoint(); }
  // The host's Dalvex flag counts only while Cloud Foundry has an API endpoint. With the flag set
  // but no endpoint, this and HasTargetedPublicCF are both false.
  bool HasTargetedDalvex() override { return HasTargetedCF() && ox_->HasTargetedDalvex(); }
  // With an endpoint present, the flag alone decides between the two kinds, so they are not both
  // true for the same state.
  bool HasTargetedPublicCF() override { return HasTargetedCF() && !ox_->HasTargetedDalvex(); }

  WI_PASS(bool, HasTargetedRegion, ox_)
  WI_PASS(bool, HasTargetedResourceGroup, ox_)
  WI_PASS(std::string, IAMEndpoint, ox_)
  WI_PASS(std::string, IAMID, ox_)
  WI_PASS(std::string, IAMRefreshToken, ox_)
  WI_PASS(std::string, IAMToken, ox_)
  WI_PASS(std::string, KetrinAccountID, ox_)

  bool IsLoggedIn() override { return ox_->IsLoggedIn() || cf_->IsLoggedIn(); }

  WI_PASS(bool, IsSSLDisabled, ox_)
  WI_PASS(std::string, Locale, ox_)
  std::pair<models::PluginRepo, bool> PluginRepo(std::string_view name) override { return ox_->PluginRepo(name); }
  WI_PASS(std::vector<models::PluginRepo>, PluginRepos, ox_)
  WI_PASS(std::string, SDKVersion, ox_)
  WI_PASS_ARG(SetAPIEndpoint, std::string, ox_)
  WI_PASS_ARG(SetAccount, models::Account, ox_)
  WI_PASS_ARG(SetDalvexEnvID, std::string, ox_)
  WI_PASS_ARG(SetDalvexTargeted, bool, ox_)
  WI_PASS_ARG(SetCLIInfoEndpoint, std::string, ox_)
  WI_PASS_ARG(SetCheckCLIVersionDisabled, bool, ox_)
  WI_PASS_ARG(SetCloudName, std::string, ox_)
  WI_PASS_ARG(SetCloudType, std::string, ox_)

  void SetColorEnabled(std::string enabled) override {
    // The first call gets a copy and the second takes the string itself. Moving in the first call
    // would leave the Cloud Foundry record with a moved-from value. SetLocale and SetTrace follow
    // the same order.
    ox_->SetColorEnabled(enabled);
    cf_->SetColorEnabled(std::move(enabled));
  }

  WI_PASS_ARG(SetConsoleEndpoint, std::string, ox_)
  WI_PASS_ARG(SetHTTPTimeout, int, ox_)
  WI_PASS_ARG(SetIAMEndpoint, std::string, ox_)
  WI_PASS_ARG(SetIAMRefreshToken, std::string, ox_)
  WI_PASS_ARG(SetIAMToken, std::string, ox_)

  void SetLocale(std::string locale) override {
    ox_->SetLocale(locale);
    cf_->SetLocale(std::move(locale));
  }

  WI_PASS_ARG(SetPluginRepo, models::PluginRepo, ox_)
  WI_PASS_ARG(SetRegion, models::Region, ox_)
  WI_PASS_ARG(SetResourceGroup, models::ResourceGroup, ox_)

  void SetSSLDisabled(bool disabled) override {
    // IsSSLDisabled reads the host record alone, so the second write is there for the Cloud
    // Foundry record's own sake.
    ox_->SetSSLDisabled(disabled);
    cf_->SetSSLDisabled(disabled);
  }

  void SetTrace(std::string trace) override {
    ox_->SetTrace(trace);
    cf_->SetTrace(std::move(trace));
  }

  WI_PASS_ARG(SetUpdateCheckInterval, std::chrono::nanoseconds, ox_)
  WI_PASS_ARG(SetUpdateNotificationInterval, std::chrono::nanoseconds, ox_)
  WI_PASS_ARG(SetUpdateRetryCheckInterval, std::chrono::nanoseconds, ox_)
  WI_PASS_ARG(SetUsageStatsDisabled, bool, ox_)
  WI_PASS(std::string, Trace, ox_)

  void UnsetAPI() override {
    // The host's UnsetAPI is followed by explicit resets of the Dalvex fields, so that
    // HasTargetedDalvex cannot keep answering from an old target.
    ox_->UnsetAPI();
    ox_->SetDalvexTargeted(false);
    ox_->SetDalvexEnvID("");
    // Going through the view clears the Cloud Foundry target and sets the same two Dalvex values
    // once more.
    cfConfig_->UnsetAPI();
  }

  void UnsetPluginRepo(std::string_view name) override { ox_->UnsetPluginRepo(name); }
  WI_PASS(std::chrono::nanoseconds, UpdateCheckInterval, ox_)
  WI_PASS(std::chrono::nanoseconds, UpdateNotificationInterval, ox_)
  WI_PASS(std::chrono::nanoseconds, UpdateRetryCheckInterval, ox_)
  WI_PASS(bool, UsageStatsDisabled, ox_)

  std::string UserEmail() override {
    // An empty string means that the host has no e-mail to offer. The Cloud Foundry record is not
    // consulted when the host has one.
    std::string email = ox_->UserEmail();
    if (!email.empty()) return email;
    return cf_->UserEmail();
  }

 private:
  // The order of these fields matters: members are initialised as declared, and cfConfig_ is built
  // from ox_ and cf_, which must hold their pointers by then.
  std::shared_ptr<oxConfig> ox_;
  std::shared_ptr<cfConfig> cf_;
  std::shared_ptr<cfConfigWrapper> cfConfig_;
};

#undef WI_PASS
#undef WI_PASS_ARG

}  // namespace

std::shared_ptr<ReadWriter> NewCoreConfigFromPersistor(std::shared_ptr<Persistor> cfPersistor,
                                                       std::shared_ptr<Persistor> oxPersistor,
                                                       ErrorCallback errHandler) {
  // The handler is copied here and moved on the next line, so errors from both records reach the
  // same callback.
  auto ox = std::make_shared<oxConfig>(std::move(oxPersistor), errHandler);
  auto cf = createCFConfigFromPersistor(std::move(cfPersistor), std::move(errHandler));
  return std::make_shared<repository>(std::move(ox), std::move(cf));
}

std::shared_ptr<ReadWriter> NewCoreConfigFromPath(std::string cfConfigPath, std::string oxConfigPath,
                                                  ErrorCallback errHandler) {
  // Both paths are plain strings, so swapping them still compiles and makes each record read the
  // other's file. The Cloud Foundry path goes first here, although the repository constructor
  // takes the host guard first.
  return NewCoreConfigFromPersistor(std::make_shared<DiskPersistor>(std::move(cfConfigPath)),
                                    std::make_shared<DiskPersistor>(std::move(oxConfigPath)), std::move(errHandler));
}

std::shared_ptr<ReadWriter> NewCoreConfig(ErrorCallback errHandler) {
  return NewCoreConfigFromPath(config_helpers::CFConfigFilePath(), config_helpers::ConfigFilePath(),
                               std::move(errHandler));
}

}  // namespace wi::sdk::ostrix::configuration::core_config
