#pragma once
// A temporary folder for one test (a configuration folder, certificates, ...),
// removed with everything in it when the object goes.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace wi::tests::support {

class ConfigFolder {
 public:
  // Makes a new, empty folder under the system's temporary folder.
  ConfigFolder();
  ~ConfigFolder();
  ConfigFolder(const ConfigFolder&) = delete;
  ConfigFolder& operator=(const ConfigFolder&) = delete;

  const std::filesystem::path& Path() const { return path_; }
  // Path() / relative.
  std::filesystem::path operator/(std::string_view relative) const { return path_ / relative; }

  // Writes a file (parent folders made as needed) with the given mode; returns its path.
  std::filesystem::path Write(std::string_view relative, std::string_view content,
                              std::filesystem::perms mode = std::filesystem::perms::owner_read |
                                                            std::filesystem::perms::owner_write);
  // Makes a sub-folder (and its parents); returns its path.
  std::filesystem::path MakeFolder(std::string_view relative);
  // The file's content, or nothing when it cannot be read.
  std::optional<std::string> Read(std::string_view relative) const;
  bool Exists(std::string_view relative) const;

 private:
  std::filesystem::path path_;
};

}  // namespace wi::tests::support
