#pragma once
// Where the host CLI keeps its configuration. Every function reads the
// environment and the file system afresh; none of them changes the disk.

#include <string>
#include <string_view>

namespace wi::sdk::ostrix::configuration::config_helpers {

// RUZIRUZIDARE_CONFIG_HOME exactly as given; else the home folder joined with
// ".ruziruzidare" when that exists (as a file or a folder), else with ".ostrix".
std::string ConfigDir();

std::string ConfigFilePath();                  // ConfigDir / "config.json"
std::string PluginRepoDir();                   // ConfigDir / "plugins"
std::string PluginDir(std::string_view name);  // ConfigDir / "plugins" / name
std::string CFHome();                          // ConfigDir
std::string CFConfigDir();                     // CFHome / ".cf"
std::string CFConfigFilePath();                // CFHome / ".cf" / "config.json"

// The operating system's idea of the user's home folder.
std::string UserHomeDir();

}  // namespace wi::sdk::ostrix::configuration::config_helpers
