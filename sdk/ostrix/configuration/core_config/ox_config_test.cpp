/*
 * These tests drive oxConfig through a real DiskPersistor in a temporary folder and check three
 * things: the values returned, the exact bytes and modes on disk, and the errors reported. A guard
 * loads its file once, on its first operation, so a test prepares the file before that and calls
 * Make again when it wants a fresh read. Many expectations turn on the two kinds of save: a
 * whole-record save writes members in table order and stamps the version, while a token save
 * writes the key map in sorted order.
 */
#include "sdk/ostrix/configuration/core_config/ox_config.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <atomic>
#include <csignal>
#include <thread>
#include <vector>

#include "platform/os/testing/temp_dir.h"
#include "sdk/ostrix/configuration/disk_persistor.h"

namespace wi::sdk::ostrix::configuration::core_config {
namespace {

using platform::os::testing::ModeOf;
using platform::os::testing::ReadAll;
using platform::os::testing::TempDir;
using platform::os::testing::WriteAll;

// The exact text of an untouched record: two-space indent and no newline at the end. PluginRepos
// is null because the optional is empty, and SDKVersion is empty because creating the file doesn't
// stamp it.
const char kDefaultFile[] =
    "{\n"
    "  \"APIEndpoint\": \"\",\n"
    "  \"ConsoleEndpoint\": \"\",\n"
    "  \"CloudType\": \"\",\n"
    "  \"CloudName\": \"\",\n"
    "  \"Region\": \"\",\n"
    "  \"RegionID\": \"\",\n"
    "  \"IAMEndpoint\": \"\",\n"
    "  \"IAMToken\": \"\",\n"
    "  \"IAMRefreshToken\": \"\",\n"
    "  \"Account\": {\n"
    "    \"GUID\": \"\",\n"
    "    \"Name\": \"\",\n"
    "    \"Owner\": \"\"\n"
    "  },\n"
    "  \"ResourceGroup\": {\n"
    "    \"GUID\": \"\",\n"
    "    \"Name\": \"\",\n"
    "    \"State\": \"\",\n"
    "    \"Default\": false,\n"
    "    \"QuotaID\": \"\"\n"
    "  },\n"
    "  \"DalvexTargeted\": false,\n"
    "  \"DalvexEnvID\": \"\",\n"
    "  \"PluginRepos\": null,\n"
    "  \"SSLDisabled\": false,\n"
    "  \"Locale\": \"\",\n"
    "  \"Trace\": \"\",\n"
    "  \"ColorEnabled\": \"\",\n"
    "  \"HTTPTimeout\": 0,\n"
    "  \"CLIInfoEndpoint\": \"\",\n"
    "  \"CheckCLIVersionDisabled\": false,\n"
    "  \"UsageStatsDisabled\": false,\n"
    "  \"SDKVersion\": \"\",\n"
    "  \"UpdateCheckInterval\": 0,\n"
    "  \"UpdateRetryCheckInterval\": 0,\n"
    "  \"UpdateNotificationInterval\": 0\n"
    "}";

// The default file with some members replaced, for expected whole-record saves.
std::string DefaultWith(std::initializer_list<std::pair<std::string, std::string>> changes) {
  std::string text = kDefaultFile;
  for (const auto& [from, to] : changes) {
    // Only the first match is replaced, and a text that isn't found is skipped silently. A change
    // of "Name" alone would therefore hit the one in Account, not the one in ResourceGroup.
    auto at = text.find(from);
    if (at != std::string::npos) text.replace(at, from.size(), to);
  }
  return text;
}

// GoogleTest builds a new fixture for each test, so the error list starts empty. The callback
// keeps a pointer to the fixture, which outlives the configs made in a test body.
class HostRecord : public ::testing::Test {
 protected:
  std::string path() const { return dir_.Sub("home/.ostrix/config.json"); }
  // Each call gives an independent record that has loaded nothing yet.
  std::unique_ptr<oxConfig> Make() {
    return std::make_unique<oxConfig>(std::make_shared<DiskPersistor>(path()),
                                      [this](const error& err) { errors_.push_back(err->Error()); });
  }
  void WriteFile(std::string_view content) {
    std::filesystem::create_directories(dir_.Sub("home/.ostrix"));
    WriteAll(path(), content);
  }
  TempDir dir_;
  std::vector<std::string> errors_;
};

// A getter is enough to write to disk: loading a missing file saves the defaults.
TEST_F(HostRecord, FirstGetterCreatesFolderAndFileWithTheDefaults) {
  auto config = Make();
  EXPECT_EQ(config->Locale(), "");
  EXPECT_TRUE(errors_.empty());
  EXPECT_EQ(ReadAll(path()), kDefaultFile);
  // Folders and file are open to their owner alone, since the file holds tokens.
  EXPECT_EQ(ModeOf(dir_.Sub("home")), 0700u);
  EXPECT_EQ(ModeOf(dir_.Sub("home/.ostrix")), 0700u);
  EXPECT_EQ(ModeOf(path()), 0600u);
}

// The text stops inside a string. The failed load gives the first error and the two refused
// setters give one each, which makes three.
TEST_F(HostRecord, UnfinishedObjectIsReportedAndTheFileIsNeverWrittenOver) {
  const std::string broken = R"({"Locale": "de_DE", "IAMToken": "Bearer x)";
  WriteFile(broken);
  auto config = Make();
  EXPECT_EQ(config->Locale(), "");
  ASSERT_EQ(errors_.size(), 1u);
  config->SetIAMToken("Bearer new");
  config->SetLocale("fr_FR");
  EXPECT_EQ(ReadAll(path()), broken);
  EXPECT_EQ(errors_.size(), 3u) << "each refused save is reported";
  EXPECT_EQ(config->Locale(), "fr_FR") << "the change stays in memory";
}

// HTTPTimeout is a string and Account.Name a number, so both stay at their defaults while their
// neighbours are filled. Two bad members still give a single report.
TEST_F(HostRecord, WrongTypedMemberIsReportedAndTheOtherMembersAreKept) {
  const std::string content =
      R"({"Locale": "de_DE", "HTTPTimeout": "30", "Account": {"GUID": "g1", "Name": 7, "Owner": "o"}, "Trace": "true"})";
  WriteFile(content);
  auto config = Make();
  EXPECT_EQ(config->Locale(), "de_DE");
  EXPECT_EQ(config->Trace(), "true");
  EXPECT_EQ(config->HTTPTimeout(), 0);
  EXPECT_EQ(config->CurrentAccount(), (models::Account{"g1", "", "o"}));
  ASSERT_EQ(errors_.size(), 1u);
  EXPECT_NE(errors_[0].find("cannot unmarshal"), std::string::npos) << errors_[0];
  EXPECT_EQ(ReadAll(path()), content);
}

TEST_F(HostRecord, KeysInOtherLetterCaseFillTheFields) {
  WriteFile(R"({"locale": "ja_JP", "IAMTOKEN": "Bearer t", "account": {"guid": "g", "name": "n"}, "httptimeout": 45,
               "pluginrepos": [{"name": "CF-Community", "url": "https://x"}], "updatecheckinterval": 3600000000000})");
  auto config = Make();
  EXPECT_EQ(config->Locale(), "ja_JP");
  EXPECT_EQ(config->IAMToken(), "Bearer t");
  EXPECT_EQ(config->CurrentAccount(), (models::Account{"g", "n", ""}));
  EXPECT_EQ(config->HTTPTimeout(), 45);
  // The file holds plain nanoseconds: 3600000000000 is 3600 seconds, or one hour.
  EXPECT_EQ(config->UpdateCheckInterval(), std::chrono::hours(1));
  auto [repo, found] = config->PluginRepo("cf-COMMUNITY");
  EXPECT_TRUE(found);
  EXPECT_EQ(repo.URL, "https://x");
  EXPECT_TRUE(errors_.empty());
}

