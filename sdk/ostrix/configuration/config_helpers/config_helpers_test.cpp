#include "sdk/ostrix/configuration/config_helpers/config_helpers.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "platform/os/testing/temp_dir.h"

namespace wi::sdk::ostrix::configuration::config_helpers {
namespace {

using platform::os::testing::ScopedEnv;
using platform::os::testing::TempDir;

class ConfigFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* name : {"RUZIRUZIDARE_CONFIG_HOME", "RUZIRUZIDARE_HOME", "OSTRIX_HOME", "OSTRIX_CONFIG_HOME"}) {
      env_.Unset(name);
    }
    env_.Set("HOME", home_.path());
  }
  ScopedEnv env_;
  TempDir home_;
};

TEST_F(ConfigFolder, ConfigHomeIsTakenExactlyAsGiven) {
  env_.Set("RUZIRUZIDARE_CONFIG_HOME", "/some//where/");
  EXPECT_EQ(ConfigDir(), "/some//where/");
  EXPECT_EQ(ConfigFilePath(), "/some/where/config.json");
  EXPECT_EQ(CFConfigFilePath(), "/some/where/.cf/config.json");
}

TEST_F(ConfigFolder, ConfigHomeHasNoLegacyNameAndEmptyCountsAsUnset) {
  env_.Set("OSTRIX_CONFIG_HOME", "/legacy");
  EXPECT_EQ(ConfigDir(), home_.Sub(".ostrix"));
  env_.Set("RUZIRUZIDARE_CONFIG_HOME", "");
  EXPECT_EQ(ConfigDir(), home_.Sub(".ostrix"));
}

TEST_F(ConfigFolder, CurrentFolderNameWinsOnceItExistsEvenAsAFile) {
  std::filesystem::create_directory(home_.Sub(".ostrix"));
  EXPECT_EQ(ConfigDir(), home_.Sub(".ostrix"));
  platform::os::testing::WriteAll(home_.Sub(".ruziruzidare"), "");
  EXPECT_EQ(ConfigDir(), home_.Sub(".ruziruzidare"));
}

TEST_F(ConfigFolder, HomeVariablesBeforeTheSystemHomeWithLegacyName) {
  TempDir other;
  env_.Set("OSTRIX_HOME", other.path());
  EXPECT_EQ(ConfigDir(), other.Sub(".ostrix"));
  env_.Set("RUZIRUZIDARE_HOME", "");
  EXPECT_EQ(ConfigDir(), other.Sub(".ostrix")) << "an empty current name falls back to the legacy one";
  env_.Set("RUZIRUZIDARE_HOME", home_.path());
  EXPECT_EQ(ConfigDir(), home_.Sub(".ostrix"));
}

TEST_F(ConfigFolder, NoHomeAtAllGivesARelativeFolder) {
  env_.Unset("HOME");
  TempDir work;
  auto old = std::filesystem::current_path();
  std::filesystem::current_path(work.path());
  EXPECT_EQ(ConfigDir(), ".ostrix");
  EXPECT_EQ(ConfigFilePath(), ".ostrix/config.json");
  std::filesystem::current_path(old);
}

TEST_F(ConfigFolder, PathsUnderTheFolder) {
  const std::string dir = home_.Sub(".ostrix");
  EXPECT_EQ(PluginRepoDir(), dir + "/plugins");
  EXPECT_EQ(PluginDir("wendric-iaas"), dir + "/plugins/wendric-iaas");
  EXPECT_EQ(CFHome(), dir);
  EXPECT_EQ(CFConfigDir(), dir + "/.cf");
  EXPECT_EQ(UserHomeDir(), home_.path());
}

}  // namespace
}  // namespace wi::sdk::ostrix::configuration::config_helpers
