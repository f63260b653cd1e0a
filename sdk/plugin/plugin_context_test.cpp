/*
 * Tests the version comparison on its own and the plug-in context over real configuration files in
 * a test folder. Each fixture test writes the host file, the Cloud Foundry file or both, then
 * calls Context(), which builds the repository and context on first use. Refresh tests also start
 * a small HTTP server on loopback that records what it receives and gives a set answer. They then
 * check the request, the returned token and what the context or the files hold afterwards.
 */
#include <gtest/gtest.h>
#include <httplib.h>

#include <mutex>
#include <thread>

#include "platform/json/reader.h"
#include "platform/os/testing/temp_dir.h"
#include "sdk/ostrix/configuration/core_config/repository.h"
#include "sdk/plugin/plugin_context_impl.h"
#include "tests/support/config_folder.h"

namespace wi::sdk::plugin {
namespace {

using ostrix::configuration::core_config::NewCoreConfigFromPath;
using tests::support::ConfigFolder;

// The host file and the Cloud Foundry file of one test, and a context over them.
class ContextTest : public ::testing::Test {
 protected:
  // Clears the variables that would override the values in the test files. The proxy names go too,
  // since a client that honours them could send the loopback requests elsewhere.
  void SetUp() override {
    for (const char* name :
         {"RUZIRUZIDARE_TRACE", "OSTRIX_TRACE", "ZIVADAZURODE_RERUV", "OSTRIX_COLOR", "RUZIRUZIDARE_CLI", "OSTRIX_CLI",
          "RUZIRUZIDARE_PLUGIN_NAMESPACE", "OSTRIX_PLUGIN_NAMESPACE", "IAM_ENDPOINT", "HTTPS_PROXY", "https_proxy",
          "HTTP_PROXY", "http_proxy", "NO_PROXY", "no_proxy", "ALL_PROXY", "all_proxy"}) {
      env_.Unset(name);
    }
  }
  void WriteHost(std::string_view json) { folder_.Write("config.json", json); }
  void WriteCF(std::string_view json) { folder_.Write(".cf/config.json", json); }
  // Built on the first call, so a test can write its files beforehand, and then reused. A test
  // that needs a context over rewritten files resets context_ first.
  pluginContext& Context() {
    if (!context_) {
      // Errors the repository reports through this callback are collected, so that a test can
      // assert there were none.
      auto repository =
          NewCoreConfigFromPath((folder_ / ".cf/config.json").string(), (folder_ / "config.json").string(),
                                [this](const error& err) { errors_.push_back(err->Error()); });
      context_ = createPluginContext((folder_ / "plugins/demo").string(), repository);
    }
    return *context_;
  }
  // A missing file is parsed as the text null, and a file that does not parse gives a default
  // value, so a broken file shows up as a failed expectation on its keys.
  platform::json::Value HostFile() const {
    return platform::json::Parse(folder_.Read("config.json").value_or("null")).value_or(platform::json::Value());
  }
  // An absent key gives "<missing>", which keeps it distinct from a key stored with an empty text.
  std::string HostKey(std::string_view key) const {
    auto file = HostFile();
    const auto* value = file.Find(key);
    return value ? std::string(value->Text()) : "<missing>";
  }

