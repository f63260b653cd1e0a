/*
 * Keeps one uniquely named folder on disk for as long as its object lives. The constructor makes
 * it, the other methods resolve their relative paths against it, and the destructor deletes the
 * tree. Filesystem errors go into local error codes that are dropped, so a failed step does not
 * throw from here.
 */
#include "tests/support/config_folder.h"

#include <stdlib.h>

#include <fstream>
#include <sstream>
#include <system_error>

namespace wi::tests::support {

ConfigFolder::ConfigFolder() {
  std::error_code ec;
  std::filesystem::path base = std::filesystem::temp_directory_path(ec);
  if (ec) base = "/tmp";
  std::string pattern = (base / "wi-test-XXXXXX").string();
  // mkdtemp fills in the X's of pattern in place. If it fails, path_ stays empty, which the
  // destructor takes as nothing to remove.
  if (mkdtemp(pattern.data()) != nullptr) path_ = pattern;
}

ConfigFolder::~ConfigFolder() {
  if (path_.empty()) return;
  std::error_code ec;
  // Folders a test made unreadable would stop the removal.
  for (auto it = std::filesystem::recursive_directory_iterator(path_, ec);
       !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
    // Symlinks are skipped because permissions() follows them and would change a target that may
    // lie outside the folder. A directory gets its bits before increment() descends into it.
    if (it->is_directory(ec) && !it->is_symlink(ec)) {
      std::filesystem::permissions(it->path(), std::filesystem::perms::owner_all, std::filesystem::perm_options::add,
                                   ec);
    }
  }
  std::filesystem::remove_all(path_, ec);
}

std::filesystem::path ConfigFolder::Write(std::string_view relative, std::string_view content,
                                          std::filesystem::perms mode) {
  const std::filesystem::path file = path_ / relative;
  std::error_code ec;
  std::filesystem::create_directories(file.parent_path(), ec);
  {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(content.data(), static_cast<std::streamsize>(content.size()));
  }
  // Set after the stream has closed, so a mode without write permission does not hinder writing
  // the content.
  std::filesystem::permissions(file, mode, ec);
  return file;
}

std::filesystem::path ConfigFolder::MakeFolder(std::string_view relative) {
  const std::filesystem::path folder = path_ / relative;
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  return folder;
}

std::optional<std::string> ConfigFolder::Read(std::string_view relative) const {
  std::ifstream in(path_ / relative, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream content;
  content << in.rdbuf();
  return content.str();
}

bool ConfigFolder::Exists(std::string_view relative) const {
  std::error_code ec;
  return std::filesystem::exists(path_ / relative, ec);
}

}  // namespace wi::tests::support
