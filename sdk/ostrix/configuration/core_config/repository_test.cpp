/*
 * Runs the repository over real files in a temporary directory and checks which of the two records
 * answers or gets written. A test usually writes one or both files, makes a repository with Make,
 * and then looks at its answers or at the file contents. The fixture collects reported errors as
 * text, and GoogleTest builds a new fixture for each test, so neither files nor errors carry over.
 */
#include "sdk/ostrix/configuration/core_config/repository.h"

#include <gtest/gtest.h>

#include "platform/os/testing/temp_dir.h"

namespace wi::sdk::ostrix::configuration::core_config {
namespace {

using platform::os::testing::ReadAll;
using platform::os::testing::ScopedEnv;
using platform::os::testing::TempDir;
using platform::os::testing::WriteAll;

// Collects bits in a buffer and emits a letter for every six. Left-over bits are filled up with
// zeros and no "=" is added: "a" (97) gives 24, "Y", then its last two bits shifted left by four
// give 16, "Q", so the result is "YQ".
std::string Base64Url(std::string_view bytes) {
  static constexpr char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
  std::string out;
  unsigned buffer = 0;
  int bits = 0;
  for (unsigned char c : bytes) {
    buffer = (buffer << 8) | c;
    bits += 8;
    while (bits >= 6) {
      bits -= 6;
      out.push_back(kLetters[(buffer >> bits) & 63]);
    }
  }
  if (bits > 0) out.push_back(kLetters[(buffer << (6 - bits)) & 63]);
  return out;
}

// Only the middle part is decoded by the code under test, so the outer two are fixed filler that
// just has to supply the dots.
std::string Token(std::string_view payload) { return "bearer aGVhZGVy." + Base64Url(payload) + ".c2ln"; }

class Repo : public ::testing::Test {
 protected:
  std::string host() const { return dir_.Sub("config.json"); }
  std::string cf() const { return dir_.Sub(".cf/config.json"); }
  std::shared_ptr<ReadWriter> Make() {
    // The callback holds a pointer to the fixture, so a repository must not outlive its test.
    return NewCoreConfigFromPath(cf(), host(), [this](const error& err) { errors_.push_back(err->Error()); });
  }
  void Write(const std::string& path, std::string_view content) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    WriteAll(path, content);
  }
  TempDir dir_;
  std::vector<std::string> errors_;
};

TEST_F(Repo, MakingItReadsNothing) {
  auto repo = Make();
  EXPECT_FALSE(std::filesystem::exists(host()));
  EXPECT_FALSE(std::filesystem::exists(cf()));
}

// The login question stops at the host's answer, so the Cloud Foundry guard is not asked and no
// file may appear for it.
TEST_F(Repo, HostTokenAnswersLoginWithoutReadingTheCloudFoundryFile) {
  Write(host(), R"({"IAMToken": "bearer x"})");
  auto repo = Make();
  EXPECT_TRUE(repo->IsLoggedIn());
  EXPECT_FALSE(std::filesystem::exists(cf()));
}

TEST_F(Repo, LoginAndEmailFallBackToTheCloudFoundryToken) {
  // The host token carries an id but no e-mail, so UserEmail has to fall back while IAMID still
  // comes from the host.
  Write(host(), "{\"IAMToken\": \"" + Token(R"({"iam_id":"i"})") + "\"}");
  Write(cf(), "{\"ConfigVersion\": 3, \"AccessToken\": \"" + Token(R"({"email":"cf@x.io"})") + "\"}");
  auto repo = Make();
  EXPECT_EQ(repo->UserEmail(), "cf@x.io");
  EXPECT_EQ(repo->IAMID(), "i");
  Write(host(), "{}");
  // A fresh repository is needed to start from the rewritten host file, which now has no token at
  // all.
  auto second = Make();
  EXPECT_TRUE(second->IsLoggedIn());
  EXPECT_FALSE(second->CFConfig()->UserEmail().empty());
}

TEST_F(Repo, TargetedCloudFoundryQuestions) {
  // The first case has a target without an API version, which does not count as a targeted Cloud
  // Foundry, so even a set Dalvex flag gives false throughout.
  struct Case {
    std::string cf_file;
    bool dalvex;
    bool targeted, targeted_dalvex, targeted_public;
  } cases[] = {
      {R"({"ConfigVersion": 3, "Target": "t"})", true, false, false, false},
      {R"({"ConfigVersion": 3, "Target": "t", "APIVersion": "v"})", true, true, true, false},
      {R"({"ConfigVersion": 3, "Target": "t", "APIVersion": "v"})", false, true, false, true},
  };
  for (const auto& c : cases) {
    Write(cf(), c.cf_file);
    Write(host(), c.dalvex ? R"({"DalvexTargeted": true})" : "{}");
    auto repo = Make();
    EXPECT_EQ(repo->HasTargetedCF(), c.targeted) << c.cf_file;
    EXPECT_EQ(repo->HasTargetedDalvex(), c.targeted_dalvex) << c.cf_file;
    EXPECT_EQ(repo->HasTargetedPublicCF(), c.targeted_public) << c.cf_file;
  }
}

TEST_F(Repo, SetLocaleWritesBothFiles) {
  auto repo = Make();
  repo->SetLocale("de_DE");
  EXPECT_NE(ReadAll(host()).find("\"Locale\": \"de_DE\""), std::string::npos);
  // Neither file existed before, and the host file gains its SDK version although the test set
  // only the locale.
  EXPECT_NE(ReadAll(host()).find("\"SDKVersion\": \"0.2.0\""), std::string::npos);
  EXPECT_NE(ReadAll(cf()).find("\"Locale\": \"de_DE\""), std::string::npos);
  EXPECT_EQ(repo->Locale(), "de_DE");
}

TEST_F(Repo, UnsetAPIThroughTheCloudFoundryViewClearsTheHostsDalvexTarget) {
  Write(host(), R"({"DalvexTargeted": true, "DalvexEnvID": "env", "APIEndpoint": "https://api"})");
  Write(cf(), R"({"ConfigVersion": 3, "Target": "t", "APIVersion": "v", "AccessToken": "a"})");
  auto repo = Make();
  auto view = repo->CFConfig();
  view->UnsetAPI();
  // The view was fetched before the change and CFConfig() is asked again below, so both routes
  // must show the cleared endpoint.
  EXPECT_EQ(view->APIEndpoint(), "");
  EXPECT_EQ(repo->DalvexEnvID(), "");
  EXPECT_FALSE(repo->CFConfig()->HasAPIEndpoint());
  EXPECT_EQ(repo->APIEndpoint(), "https://api") << "the host endpoint stays";
  view->ClearSession();
  EXPECT_FALSE(view->IsLoggedIn());
  repo->UnsetAPI();
  EXPECT_EQ(repo->APIEndpoint(), "");
}

TEST_F(Repo, SwappedPathsMakeEachRecordReadTheOtherFile) {
  Write(host(), R"({"ConfigVersion": 3, "Target": "cf-target", "APIVersion": "v"})");
  // Passing the host path first makes the Cloud Foundry record read it, which shows that position
  // alone decides the roles.
  auto swapped = NewCoreConfigFromPath(host(), cf(), [](const error&) {});
  EXPECT_EQ(swapped->CFConfig()->APIEndpoint(), "cf-target");
}

TEST_F(Repo, BrokenFileReachesTheCallbackAndTheRecordKeepsItsDefaults) {
  Write(host(), R"({"Locale": "de_DE",)");
  auto repo = Make();
  EXPECT_EQ(repo->Locale(), "");
  EXPECT_EQ(errors_.size(), 1u);
  // The broken text must still be there unchanged: a failed read may not overwrite the user's file
  // with defaults.
  EXPECT_EQ(ReadAll(host()), R"({"Locale": "de_DE",)");
}

TEST_F(Repo, NewCoreConfigFindsTheFilesFromTheEnvironment) {
  ScopedEnv env;
  env.Set("RUZIRUZIDARE_CONFIG_HOME", dir_.Sub("cfg"));
  auto repo = NewCoreConfig([](const error&) {});
  // SetTrace writes both records, so one call is enough to make both files appear where the
  // environment variable points.
  repo->SetTrace("true");
  EXPECT_TRUE(std::filesystem::exists(dir_.Sub("cfg/config.json")));
  EXPECT_TRUE(std::filesystem::exists(dir_.Sub("cfg/.cf/config.json")));
  Repository& as_repository = *repo;
  EXPECT_EQ(as_repository.Trace(), "true");
}

}  // namespace
}  // namespace wi::sdk::ostrix::configuration::core_config