  platform::os::testing::ScopedEnv env_;
  ConfigFolder folder_;
  std::shared_ptr<pluginContext> context_;
  std::vector<std::string> errors_;
};

TEST(CompareVersion, PartsAsIntegers) {
  struct Case {
    const char* a;
    const char* b;
    int want;
  };
  // The less obvious rows: "0.x" and " 1" hold a character that is no digit, so that part reads as
  // 0; "1..2" has an empty middle part, also 0; the twenty nines pass 2^63 at the nineteenth digit
  // and become the largest int64, equal to the other side.
  const Case cases[] = {
      {"0.2.0", "0.1.1", 1},
      {"0.1.1", "0.1.1", 0},
      {"0.1.0", "0.1.1", -1},
      {"0.0.9", "0.1.1", -1},
      {"", "0.1.1", -1},
      {"0.1.1.0", "0.1.1", 0},
      {"0.1.10", "0.1.1", 1},
      {"0.1", "0.1.0", 0},
      {"0.x", "0.0", 0},
      {" 1", "0", 0},
      {"-1", "0", -1},
      {"+2", "1", 1},
      {"99999999999999999999", "9223372036854775807", 0},
      {"-99999999999999999999", "-9223372036854775808", 0},
      {"1..2", "1.0.2", 0},
  };
  for (const auto& c : cases) EXPECT_EQ(compareVersion(c.a, c.b), c.want) << c.a << " vs " << c.b;
}

// Both records hold an endpoint, so the answer shows which one was chosen. The switch lies at
// 0.1.1 inclusive, and "0.1.10" proves that parts are compared as numbers.
TEST_F(ContextTest, APIEndpointFollowsTheHostSDKVersion) {
  struct Case {
    const char* sdk_version;
    bool host;
  };
  const Case cases[] = {{"0.2.0", true},  {"0.1.1", true},  {"0.1.1.0", true}, {"0.1.10", true},
                        {"0.1.0", false}, {"0.0.9", false}, {"", false}};
  for (const auto& c : cases) {
    // Without this the second round would still use the context built over the first round's
    // files.
    context_.reset();
    WriteHost(std::string(R"({"APIEndpoint":"https://host.api","SDKVersion":")") + c.sdk_version + R"("})");
    WriteCF(R"({"ConfigVersion":3,"Target":"https://cf.api","APIVersion":"2.1"})");
    EXPECT_EQ(Context().APIEndpoint(), c.host ? "https://host.api" : "https://cf.api") << c.sdk_version;
  }
  // The Cloud Foundry record now has no target. Version 0.1.0 selects that record, so the host's
  // own endpoint must not be reported.
  context_.reset();
  WriteHost(R"({"APIEndpoint":"https://host.api","SDKVersion":"0.1.0"})");
  WriteCF(R"({"ConfigVersion":3})");
  EXPECT_FALSE(Context().HasAPIEndpoint()) << "an old host record's own endpoint does not count";
  EXPECT_TRUE(errors_.empty());
}

TEST_F(ContextTest, SettingsFromTheEnvironmentOrTheHostRecord) {
  WriteHost(R"({"Trace":"host-trace","ColorEnabled":"false","CheckCLIVersionDisabled":true,"Locale":"de_DE",)"
            R"("HTTPTimeout":30,"SSLDisabled":true,"CloudType":"public"})");
  EXPECT_EQ(Context().Trace(), "host-trace");
  EXPECT_EQ(Context().ColorEnabled(), "false");
  // The empty first variable must not hide the second one. The context already exists at this
  // point, so the new answers also show that the environment is read on each call.
  env_.Set("RUZIRUZIDARE_TRACE", "");
  env_.Set("OSTRIX_TRACE", "true");
  env_.Set("OSTRIX_COLOR", "true");
  EXPECT_EQ(Context().Trace(), "true");
  EXPECT_EQ(Context().ColorEnabled(), "true");
  // These two have no configuration value behind them and stay empty until a variable is set.
  EXPECT_EQ(Context().CLIName(), "");
  EXPECT_EQ(Context().CommandNamespace(), "");
  env_.Set("OSTRIX_CLI", "rz");
  env_.Set("RUZIRUZIDARE_PLUGIN_NAMESPACE", "wi");
  EXPECT_EQ(Context().CLIName(), "rz");
  EXPECT_EQ(Context().CommandNamespace(), "wi");
  // The record holds the negative setting, CheckCLIVersionDisabled, so true there means false
  // here.
  EXPECT_FALSE(Context().VersionCheckEnabled());
  EXPECT_EQ(Context().Locale(), "de_DE");
  EXPECT_EQ(Context().HTTPTimeout(), 30);
  EXPECT_TRUE(Context().IsSSLDisabled());
  EXPECT_EQ(Context().CloudType(), "public");
}

TEST_F(ContextTest, PluginFolderAndStore) {
  WriteHost("{}");
  EXPECT_EQ(Context().PluginDirectory(), (folder_ / "plugins/demo").string());
  EXPECT_FALSE(folder_.Exists("plugins/demo/config.json")) << "making the context reads and writes nothing";
  // The first Set creates the plug-in's config.json; a null error means success.
  ASSERT_EQ(Context().PluginConfig().Set("k", platform::json::Value::String("v")), nullptr);
  EXPECT_NE(folder_.Read("plugins/demo/config.json").value_or("").find("\"k\""), std::string::npos);
}

// The host has a token and the Cloud Foundry record an empty one, so the two login answers must
// differ.
TEST_F(ContextTest, TheCloudFoundryViewAnswersFromItsRecordAlone) {
  WriteHost(R"({"IAMToken":"bearer x"})");
  WriteCF(R"({"ConfigVersion":3,"Target":"https://cf.api","APIVersion":"2","AccessToken":""})");
  EXPECT_TRUE(Context().IsLoggedIn());
  EXPECT_FALSE(Context().CF().IsLoggedIn());
  EXPECT_TRUE(Context().CF().HasAPIEndpoint());
  EXPECT_EQ(Context().CF().APIEndpoint(), "https://cf.api");
}

// A plain-HTTP token service on loopback: the refreshes use the platform's
// default client, which trusts only the system's certificates.
class PlainTokenService {
 public:
  PlainTokenService() {
    // The pattern takes a POST to any path, so a request to a wrong path is recorded and fails the
    // path check with the actual path shown. The handler runs on a server thread, hence the lock
    // around the records and the reply.
    server_.Post(R"(/.*)", [this](const httplib::Request& request, httplib::Response& response) {
      std::lock_guard lock(mutex_);
      paths_.push_back(request.path);
      bodies_.push_back(request.body);
      authorizations_.push_back(request.get_header_value("Authorization"));
      response.status = status_;
      response.set_content(reply_, "application/json");
    });
    server_.set_keep_alive_max_count(1);  // no idle connection to wait for when stopping
    // Binding comes before the thread starts, so the free port picked by the system is known to
    // URL() at once. The constructor then waits until the server runs, so a test can send its
    // request straight away.
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  // stop() makes the listening call return, which lets join() finish. Destroying a thread that is
  // still joinable would end the process.
  ~PlainTokenService() {
    server_.stop();
    thread_.join();
  }
  void Answer(int status, std::string reply) {
    std::lock_guard lock(mutex_);
    status_ = status;
    reply_ = std::move(reply);
  }
  std::string URL() const { return "http://127.0.0.1:" + std::to_string(port_); }
  // This and the two getters below return copies made under the lock, so a test can inspect them
  // while the server is still running.
  std::vector<std::string> paths() const {
    std::lock_guard lock(mutex_);
    return paths_;
  }
  std::vector<std::string> bodies() const {
    std::lock_guard lock(mutex_);
    return bodies_;
  }
  std::vector<std::string> authorizations() const {
    std::lock_guard lock(mutex_);
    return authorizations_;
  }

 private:
  httplib::Server server_;
  int port_ = 0;
  std::thread thread_;
  mutable std::mutex mutex_;
  int status_ = 200;
  std::string reply_;
  std::vector<std::string> paths_, bodies_, authorizations_;
};

// SetUp has cleared IAM_ENDPOINT and the record has no endpoint, so neither source provides one
// even though a refresh token exists.
TEST_F(ContextTest, RefreshIAMTokenWithoutAnyEndpointFails) {
  WriteHost(R"({"IAMToken":"old","IAMRefreshToken":"old-rt"})");
  auto token = Context().RefreshIAMToken();
  ASSERT_FALSE(token);
  EXPECT_EQ(token.error()->Error(), "IAM endpoint is not set");
}

TEST_F(ContextTest, RefreshIAMTokenStoresTheDisplayFormAndTheNewRefreshToken) {
  PlainTokenService service;
  service.Answer(200, R"({"access_token":"new-at","refresh_token":"new-rt","token_type":"Bearer"})");
  WriteHost(R"({"IAMEndpoint":")" + service.URL() + R"(","IAMToken":"old","IAMRefreshToken":"old-rt","Extra":1})");
  auto token = Context().RefreshIAMToken();
  ASSERT_TRUE(token) << token.error()->Error();
  EXPECT_EQ(*token, "Bearer new-at");
  EXPECT_EQ(service.paths(), (std::vector<std::string>{"/identity/token"}));
  // The refresh token sent is the one stored before the call.
  EXPECT_EQ(service.bodies(),
            (std::vector<std::string>{"grant_type=refresh_token&refresh_token=old-rt&response_type=cloud_iam"}));
  EXPECT_EQ(service.authorizations()[0].rfind("Basic ", 0), 0u);
  // The new pair is checked through the context and again in the file, to show that it was written
  // out and not just kept in memory.
  EXPECT_EQ(Context().IAMToken(), "Bearer new-at");
  EXPECT_EQ(Context().IAMRefreshToken(), "new-rt");
  EXPECT_EQ(HostKey("IAMToken"), "Bearer new-at");
  EXPECT_EQ(HostKey("IAMRefreshToken"), "new-rt");
  EXPECT_NE(HostFile().Find("Extra"), nullptr) << "keys the record does not know survive";
  EXPECT_TRUE(errors_.empty());
}

// The record points to another port than the service, so a request that arrives proves the
// variable won. Its trailing slash stays, which gives the double slash in the path. An empty token
// type leaves the bare access token, "a", with no leading space.
TEST_F(ContextTest, IAMEndpointVariableWinsAndIsJoinedWithoutCleaning) {
  PlainTokenService service;
  service.Answer(200, R"({"access_token":"a","refresh_token":"r","token_type":""})");
  WriteHost(R"({"IAMEndpoint":"http://127.0.0.1:1","IAMRefreshToken":"rt"})");
  env_.Set("IAM_ENDPOINT", service.URL() + "/");
  auto token = Context().RefreshIAMToken();
  ASSERT_TRUE(token) << token.error()->Error();
  EXPECT_EQ(*token, "a");
  EXPECT_EQ(service.paths(), (std::vector<std::string>{"//identity/token"}));
}

// The service's message reaches the caller, and both stored tokens must be unchanged in the file.
TEST_F(ContextTest, AFailedIAMRefreshChangesNothing) {
  PlainTokenService service;
  service.Answer(400, R"({"errorCode":"OXZUV0407E","errorMessage":"expired"})");
  WriteHost(R"({"IAMEndpoint":")" + service.URL() + R"(","IAMToken":"old","IAMRefreshToken":"old-rt"})");
  auto token = Context().RefreshIAMToken();
  ASSERT_FALSE(token);
  EXPECT_EQ(token.error()->Error(), "Invalid token: expired");
  EXPECT_EQ(HostKey("IAMToken"), "old");
  EXPECT_EQ(HostKey("IAMRefreshToken"), "old-rt");
}

// A target without an API version does not count as an API endpoint, so the refresh stops before
// any request.
TEST_F(ContextTest, RefreshUAATokenNeedsATargetedCloudFoundry) {
  WriteHost("{}");
  WriteCF(R"({"ConfigVersion":3,"Target":"https://cf.api"})");
  auto token = Context().CF().RefreshUAAToken();
  ASSERT_FALSE(token);
  EXPECT_EQ(token.error()->Error(), "CloudFoundry API endpoint is not set");
}

// The target and the authorization endpoint differ, and the request has to arrive at the latter.
// Afterwards both new tokens must be in the view and in the Cloud Foundry file.
TEST_F(ContextTest, RefreshUAATokenAtTheAuthenticationEndpoint) {
  PlainTokenService service;
  service.Answer(200, R"({"access_token":"u-at","refresh_token":"u-rt","token_type":"bearer"})");
  WriteHost("{}");
  WriteCF(R"({"ConfigVersion":3,"Target":"https://cf.api","APIVersion":"2","AuthorizationEndpoint":")" + service.URL() +
          R"(","RefreshToken":"old-u-rt","AccessToken":"old"})");
  auto token = Context().CF().RefreshUAAToken();
  ASSERT_TRUE(token) << token.error()->Error();
  EXPECT_EQ(*token, "bearer u-at");
  EXPECT_EQ(service.paths(), (std::vector<std::string>{"/oauth/token"}));
  EXPECT_EQ(service.bodies(), (std::vector<std::string>{"grant_type=refresh_token&refresh_token=old-u-rt&scope="}));
  EXPECT_EQ(service.authorizations(), (std::vector<std::string>{"Basic Y2Y6"}));
  EXPECT_EQ(Context().CF().UAAToken(), "bearer u-at");
  EXPECT_EQ(Context().CF().UAARefreshToken(), "u-rt");
  auto file = platform::json::Parse(folder_.Read(".cf/config.json").value_or("null"));
  ASSERT_TRUE(file);
  EXPECT_EQ(file->Find("AccessToken")->Text(), "bearer u-at");
  EXPECT_EQ(file->Find("RefreshToken")->Text(), "u-rt");
}

}  // namespace
}  // namespace wi::sdk::plugin
