/*
 * Gives a plug-in its view of the host's settings, read from a host-configuration repository, the
 * process environment and the plug-in's own config.json. Most getters ask the repository on each
 * call and keep no copy, so tokens stored by a refresh show up in the next read. A few settings
 * let an environment variable win over the stored value, and the API endpoint comes from the host
 * record or the Cloud Foundry record depending on the host's SDK version. The two token refreshes
 * share one pattern: find the endpoint, trade the stored refresh token for a new pair, then store
 * both and return the access token in display form.
 */
#include "sdk/plugin/plugin_context_impl.h"

#include <cstdint>
#include <limits>
#include <vector>

#include "platform/os/env.h"
#include "platform/os/path.h"
#include "sdk/common/rest/client.h"
#include "sdk/ostrix/authentication/iam_auth_repository.h"
#include "sdk/ostrix/authentication/uaa_repository.h"

namespace wi::sdk::plugin {
namespace {

// Yields at least one part: an empty text gives one empty part, and "1..2" gives "1", "" and "2".
// The parts are views into the caller's text and are valid only while that text lives.
std::vector<std::string_view> SplitAtDots(std::string_view text) {
  std::vector<std::string_view> parts;
  for (;;) {
    auto dot = text.find('.');
    parts.push_back(text.substr(0, dot));
    if (dot == std::string_view::npos) return parts;
    text.remove_prefix(dot + 1);
  }
}

// A signed decimal integer; anything else reads as 0, a value out of range as
// the nearest bound.
std::int64_t ReadPart(std::string_view part) {
  std::string_view digits = part;
  bool negative = false;
  if (!digits.empty() && (digits.front() == '+' || digits.front() == '-')) {
    negative = digits.front() == '-';
    digits.remove_prefix(1);
  }
  if (digits.empty()) return 0;
  // The whole part is checked before any digit counts, so "12x" reads as 0 and not as 12.
  for (char c : digits) {
    if (c < '0' || c > '9') return 0;
  }
  // 2^63, one more than the largest int64, because that is the magnitude of the smallest one.
  constexpr std::uint64_t kMaxMagnitude = static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()) + 1;
  std::uint64_t magnitude = 0;
  for (char c : digits) {
    magnitude = magnitude * 10 + static_cast<std::uint64_t>(c - '0');
    if (magnitude > kMaxMagnitude) break;
  }
  if (negative) {
    // The smallest int64 has no positive counterpart, so it is returned directly instead of being
    // made by negating a cast.
    if (magnitude >= kMaxMagnitude) return std::numeric_limits<std::int64_t>::min();
    return -static_cast<std::int64_t>(magnitude);
  }
  if (magnitude >= kMaxMagnitude) return std::numeric_limits<std::int64_t>::max();
  return static_cast<std::int64_t>(magnitude);
}

}  // namespace

int compareVersion(std::string_view first, std::string_view second) {
  const auto a = SplitAtDots(first);
  const auto b = SplitAtDots(second);
  // Runs to the longer length so that "0.1" and "0.1.0" come out equal. The first differing part
  // decides: "0.1.10" against "0.1.1" reaches 10 against 1 and returns 1, where a text comparison
  // of longer numbers could go wrong.
  for (std::size_t i = 0; i < std::max(a.size(), b.size()); ++i) {
    const std::int64_t x = i < a.size() ? ReadPart(a[i]) : 0;
    const std::int64_t y = i < b.size() ? ReadPart(b[i]) : 0;
    if (x != y) return x > y ? 1 : -1;
  }
  return 0;
}

// A variable that yields an empty text counts as not set. The caller has already read the
// configuration value by then, even when the variable wins.
std::string envOrConfig(const ostrix::Env& env, std::string config_value) {
  std::string value = env.Get();
  return value.empty() ? config_value : value;
}

// ---- cfConfigWrapper ----

cfConfigWrapper::cfConfigWrapper(std::shared_ptr<ostrix::configuration::core_config::CFConfig> config)
    : CFConfig_(std::move(config)) {}