// A key met twice reads twice, in the file's order: a later null leaves the
// field as the earlier value set it, a later object fills the same record.
TEST_F(HostRecord, RepeatedKeysReadInTheirOrder) {
  // In the last case the GUID becomes "g", the null account changes nothing, and the third object
  // adds the owner while its null Name leaves the name empty. Spellings that differ only in letter
  // case count as the same key throughout.
  struct Case {
    const char* content;
    std::string locale;
    models::Account account;
  } cases[] = {
      {R"({"Locale": "de_DE", "Locale": null})", "de_DE", {}},
      {R"({"Locale": "de_DE", "locale": null, "LOCALE": "fr_FR"})", "fr_FR", {}},
      {R"({"Account": {"GUID": "g", "Name": "n"}, "Account": {"Owner": "o", "Name": "m"}})", "", {"g", "m", "o"}},
      {R"({"Account": {"GUID": "g"}, "account": null, "ACCOUNT": {"Name": null, "Owner": "o"}})", "", {"g", "", "o"}},
  };
  for (const Case& c : cases) {
    WriteFile(c.content);
    // A new config is needed for each case, because an existing one wouldn't read the file again.
    auto config = Make();
    EXPECT_EQ(config->Locale(), c.locale) << c.content;
    EXPECT_EQ(config->CurrentAccount(), c.account) << c.content;
  }
  // The errors of all the cases collect in one list, so a single check at the end covers them.
  EXPECT_TRUE(errors_.empty());
}

