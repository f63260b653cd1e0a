#pragma once
// Runs the built plug-in executable as the host CLI would: a temporary
// configuration folder holding a host configuration, an exact environment, and
// the local HTTPS test service reached through the CONNECT proxy named by
// HTTPS_PROXY, all on loopback.

#include <map>
#include <string>
#include <vector>

#include "tests/support/config_folder.h"
#include "tests/support/connect_proxy.h"
#include "tests/support/process_runner.h"
#include "tests/support/test_service.h"

namespace wi::tests::e2e {

// A JWT whose payload carries the given claims JSON; the signature is a dummy.
std::string MakeJwt(const std::string& payload_json);

// The host configuration of a user logged in to the public cloud, targeting
// the account "Demo Account" and region us-south, with SSL checks disabled.
std::string LoggedInHostConfig();

class PluginHarness {
 public:
  PluginHarness();
  PluginHarness(const PluginHarness&) = delete;
  PluginHarness& operator=(const PluginHarness&) = delete;

  support::TestService& Service() { return service_; }
  support::ConnectProxy& Proxy() { return *proxy_; }
  support::ConfigFolder& Folder() { return folder_; }

  // Replaces the host configuration file's content.
  void WriteHostConfig(const std::string& json);

  // The environment of the next runs; starts with the configuration folder,
  // HTTPS_PROXY, WCLOUD_TOKEN, WCLOUD_TENANT, WCLOUD_REGION and RUZIRUZIDARE_CLI.
  std::map<std::string, std::string>& Env() { return env_; }

  // A run of the plug-in with the arguments after the program name, in the environment of Env().
  support::RunSpec Spec(const std::vector<std::string>& args) const;
  // Runs Spec(args).
  support::RunResult Run(const std::vector<std::string>& args) const;

  // Registers the tenant read that finds the cloud instance "ci-1" in the test region.
  void RouteTenant();

 private:
  support::ConfigFolder folder_;
  support::TestService service_;
  std::unique_ptr<support::ConnectProxy> proxy_;
  std::map<std::string, std::string> env_;
};

inline constexpr const char* kTenant = "tenant-1";
inline constexpr const char* kToken = "tok-123";
inline constexpr const char* kCloudInstance = "ci-1";
inline constexpr const char* kUserEmail = "user@example.com";
// The tenant read's path and its request line, and the end of the progress
// line of a logged-in user.
inline const std::string kTenantPath = "/wcloud/v1/tenants/tenant-1";
inline const std::string kProgress = " under account Demo Account as user user@example.com...\n";
inline const std::string kTenantRead = "GET " + kTenantPath;
// The tenant read's reply: the tenant with its one cloud instance.
inline const std::string kTenantReply = std::string(R"({"tenantID":")") + kTenant +
                                        R"(","cloudInstances":[{"cloudInstanceID":")" + kCloudInstance +
                                        R"(","region":"WDC-VORN"}]})";

}  // namespace wi::tests::e2e