std::string cfConfigWrapper::APIEndpoint() { return CFConfig_->APIEndpoint(); }
std::string cfConfigWrapper::APIVersion() { return CFConfig_->APIVersion(); }
ostrix::models::OrganizationFields cfConfigWrapper::CurrentOrganization() { return CFConfig_->CurrentOrganization(); }
ostrix::models::SpaceFields cfConfigWrapper::CurrentSpace() { return CFConfig_->CurrentSpace(); }
std::string cfConfigWrapper::DopplerEndpoint() { return CFConfig_->DopplerEndpoint(); }
bool cfConfigWrapper::HasAPIEndpoint() { return CFConfig_->HasAPIEndpoint(); }
bool cfConfigWrapper::HasTargetedOrganization() { return CFConfig_->HasTargetedOrganization(); }
bool cfConfigWrapper::HasTargetedSpace() { return CFConfig_->HasTargetedSpace(); }
bool cfConfigWrapper::IsLoggedIn() { return CFConfig_->IsLoggedIn(); }
std::string cfConfigWrapper::UAAEndpoint() { return CFConfig_->UAAEndpoint(); }
std::string cfConfigWrapper::UAARefreshToken() { return CFConfig_->UAARefreshToken(); }
std::string cfConfigWrapper::UAAToken() { return CFConfig_->UAAToken(); }
std::string cfConfigWrapper::UserEmail() { return CFConfig_->UserEmail(); }
std::string cfConfigWrapper::UserGUID() { return CFConfig_->UserGUID(); }
std::string cfConfigWrapper::Username() { return CFConfig_->Username(); }

// Fails before any request when no Cloud Foundry API is targeted. The request goes to the
// authentication endpoint, not to the API endpoint that the check looks at.
Result<std::string> cfConfigWrapper::RefreshUAAToken() {
  if (!CFConfig_->HasAPIEndpoint()) return platform::errors::Fail("CloudFoundry API endpoint is not set");
  auto repository =
      ostrix::authentication::NewUAARepository({CFConfig_->AuthenticationEndpoint()}, common::rest::NewClient());
  auto token = repository->RefreshToken(CFConfig_->UAARefreshToken());
  // Returning here, ahead of both setters, leaves the stored token pair as it was when the refresh
  // fails.
  if (!token) return platform::errors::Fail(token.error());
  const std::string display = token->DisplayForm();
  CFConfig_->SetUAAToken(display);
  // The next refresh sends whatever is stored here, so the new refresh token has to be kept along
  // with the access token.
  CFConfig_->SetUAARefreshToken(token->RefreshToken);
  return display;
}

// ---- pluginContext ----

pluginContext::pluginContext(std::shared_ptr<ostrix::configuration::core_config::ReadWriter> repository,
                             std::string plugin_path)
    : ReadWriter_(std::move(repository)),
      cfConfig_(ReadWriter_->CFConfig()),
      pluginConfig_(NewPluginConfig(platform::os::JoinPath({plugin_path, "config.json"}))),
      pluginPath_(std::move(plugin_path)) {}

// Host records older than SDK 0.1.1 answer from the Cloud Foundry record instead. "0.1.10" uses
// the host's endpoint; "0.1.0" and an empty version, which reads as 0, use Cloud Foundry's.
std::string pluginContext::APIEndpoint() {
  if (compareVersion(ReadWriter_->SDKVersion(), "0.1.1") >= 0) return ReadWriter_->APIEndpoint();
  return cfConfig_.APIEndpoint();
}

