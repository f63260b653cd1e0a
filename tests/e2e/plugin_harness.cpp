/*
 * Prepares what a run of the plug-in needs, then launches it. The constructor starts the service
 * and the proxy that tunnels to its port, then fills the folder and the environment. Spec copies
 * that environment when called, so a change made through Env() reaches only specs built later,
 * while Run builds a fresh one each time.
 */
#include "tests/e2e/plugin_harness.h"

#include <cstdlib>
#include <stdexcept>

namespace wi::tests::e2e {
namespace {

std::string Base64Url(const std::string& in) {
  static const char* alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
  std::string out;
  std::size_t i = 0;
  for (; i + 2 < in.size(); i += 3) {
    // Without the casts, a byte above 127 would sign-extend where char is signed and spoil the
    // bits of its neighbours.
    const unsigned v = (static_cast<unsigned char>(in[i]) << 16) | (static_cast<unsigned char>(in[i + 1]) << 8) |
                       static_cast<unsigned char>(in[i + 2]);
    for (int shift : {18, 12, 6, 0}) out += alphabet[(v >> shift) & 63];
  }
  // One leftover byte gives two characters and two give three, without padding, as a JWT part
  // requires: "M" becomes "TQ", "Ma" becomes "TWE".
  if (i + 1 == in.size()) {
    const unsigned v = static_cast<unsigned char>(in[i]) << 16;
    out += alphabet[(v >> 18) & 63];
    out += alphabet[(v >> 12) & 63];
  } else if (i + 2 == in.size()) {
    const unsigned v = (static_cast<unsigned char>(in[i]) << 16) | (static_cast<unsigned char>(in[i + 1]) << 8);
    for (int shift : {18, 12, 6}) out += alphabet[(v >> shift) & 63];
  }
  return out;
}

}  // namespace

std::string MakeJwt(const std::string& payload_json) {
  return Base64Url(R"({"alg":"none","typ":"JWT"})") + "." + Base64Url(payload_json) + ".c2ln";
}

std::string LoggedInHostConfig() {
  const std::string token =
      MakeJwt(std::string(R"({"email":")") + kUserEmail + R"(","iam_id":"IBMid-1","account":{"bss":"acc-guid"}})");
  return std::string("{\n") +                             //
         "  \"CloudType\": \"public\",\n" +               //
         "  \"Region\": \"us-south\",\n" +                //
         "  \"IAMToken\": \"Bearer " + token + "\",\n" +  //
         "  \"Account\": {\"GUID\": \"acc-guid\", \"Name\": \"Demo Account\", \"Owner\": \"owner-1\"},\n" +
         "  \"SSLDisabled\": true\n" +  //
         "}";
}

PluginHarness::PluginHarness() {
  // The port is passed on only once the service has started, and a failed start throws, so no test
  // goes on with half a harness.
  if (error err = service_.Start()) throw std::runtime_error("test service: " + err->Error());
  proxy_ = std::make_unique<support::ConnectProxy>(service_.Port());
  if (error err = proxy_->Start()) throw std::runtime_error("proxy: " + err->Error());
  folder_.MakeFolder("home");
  WriteHostConfig(LoggedInHostConfig());
  env_ = {
      {"HOME", (folder_ / "home").string()},
      {"RUZIRUZIDARE_CONFIG_HOME", (folder_ / "config").string()},
      {"HTTPS_PROXY", proxy_->URL()},
      {"WCLOUD_TOKEN", kToken},
      {"WCLOUD_TENANT", kTenant},
      {"WCLOUD_REGION", "test"},
      {"RUZIRUZIDARE_CLI", "ruziruzidare"},
      {"LANG", "C"},
  };
}

void PluginHarness::WriteHostConfig(const std::string& json) { folder_.Write("config/config.json", json); }

support::RunSpec PluginHarness::Spec(const std::vector<std::string>& args) const {
  support::RunSpec spec;
  spec.program = support::BuiltExecutable();
  spec.args = args;
  for (const auto& [name, value] : env_) spec.env.push_back(name + "=" + value);
  return spec;
}

support::RunResult PluginHarness::Run(const std::vector<std::string>& args) const {
  return support::RunProgram(Spec(args));
}

// The constructor leaves this route out, so a test whose command reads the tenant calls this
// before the run.
void PluginHarness::RouteTenant() { service_.Route("GET", kTenantPath, support::Reply::Json(200, kTenantReply)); }

}  // namespace wi::tests::e2e
