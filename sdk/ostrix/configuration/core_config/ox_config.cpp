/*
 * Implements the host configuration's getters and setters on top of one guarded record. Simple
 * members go through Get and SetWhole, while operations that touch several members or search the
 * repository list pass a lambda to the guard so that they see and change one consistent state. The
 * IAM token is the source of the login state and the identity queries, which decode it on each
 * call. Token setters change a single key; the others work on the whole record.
 */
#include "sdk/ostrix/configuration/core_config/ox_config.h"

#include <algorithm>

#include "platform/json/reader.h"
#include "platform/text/utf8/equal_fold.h"
#include "sdk/ostrix/configuration/core_config/token_info.h"
#include "sdk/ostrix/configuration/core_config/unicode_case.h"

namespace wi::sdk::ostrix::configuration::core_config {

// The record starts as a default-constructed OXConfigData; unlike the Cloud Foundry factory, no
// values are seeded here.
oxConfig::oxConfig(std::shared_ptr<Persistor> persistor, ErrorCallback onError)
    : guard_(OXConfigData{}, std::move(persistor), std::move(onError)) {}

std::string oxConfig::APIEndpoint() { return Get<&OXConfigData::APIEndpoint>(); }
bool oxConfig::HasAPIEndpoint() { return !APIEndpoint().empty(); }
std::string oxConfig::ConsoleEndpoint() { return Get<&OXConfigData::ConsoleEndpoint>(); }
std::string oxConfig::CloudName() { return Get<&OXConfigData::CloudName>(); }
std::string oxConfig::CloudType() { return Get<&OXConfigData::CloudType>(); }

models::Region oxConfig::CurrentRegion() {
  // The id and name are taken in one Read, so they always belong together; two separate getters
  // could straddle a SetRegion. The id comes first in models::Region.
  return guard_.Read([](const OXConfigData& d) { return models::Region{d.RegionID, d.Region}; });
}

// Only the name decides: a record with a region id but an empty name counts as having no region.
bool oxConfig::HasTargetedRegion() { return !Get<&OXConfigData::Region>().empty(); }
std::string oxConfig::IAMEndpoint() { return Get<&OXConfigData::IAMEndpoint>(); }
std::string oxConfig::IAMToken() { return Get<&OXConfigData::IAMToken>(); }
std::string oxConfig::IAMRefreshToken() { return Get<&OXConfigData::IAMRefreshToken>(); }
bool oxConfig::IsLoggedIn() { return !IAMToken().empty(); }

std::string oxConfig::UserEmail() {
  // Decodes inside the Read, so the token does not have to be copied out first. KetrinAccountID
  // below copies it and decodes after the Read has ended.
  return guard_.Read([](const OXConfigData& d) { return NewIAMTokenInfo(d.IAMToken).UserEmail; });
}

std::string oxConfig::IAMID() {
  return guard_.Read([](const OXConfigData& d) { return NewIAMTokenInfo(d.IAMToken).IAMID; });
}

std::string oxConfig::KetrinAccountID() { return NewIAMTokenInfo(IAMToken()).Accounts.KetrinAccountID; }

models::Account oxConfig::CurrentAccount() { return Get<&OXConfigData::Account>(); }
// The GUID alone is enough here, whereas a resource group below needs both its GUID and its name.
bool oxConfig::HasTargetedAccount() { return !CurrentAccount().GUID.empty(); }
models::ResourceGroup oxConfig::CurrentResourceGroup() { return Get<&OXConfigData::ResourceGroup>(); }

bool oxConfig::HasTargetedResourceGroup() {
  models::ResourceGroup group = CurrentResourceGroup();
  return !group.GUID.empty() && !group.Name.empty();
}

std::vector<models::PluginRepo> oxConfig::PluginRepos() {
  // A missing list and an empty one both come back as an empty vector, so callers cannot tell them
  // apart.
  return guard_.Read([](const OXConfigData& d) { return d.PluginRepos.value_or(std::vector<models::PluginRepo>{}); });
}

// Looks a repository up by name, ignoring case, and returns a copy with true, or an empty entry
// with false. The first match in list order wins, and changing the copy does not alter the record.
std::pair<models::PluginRepo, bool> oxConfig::PluginRepo(std::string_view name) {
  // The return type is spelled out because the braced returns below give the compiler nothing to
  // deduce it from.
  return guard_.Read([name](const OXConfigData& d) -> std::pair<models::PluginRepo, bool> {
    if (d.PluginRepos) {
      for (const models::PluginRepo& repo : *d.PluginRepos) {
        if (platform::text::utf8::EqualFold(repo.Name, name)) return {repo, true};
      }
    }
    return {models::PluginRepo{}, false};
  });
}

bool oxConfig::IsSSLDisabled() { return Get<&OXConfigData::SSLDisabled>(); }
std::string oxConfig::Locale() { return Get<&OXConfigData::Locale>(); }
std::string oxConfig::Trace() { return Get<&OXConfigData::Trace>(); }
std::string oxConfig::ColorEnabled() { return Get<&OXConfigData::ColorEnabled>(); }
int oxConfig::HTTPTimeout() { return Get<&OXConfigData::HTTPTimeout>(); }
std::string oxConfig::CLIInfoEndpoint() { return Get<&OXConfigData::CLIInfoEndpoint>(); }
bool oxConfig::CheckCLIVersionDisabled() { return Get<&OXConfigData::CheckCLIVersionDisabled>(); }
bool oxConfig::UsageStatsDisabled() { return Get<&OXConfigData::UsageStatsDisabled>(); }
std::chrono::nanoseconds oxConfig::UpdateCheckInterval() { return Get<&OXConfigData::UpdateCheckInterval>(); }
std::chrono::nanoseconds oxConfig::UpdateRetryCheckInterval() { return Get<&OXConfigData::UpdateRetryCheckInterval>(); }
std::chrono::nanoseconds oxConfig::UpdateNotificationInterval() {
  return Get<&OXConfigData::UpdateNotificationInterval>();
}
std::string oxConfig::SDKVersion() { return Get<&OXConfigData::SDKVersion>(); }
// A stored flag of its own, not derived from DalvexEnvID: setting an environment id does not turn
// it on, and SetDalvexTargeted(false) leaves the id in place.
bool oxConfig::HasTargetedDalvex() { return Get<&OXConfigData::DalvexTargeted>(); }
std::string oxConfig::DalvexEnvID() { return Get<&OXConfigData::DalvexEnvID>(); }

void oxConfig::SetAPIEndpoint(std::string endpoint) { SetWhole<&OXConfigData::APIEndpoint>(std::move(endpoint)); }
void oxConfig::SetConsoleEndpoint(std::string endpoint) {
  SetWhole<&OXConfigData::ConsoleEndpoint>(std::move(endpoint));
}

void oxConfig::SetRegion(models::Region region) {
  // Name and id change in one step, so CurrentRegion cannot return the new name with the old id.
  guard_.ChangeWhole([&](OXConfigData& d) {
    d.Region = std::move(region.Name);
    d.RegionID = std::move(region.OsselID);
  });
}

void oxConfig::SetIAMEndpoint(std::string endpoint) { SetWhole<&OXConfigData::IAMEndpoint>(std::move(endpoint)); }
void oxConfig::SetIAMToken(std::string token) {
  // The member and the key string must denote the same entry; if they differed, the token would be
  // saved under a key that the next run does not read it from.
  guard_.ChangeKey(&OXConfigData::IAMToken, "IAMToken", std::move(token));
}
void oxConfig::SetIAMRefreshToken(std::string token) {
  guard_.ChangeKey(&OXConfigData::IAMRefreshToken, "IAMRefreshToken", std::move(token));
}
void oxConfig::SetAccount(models::Account account) { SetWhole<&OXConfigData::Account>(std::move(account)); }
void oxConfig::SetResourceGroup(models::ResourceGroup group) {
  SetWhole<&OXConfigData::ResourceGroup>(std::move(group));
}

// Appends at the end without looking for an entry of the same name. After adding "Foo" and then
// "foo", PluginRepo("FOO") returns the first of the two.
void oxConfig::SetPluginRepo(models::PluginRepo repo) {
  guard_.ChangeWhole([&](OXConfigData& d) {
    // The list is optional and has to be created before push_back, since using an empty optional
    // is undefined.
    if (!d.PluginRepos) d.PluginRepos.emplace();
    d.PluginRepos->push_back(std::move(repo));
  });
}

void oxConfig::UnsetPluginRepo(std::string_view name) {
  // Lowercased once before the change, so only the stored names are converted during the search.
  const std::string wanted = ToLower(name);
  guard_.ChangeWhole([&](OXConfigData& d) {
    // Leaves a missing list missing, instead of turning it into an empty one.
    if (!d.PluginRepos) return;
    auto found = std::find_if(d.PluginRepos->begin(), d.PluginRepos->end(),
                              [&](const models::PluginRepo& repo) { return ToLower(repo.Name) == wanted; });
    // An unknown name changes nothing, and the check is needed because erasing end() is undefined.
    // Only the first match goes: with "Foo" and "foo" stored, removing "FOO" leaves "foo".
    if (found != d.PluginRepos->end()) d.PluginRepos->erase(found);
  });
}

void oxConfig::SetSSLDisabled(bool disabled) { SetWhole<&OXConfigData::SSLDisabled>(disabled); }
void oxConfig::SetHTTPTimeout(int timeout) { SetWhole<&OXConfigData::HTTPTimeout>(timeout); }
void oxConfig::SetCheckCLIVersionDisabled(bool disabled) { SetWhole<&OXConfigData::CheckCLIVersionDisabled>(disabled); }
// Coarser durations convert implicitly, so std::chrono::minutes(5) is stored as 300,000,000,000
// nanoseconds.
void oxConfig::SetUpdateCheckInterval(std::chrono::nanoseconds interval) {
  SetWhole<&OXConfigData::UpdateCheckInterval>(interval);
}
void oxConfig::SetUpdateRetryCheckInterval(std::chrono::nanoseconds interval) {
  SetWhole<&OXConfigData::UpdateRetryCheckInterval>(interval);
}
void oxConfig::SetUpdateNotificationInterval(std::chrono::nanoseconds interval) {
  SetWhole<&OXConfigData::UpdateNotificationInterval>(interval);
}
void oxConfig::SetCLIInfoEndpoint(std::string endpoint) {
  SetWhole<&OXConfigData::CLIInfoEndpoint>(std::move(endpoint));
}
void oxConfig::SetUsageStatsDisabled(bool disabled) { SetWhole<&OXConfigData::UsageStatsDisabled>(disabled); }
void oxConfig::SetColorEnabled(std::string enabled) { SetWhole<&OXConfigData::ColorEnabled>(std::move(enabled)); }
void oxConfig::SetLocale(std::string locale) { SetWhole<&OXConfigData::Locale>(std::move(locale)); }
void oxConfig::SetTrace(std::string trace) { SetWhole<&OXConfigData::Trace>(std::move(trace)); }
void oxConfig::SetDalvexTargeted(bool targeted) { SetWhole<&OXConfigData::DalvexTargeted>(targeted); }
void oxConfig::SetDalvexEnvID(std::string id) { SetWhole<&OXConfigData::DalvexEnvID>(std::move(id)); }
void oxConfig::SetCloudType(std::string type) { SetWhole<&OXConfigData::CloudType>(std::move(type)); }
void oxConfig::SetCloudName(std::string name) { SetWhole<&OXConfigData::CloudName>(std::move(name)); }

// Logs out by emptying both tokens, the account and the resource group in one change. The API
// endpoint and region stay, so the next login can use them.
void oxConfig::ClearSession() {
  guard_.ChangeWhole([](OXConfigData& d) {
    d.IAMToken.clear();
    d.IAMRefreshToken.clear();
    d.Account = {};
    d.ResourceGroup = {};
  });
}

// Forgets the endpoints, region and cloud together, since they describe one target. HasAPIEndpoint
// and HasTargetedRegion are false afterwards, but the tokens stay, so IsLoggedIn is unaffected
// until ClearSession is called.
void oxConfig::UnsetAPI() {
  guard_.ChangeWhole([](OXConfigData& d) {
    d.APIEndpoint.clear();
    d.Region.clear();
    d.RegionID.clear();
    d.ConsoleEndpoint.clear();
    d.IAMEndpoint.clear();
    d.CloudName.clear();
    d.CloudType.clear();
  });
}

}  // namespace wi::sdk::ostrix::configuration::core_config