TEST_F(HostRecord, TokenSaveKeepsUnknownKeysSortedAndDoesNotStampTheVersion) {
  WriteFile(R"({"SDKVersion": "0.1.0", "Account": {"Name": "acc", "GUID": "g"}, "APIEndpoint": "https://api",
               "NewerHostKey": {"z": 1.0, "a": [1e2, "<x>"]}, "HTTPTimeout": 30})");
  auto config = Make();
  config->SetIAMToken("Bearer abc");
  EXPECT_TRUE(errors_.empty());
  // Only keys already in the file and the new token appear; the missing Owner isn't added. Sorting
  // reaches into nested objects, numbers are written in their shortest form (1e2 as 100, 1.0 as
  // 1), and angle brackets are escaped.
  EXPECT_EQ(ReadAll(path()),
            "{\n"
            "  \"APIEndpoint\": \"https://api\",\n"
            "  \"Account\": {\n"
            "    \"GUID\": \"g\",\n"
            "    \"Name\": \"acc\"\n"
            "  },\n"
            "  \"HTTPTimeout\": 30,\n"
            "  \"IAMToken\": \"Bearer abc\",\n"
            "  \"NewerHostKey\": {\n"
            "    \"a\": [\n"
            "      100,\n"
            "      \"\\u003cx\\u003e\"\n"
            "    ],\n"
            "    \"z\": 1\n"
            "  },\n"
            "  \"SDKVersion\": \"0.1.0\"\n"
            "}");
}

// The load first writes the defaults and copies them into the key map. Without that copy the token
// save would leave a file with one key.
TEST_F(HostRecord, TokenSaveAsFirstOperationOnAMissingFile) {
  auto config = Make();
  config->SetIAMToken("Bearer t");
  const std::string file = ReadAll(path());
  EXPECT_TRUE(file.starts_with("{\n  \"APIEndpoint\": \"\",\n  \"Account\": {\n    \"GUID\": \"\",")) << file;
  EXPECT_NE(file.find("  \"IAMToken\": \"Bearer t\",\n"), std::string::npos);
  // Still null here, because no whole-record save has turned the key map's entry into an empty
  // list.
  EXPECT_NE(file.find("  \"PluginRepos\": null,\n"), std::string::npos);
  EXPECT_TRUE(file.ends_with("  \"UsageStatsDisabled\": false\n}"));
  auto reread = Make();
  EXPECT_EQ(reread->IAMToken(), "Bearer t");
}

TEST_F(HostRecord, WholeRecordSaveWritesTheMembersInOrderAndStampsTheVersion) {
  auto config = Make();
  config->SetLocale("a<b>&c");
  // The angle brackets and the ampersand are written as Unicode escapes, and the version is the
  // only other member that changes.
  EXPECT_EQ(ReadAll(path()), DefaultWith({{"\"Locale\": \"\"", "\"Locale\": \"a\\u003cb\\u003e\\u0026c\""},
                                          {"\"SDKVersion\": \"\"", "\"SDKVersion\": \"0.2.0\""}}));
}

TEST_F(HostRecord, WholeSaveThenTokenSaveWritesTheSyncedKeyMap) {
  auto config = Make();
  config->SetLocale("de_DE");
  config->SetHTTPTimeout(60);
  // This save writes the key map, not the record. It would bring back the old Locale and timeout
  // if the two whole-record saves hadn't refreshed the map.
  config->SetIAMToken("Bearer t");
  const std::string file = ReadAll(path());
  EXPECT_NE(file.find("  \"HTTPTimeout\": 60,\n"), std::string::npos) << file;
  EXPECT_NE(file.find("  \"Locale\": \"de_DE\",\n"), std::string::npos);
  // A whole-record save writes null for an absent list but leaves an empty list in the key map,
  // which the token save then writes.
  EXPECT_NE(file.find("  \"PluginRepos\": [],\n"), std::string::npos);
  EXPECT_NE(file.find("  \"SDKVersion\": \"0.2.0\",\n"), std::string::npos);
  // Byte order puts capitals before small letters, so the P in "APIEndpoint" sorts ahead of the c
  // in "Account".
  EXPECT_TRUE(file.find("\"APIEndpoint\"") < file.find("\"Account\"")) << "keys in byte order";
}

