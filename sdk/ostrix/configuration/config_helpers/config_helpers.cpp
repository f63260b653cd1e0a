#include "sdk/ostrix/configuration/config_helpers/config_helpers.h"

#include "platform/os/file_identity.h"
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

namespace {

// Whether the path names the file; with neither there yet, whether it names
// the file's place: the same folder, by identity, and the same name.
bool NamesFileOrItsPlace(const std::string& path, const std::string& file) {
  const std::optional<os::FileIdentity> named = os::PathFileIdentity(path);
  const std::optional<os::FileIdentity> existing = os::PathFileIdentity(file);
  if (named || existing) return named && named == existing;
  const std::optional<os::FileIdentity> folder = os::PathFileIdentity(os::DirName(path));
  return folder && folder == os::PathFileIdentity(os::DirName(file)) &&
         os::BaseName(os::CleanPath(path)) == os::BaseName(os::CleanPath(file));
}

}  // namespace

bool IsConfigurationFile(const std::string& path) {
  for (const std::string& file : {ConfigFilePath(), CFConfigFilePath()}) {
    if (NamesFileOrItsPlace(path, file)) return true;
  }
  return false;
}

}  // namespace wi::sdk::ostrix::configuration::config_helpers