// The reference points into this context and must not outlive it.
CFContext& pluginContext::CF() { return cfConfig_; }
// Comes from the environment alone, with no configuration value to fall back on.
std::string pluginContext::CLIName() { return ostrix::CLINameEnv.Get(); }
std::string pluginContext::CloudName() { return ReadWriter_->CloudName(); }
std::string pluginContext::CloudType() { return ReadWriter_->CloudType(); }
std::string pluginContext::ColorEnabled() { return envOrConfig(ostrix::ColorEnv, ReadWriter_->ColorEnabled()); }
std::string pluginContext::CommandNamespace() { return ostrix::PluginNamespaceEnv.Get(); }
std::string pluginContext::ConsoleEndpoint() { return ReadWriter_->ConsoleEndpoint(); }
ostrix::models::Account pluginContext::CurrentAccount() { return ReadWriter_->CurrentAccount(); }
ostrix::models::Region pluginContext::CurrentRegion() { return ReadWriter_->CurrentRegion(); }
ostrix::models::ResourceGroup pluginContext::CurrentResourceGroup() { return ReadWriter_->CurrentResourceGroup(); }
int pluginContext::HTTPTimeout() { return ReadWriter_->HTTPTimeout(); }
// Goes through APIEndpoint() so that both follow the same version rule; an old host record's own
// endpoint does not make this true.
bool pluginContext::HasAPIEndpoint() { return !APIEndpoint().empty(); }
bool pluginContext::HasTargetedAccount() { return ReadWriter_->HasTargetedAccount(); }
bool pluginContext::HasTargetedCF() { return ReadWriter_->HasTargetedCF(); }
bool pluginContext::HasTargetedDalvex() { return ReadWriter_->HasTargetedDalvex(); }
bool pluginContext::HasTargetedPublicCF() { return ReadWriter_->HasTargetedPublicCF(); }
bool pluginContext::HasTargetedRegion() { return ReadWriter_->HasTargetedRegion(); }
bool pluginContext::HasTargetedResourceGroup() { return ReadWriter_->HasTargetedResourceGroup(); }
std::string pluginContext::IAMEndpoint() { return ReadWriter_->IAMEndpoint(); }
std::string pluginContext::IAMRefreshToken() { return ReadWriter_->IAMRefreshToken(); }
std::string pluginContext::IAMToken() { return ReadWriter_->IAMToken(); }
std::string pluginContext::KetrinAccountID() { return ReadWriter_->KetrinAccountID(); }
bool pluginContext::IsLoggedIn() { return ReadWriter_->IsLoggedIn(); }
bool pluginContext::IsSSLDisabled() { return ReadWriter_->IsSSLDisabled(); }
std::string pluginContext::Locale() { return ReadWriter_->Locale(); }
plugin::PluginConfig& pluginContext::PluginConfig() { return *pluginConfig_; }
std::string pluginContext::PluginDirectory() { return pluginPath_; }
std::string pluginContext::Trace() { return envOrConfig(ostrix::TraceEnv, ReadWriter_->Trace()); }
std::string pluginContext::UserEmail() { return ReadWriter_->UserEmail(); }
bool pluginContext::VersionCheckEnabled() { return !ReadWriter_->CheckCLIVersionDisabled(); }

// IAM_ENDPOINT is read on each call and wins over the repository's endpoint; with neither, the
// call fails before any request. A failed refresh returns before the setters, so the stored pair
// stays.
Result<std::string> pluginContext::RefreshIAMToken() {
  std::string endpoint = platform::os::Getenv("IAM_ENDPOINT");
  if (endpoint.empty()) endpoint = ReadWriter_->IAMEndpoint();
  if (endpoint.empty()) return platform::errors::Fail("IAM endpoint is not set");
  // The path is appended as plain text, so an endpoint ending in "/" gives "//identity/token".
  auto repository =
      ostrix::authentication::NewIAMAuthRepository({endpoint + "/identity/token"}, common::rest::NewClient());
  auto token = repository->RefreshToken(ReadWriter_->IAMRefreshToken());
  if (!token) return platform::errors::Fail(token.error());
  const std::string display = token->DisplayForm();
  ReadWriter_->SetIAMToken(display);
  ReadWriter_->SetIAMRefreshToken(token->RefreshToken);
  return display;
}

// Takes its arguments in the opposite order to the constructor. The constructor builds the Cloud
// Foundry view from ReadWriter_ and the config.json path from plugin_path before moving the
// latter, so it depends on the order in which the members are declared.
std::shared_ptr<pluginContext> createPluginContext(std::string plugin_path, std::shared_ptr<ReadWriter> repository) {
  return std::make_shared<pluginContext>(std::move(repository), std::move(plugin_path));
}

}  // namespace wi::sdk::plugin