TEST_F(HostRecord, WholeRecordSaveKeepsKeysTheRecordDoesNotKnow) {
  WriteFile(R"({"Locale": "en_US", "locale": "old", "ZNewer": true, "Another": {"b": 2, "a": 1}})");
  auto config = Make();
  config->SetTrace("true");
  const std::string file = ReadAll(path());
  // The unknown keys follow the last member and are sorted: Another precedes ZNewer although the
  // file had them the other way round.
  EXPECT_TRUE(
      file.ends_with("  \"UpdateNotificationInterval\": 0,\n"
                     "  \"Another\": {\n"
                     "    \"a\": 1,\n"
                     "    \"b\": 2\n"
                     "  },\n"
                     "  \"ZNewer\": true\n"
                     "}"))
      << file;
  EXPECT_EQ(file.find("\"locale\""), std::string::npos) << "a field's key in other case is the field";
}

TEST_F(HostRecord, ExistingFileKeepsItsModeOnSave) {
  WriteFile("{}");
  ::chmod(path().c_str(), 0644);
  // The file has 0644 before the load, unlike the 0600 of a newly created one, so a save that
  // reset the mode would show.
  auto config = Make();
  config->SetCloudType("public");
  EXPECT_EQ(ModeOf(path()), 0644u);
  EXPECT_NE(ReadAll(path()).find("\"CloudType\": \"public\""), std::string::npos);
}

// A repository is found by its name under simple case folding.
TEST_F(HostRecord, PluginRepoNamesCompareBySimpleCaseFolding) {
  auto config = Make();
  config->SetPluginRepo({"\u0130zmir", "https://tr"});
  config->SetPluginRepo({"Self-Service", "https://s"});
  config->SetPluginRepo({"\u03A3\u03A3", "https://el"});
  struct Case {
    const char* name;
    const char* url;  // nullptr: not found
  } cases[] = {
      {"\u017Felf-\u017Fervice", "https://s"},
      {"SELF-SERVICE", "https://s"},
      {"\u03C3\u03C2", "https://el"},
      {"izmir", nullptr},
      {"\u0130ZM\u0130R", nullptr},
      {"\u0130zmir", "https://tr"},
  };
  for (const auto& c : cases) {
    auto [repo, found] = config->PluginRepo(c.name);
    EXPECT_EQ(found, c.url != nullptr) << c.name;
    if (c.url != nullptr) {
      EXPECT_EQ(repo.URL, c.url) << c.name;
    }
  }
}

TEST_F(HostRecord, PluginRepoListOperations) {
  auto config = Make();
  config->SetPluginRepo({"CF-Community", "https://one"});
  config->SetPluginRepo({"CF-Community", "https://one"});
  config->SetPluginRepo({"Other", "https://two"});
  // Adding appends without looking for the name, so the same repository is there twice.
  EXPECT_EQ(config->PluginRepos().size(), 3u);
  config->UnsetPluginRepo("cf-community");
  // Removal takes only the first match and ignores letter case. The assertion stops the test
  // before the indexing below if the size is wrong.
  ASSERT_EQ(config->PluginRepos().size(), 2u);
  EXPECT_EQ(config->PluginRepos()[0].Name, "CF-Community");
  EXPECT_EQ(config->PluginRepos()[1].Name, "Other");
  // The file is replaced behind the config's back. The config doesn't read it again, so the
  // version can only reappear if the next call really saves.
  WriteAll(path(), "{}");
  config->UnsetPluginRepo("unknown");
  EXPECT_NE(ReadAll(path()).find("\"SDKVersion\": \"0.2.0\""), std::string::npos) << "rewritten even without a match";
  auto [none, found] = config->PluginRepo("missing");
  EXPECT_FALSE(found);
  EXPECT_EQ(none, models::PluginRepo{});
}

