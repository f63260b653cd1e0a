#pragma once
// A temporary folder of the fuzz harness's process for the files it writes.
// Saving a file syncs it to disk, so the folder is in memory where that is
// possible (/dev/shm); WI_FUZZ_TMPDIR chooses another place. A fuzzer forks
// its runs from one parent, so each process gets a folder of its own, removed
// at exit by the process that made it.

#include <stdlib.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>

#include "tests/fuzz/fuzz_check.h"

namespace wi_fuzz {

class TempFolder {
 public:
  // The folder of this process, named after prefix ("wi-fuzz-config").
  static const TempFolder& Get(const char* prefix) {
    static std::optional<TempFolder> folder;
    if (!folder || folder->owner_ != getpid()) folder.emplace(prefix);
    return *folder;
  }

  explicit TempFolder(const char* prefix) : owner_(getpid()) {
    std::string pattern = (Root() / (std::string(prefix) + "-XXXXXX")).string();
    WI_FUZZ_CHECK(mkdtemp(pattern.data()) != nullptr, "a temporary folder can be made");
    path_ = pattern;
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  ~TempFolder() {
    if (owner_ != getpid()) return;  // a forked child leaves its parent's folder alone
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }

  const std::filesystem::path& Path() const { return path_; }

 private:
  static std::filesystem::path Root() {
    if (const char* chosen = std::getenv("WI_FUZZ_TMPDIR"); chosen != nullptr && *chosen != '\0') return chosen;
    std::error_code ec;
    if (std::filesystem::is_directory("/dev/shm", ec) && access("/dev/shm", W_OK) == 0) return "/dev/shm";
    return std::filesystem::temp_directory_path();
  }

  pid_t owner_;
  std::filesystem::path path_;
};

}  // namespace wi_fuzz
