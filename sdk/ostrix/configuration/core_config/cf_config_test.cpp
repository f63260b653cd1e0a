/*
 * Tests the Cloud Foundry configuration end to end against real files in a temporary directory.
 * Each test optionally writes a file, builds a config over it, calls its methods and then compares
 * the returned values, the reported errors and the exact bytes on disk. Building a second config
 * over the same path stands for the next run of the program.
 */
#include "sdk/ostrix/configuration/core_config/cf_config.h"

#include <gtest/gtest.h>

#include "platform/os/testing/temp_dir.h"
#include "sdk/ostrix/configuration/disk_persistor.h"

namespace wi::sdk::ostrix::configuration::core_config {
namespace {

using platform::os::testing::ModeOf;
using platform::os::testing::ReadAll;
using platform::os::testing::TempDir;
using platform::os::testing::WriteAll;

// Compared byte for byte, so it fixes the key order, the two-space indent and the lack of a final
// newline. The quota has no guid key because an empty one is left out.
const char kDefaultCFFile[] =
    "{\n"
    "  \"ConfigVersion\": 3,\n"
    "  \"Target\": \"\",\n"
    "  \"APIVersion\": \"\",\n"
    "  \"AuthorizationEndpoint\": \"\",\n"
    "  \"LoggregatorEndpoint\": \"\",\n"
    "  \"DopplerEndpoint\": \"\",\n"
    "  \"UaaEndpoint\": \"\",\n"
    "  \"RoutingAPIEndpoint\": \"\",\n"
    "  \"AccessToken\": \"\",\n"
    "  \"RefreshToken\": \"\",\n"
    "  \"UAAOAuthClient\": \"cf\",\n"
    "  \"UAAOAuthClientSecret\": \"\",\n"
    "  \"SSHOAuthClient\": \"\",\n"
    "  \"OrganizationFields\": {\n"
    "    \"GUID\": \"\",\n"
    "    \"Name\": \"\",\n"
    "    \"QuotaDefinition\": {\n"
    "      \"name\": \"\",\n"
    "      \"memory_limit\": 0,\n"
    "      \"instance_memory_limit\": 0,\n"
    "      \"total_routes\": 0,\n"
    "      \"total_services\": 0,\n"
    "      \"non_basic_services_allowed\": false,\n"
    "      \"app_instance_limit\": 0\n"
    "    }\n"
    "  },\n"
    "  \"SpaceFields\": {\n"
    "    \"GUID\": \"\",\n"
    "    \"Name\": \"\",\n"
    "    \"AllowSSH\": false\n"
    "  },\n"
    "  \"SSLDisabled\": false,\n"
    "  \"AsyncTimeout\": 0,\n"
    "  \"Trace\": \"\",\n"
    "  \"ColorEnabled\": \"\",\n"
    "  \"Locale\": \"\",\n"
    "  \"PluginRepos\": [\n"
    "    {\n"
    "      \"Name\": \"CF-Community\",\n"
    "      \"URL\": \"https://plugins.cloudfoundry.org\"\n"
    "    }\n"
    "  ],\n"
    "  \"MinCLIVersion\": \"\",\n"
    "  \"MinRecommendedCLIVersion\": \"\"\n"
    "}";

class CFRecord : public ::testing::Test {
 protected:
  std::string path() const { return dir_.Sub(".cf/config.json"); }
  // The callback captures the fixture, so a config must not outlive the test that made it. Every
  // call gives a new guard and persistor with nothing loaded.
  std::shared_ptr<cfConfig> Make() {
    return createCFConfigFromPersistor(std::make_shared<DiskPersistor>(path()),
                                       [this](const error& err) { errors_.push_back(err->Error()); });
  }
  void WriteFile(std::string_view content) {
    // The directory has to exist before the file can be written; tests that skip WriteFile leave
    // its creation to the persistor.
    std::filesystem::create_directories(dir_.Sub(".cf"));
    WriteAll(path(), content);
  }
  TempDir dir_;
  std::vector<std::string> errors_;
};

TEST_F(CFRecord, MissingFileIsCreatedInVersion3WithTheDefaults) {
  auto config = Make();
  // This first read is what creates the file; Make alone does not load or write anything.
  EXPECT_EQ(config->APIEndpoint(), "");
  EXPECT_TRUE(errors_.empty());
  EXPECT_EQ(ReadAll(path()), kDefaultCFFile);
  EXPECT_EQ(ModeOf(path()), 0600u);
  EXPECT_EQ(ModeOf(dir_.Sub(".cf")), 0700u);
}

TEST_F(CFRecord, AnotherVersionReadsAsAnEmptyRecordAndIsLeftAlone) {
  // The second text has no version at all, so it stays at 0 and is rejected just like version 2.
  for (const char* content : {R"({"ConfigVersion": 2, "Target": "https://api.cf", "APIVersion": "2.1"})",
                              R"({"Target": "https://api.cf", "APIVersion": "2.1"})"}) {
    WriteFile(content);
    auto config = Make();
    EXPECT_EQ(config->APIEndpoint(), "");
    EXPECT_FALSE(config->HasAPIEndpoint());
    EXPECT_TRUE(errors_.empty());
    // Reading must not rewrite a file of another version, so its old content is still there byte
    // for byte.
    EXPECT_EQ(ReadAll(path()), content);
  }
}

TEST_F(CFRecord, HasAPIEndpointNeedsTargetAndVersion) {
  WriteFile(R"({"ConfigVersion": 3, "Target": "https://api.cf"})");
  auto config = Make();
  EXPECT_EQ(config->APIEndpoint(), "https://api.cf");
  EXPECT_FALSE(config->HasAPIEndpoint());
  // Adding the missing half turns the answer to true, which shows that the target read from the
  // file is still held.
  config->SetAPIVersion("3.1");
  EXPECT_TRUE(config->HasAPIEndpoint());
}

TEST_F(CFRecord, QuotaKeysSurviveATokenSaveAndAnEmptyGuidIsLeftOut) {
  WriteFile(R"({"ConfigVersion": 3, "Unknown": "kept"})");
  auto config = Make();
  models::OrganizationFields organization{"o-1", "org", {}};
  organization.QuotaDefinition.Name = "default";
  organization.QuotaDefinition.MemoryLimitInMB = 10240;
  config->SetOrganization(organization);
  std::string file = ReadAll(path());
  // The search is case-sensitive, so the GUID keys of the organization and space do not match;
  // only the quota's lowercase key would.
  EXPECT_EQ(file.find("\"guid\""), std::string::npos) << file;
  EXPECT_NE(file.find("      \"name\": \"default\",\n      \"memory_limit\": 10240,\n"), std::string::npos) << file;
  EXPECT_NE(file.find("\"Unknown\": \"kept\""), std::string::npos);
  // A token save takes the other path, ChangeKey, so the checks that follow show that the quota
  // written by the whole save is also present in what the key map writes.
  config->SetUAAToken("bearer x");
  file = ReadAll(path());
  EXPECT_NE(file.find("\"memory_limit\": 10240,"), std::string::npos) << file;
  EXPECT_NE(file.find("\"total_routes\": 0"), std::string::npos);
  EXPECT_EQ(file.find("\"guid\""), std::string::npos);
  // The line break directly after the value, with no comma, shows that the unknown key comes last
  // in the file.
  EXPECT_NE(file.find("  \"Unknown\": \"kept\"\n"), std::string::npos);
  EXPECT_NE(file.find("  \"AccessToken\": \"bearer x\",\n"), std::string::npos);
  EXPECT_TRUE(errors_.empty());
}

TEST_F(CFRecord, TokenSaveAsFirstOperationIsReadBackNextRun) {
  Make()->SetUAAToken("bearer t");
  const std::string file = ReadAll(path());
  // A key save orders the keys by their bytes: "APIVersion" precedes "AccessToken" because P
  // (0x50) is below c (0x63). A whole save would begin with ConfigVersion instead.
  EXPECT_TRUE(file.starts_with("{\n  \"APIVersion\": \"\",\n  \"AccessToken\": \"bearer t\",\n")) << file;
  EXPECT_NE(file.find("\"ConfigVersion\": 3,"), std::string::npos);
  // A new config has to read the token from disk; this works only because the key save also wrote
  // version 3.
  EXPECT_EQ(Make()->UAAToken(), "bearer t");
}

TEST_F(CFRecord, WrongTypeIsReportedAndNegativeTimeoutIsAWrongType) {
  const std::string content = R"({"ConfigVersion": 3, "AsyncTimeout": -1, "Target": "t"})";
  WriteFile(content);
  auto config = Make();
  // Target is still delivered although it stands after the bad member in the text. The timeout is
  // unsigned, so -1 does not fit it.
  EXPECT_EQ(config->APIEndpoint(), "t");
  EXPECT_EQ(errors_.size(), 1u);
  // After a failed decode the file must stay untouched, so the user's content is not replaced by a
  // partly read record.
  EXPECT_EQ(ReadAll(path()), content);
}

TEST_F(CFRecord, SessionAndApiResets) {
  WriteFile(R"({"ConfigVersion": 3, "Target": "t", "APIVersion": "v", "AccessToken": "a", "RefreshToken": "r",
               "OrganizationFields": {"GUID": "o", "Name": "n", "QuotaDefinition": {"guid": "q"}},
               "SpaceFields": {"GUID": "s", "Name": "n"}})");
  auto config = Make();
  EXPECT_TRUE(config->HasTargetedOrganization());
  EXPECT_EQ(config->CurrentOrganization().QuotaDefinition.GUID, "q");
  EXPECT_TRUE(config->HasTargetedSpace());
  config->ClearSession();
  EXPECT_FALSE(config->IsLoggedIn());
  // Compares the whole struct, so the quota with guid "q" must be gone as well, not just the
  // organization's own GUID and name.
  EXPECT_EQ(config->CurrentOrganization(), models::OrganizationFields{});
  EXPECT_FALSE(config->HasTargetedSpace());
  // ClearSession left the version "v" in place, so the API needs its own reset.
  config->UnsetAPI();
  EXPECT_EQ(config->APIVersion(), "");
}

}  // namespace
}  // namespace wi::sdk::ostrix::configuration::core_config
