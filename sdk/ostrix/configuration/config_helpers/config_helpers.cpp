#include "sdk/ostrix/configuration/config_helpers/config_helpers.h"

#include "platform/os/home_dir.h"
#include "platform/os/path.h"
#include "sdk/common/file_helpers/file_helpers.h"
#include "sdk/ostrix/env.h"

namespace wi::sdk::ostrix::configuration::config_helpers {
namespace os = platform::os;

std::string UserHomeDir() { return os::HomeDir(); }

std::string ConfigDir() {
  if (std::string given = ConfigHomeEnv.Get(); !given.empty()) return given;
  std::string home = HomeEnv.Get();
  if (home.empty()) home = UserHomeDir();
  std::string current = os::JoinPath({home, ".ruziruzidare"});
  if (common::file_helpers::FileExists(current)) return current;
  return os::JoinPath({home, ".ostrix"});
}

std::string ConfigFilePath() { return os::JoinPath({ConfigDir(), "config.json"}); }
std::string PluginRepoDir() { return os::JoinPath({ConfigDir(), "plugins"}); }
std::string PluginDir(std::string_view name) { return os::JoinPath({PluginRepoDir(), name}); }
std::string CFHome() { return ConfigDir(); }
std::string CFConfigDir() { return os::JoinPath({CFHome(), ".cf"}); }
std::string CFConfigFilePath() { return os::JoinPath({CFConfigDir(), "config.json"}); }

}  // namespace wi::sdk::ostrix::configuration::config_helpers