TEST_F(HostRecord, TargetedQuestions) {
  WriteFile(R"({"IAMToken": "not a token", "Account": {"GUID": "g"}, "ResourceGroup": {"GUID": "r"},
               "Region": "us-south", "RegionID": "ossel-1", "DalvexTargeted": true})");
  auto config = Make();
  EXPECT_TRUE(config->IsLoggedIn());
  EXPECT_EQ(config->UserEmail(), "");
  EXPECT_TRUE(config->HasTargetedAccount());
  // A GUID without a name doesn't count as a targeted resource group, though it does for an
  // account.
  EXPECT_FALSE(config->HasTargetedResourceGroup());
  EXPECT_TRUE(config->HasTargetedRegion());
  // The key "Region" holds the name and "RegionID" the ID, while the model lists the ID first.
  EXPECT_EQ(config->CurrentRegion(), (models::Region{"ossel-1", "us-south"}));
  EXPECT_TRUE(config->HasTargetedDalvex());
  config->SetRegion({"ossel-2", "eu-de"});
  EXPECT_EQ(config->CurrentRegion(), (models::Region{"ossel-2", "eu-de"}));
  config->ClearSession();
  EXPECT_FALSE(config->IsLoggedIn());
  EXPECT_FALSE(config->HasTargetedAccount());
  config->UnsetAPI();
  EXPECT_FALSE(config->HasTargetedRegion());
}

// A write that fails midway (the file-size limit stands for a full disk).
TEST_F(HostRecord, SaveInterruptedMidwayLeavesTheOldFileIntact) {
  WriteFile(kDefaultFile);
  const std::string before = ReadAll(path());
  auto config = Make();
  // This loads the record while writes still work, so the single error expected later comes from
  // the save.
  EXPECT_EQ(config->Locale(), "");
  {
    // By default SIGXFSZ ends the process. With the signal ignored, the write past the limit fails
    // with an error that the save can report.
    auto old_handler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit old_limit{};
    ::getrlimit(RLIMIT_FSIZE, &old_limit);
    rlimit lowered = old_limit;
    // Only the soft limit is lowered, so the test may raise it again without privileges. At 64
    // bytes the write breaks off early, as the full record is much longer.
    lowered.rlim_cur = 64;
    ::setrlimit(RLIMIT_FSIZE, &lowered);
    config->SetLocale("de_DE");
    ::setrlimit(RLIMIT_FSIZE, &old_limit);
    // The handler comes back after the limit does, so no write can meet the low limit with the
    // default action in place.
    std::signal(SIGXFSZ, old_handler);
  }
  ASSERT_EQ(errors_.size(), 1u);
  EXPECT_EQ(ReadAll(path()), before);
  // Memory keeps the new value although the disk has the old one.
  EXPECT_EQ(config->Locale(), "de_DE");
}

TEST_F(HostRecord, ReadersAndAWriterOnOneRecordDoNotRace) {
  WriteFile(R"({"Locale": "en_US", "IAMToken": "Bearer a.b.c"})");
  auto config = Make();
  std::atomic<bool> stop{false};
  std::atomic<int> reads{0};
  std::vector<std::thread> readers;
  for (int i = 0; i < 4; ++i) {
    readers.emplace_back([&] {
      while (!stop.load()) {
        std::string locale = config->Locale();
        // A reader may see the value from the file or one already set by the writer, but never a
        // mix.
        EXPECT_TRUE(locale == "en_US" || locale.starts_with("xx_")) << locale;
        (void)config->UserEmail();
        (void)config->CurrentAccount();
        reads.fetch_add(1);
        // Readers that never pause starve the writer of the record's
        // reader-preferring lock: on a loaded or two-core machine it then
        // takes minutes to get its turns.
        std::this_thread::yield();
      }
    });
  }
  // The loop alternates both ways of saving. The last write is a token save, so finding "xx_49" in
  // the file shows that the key map followed the final locale change.
  for (int i = 0; i < 50; ++i) {
    config->SetLocale("xx_" + std::to_string(i));
    config->SetIAMToken("Bearer " + std::to_string(i));
  }
  stop = true;
  // Joining comes first because destroying a running std::thread ends the program, and the readers
  // use local variables of this test.
  for (auto& reader : readers) reader.join();
  EXPECT_GT(reads.load(), 0);
  EXPECT_TRUE(errors_.empty());
  EXPECT_NE(ReadAll(path()).find("\"Locale\": \"xx_49\""), std::string::npos);
}

}  // namespace
}  // namespace wi::sdk::ostrix::configuration::core_config
