// The Windows sides of platform/os, run under Windows (wine64 here): UTF-8
// paths and values through the wide API, the replace and the exclusive create,
// the error kinds, the append file, the local time's offset.

#include <windows.h>
#include <gtest/gtest.h>
#include <io.h>

#include <ctime>
#include <filesystem>
#include <string>

#include "platform/os/append_file.h"
#include "platform/os/env.h"
#include "platform/os/files.h"
#include "platform/os/local_time.h"
#include "platform/os/path.h"
#include "platform/os/wide_text_windows.h"

namespace wi::platform::os {
namespace {

namespace fs = std::filesystem;

// A fresh folder under the temporary folder, removed with its content.
class Folder {
 public:
  Folder() {
    wchar_t base[MAX_PATH + 1] = {};
    GetTempPathW(MAX_PATH, base);
    path_ = fs::path(base) / (L"wi-test-" + std::to_wstring(GetCurrentProcessId()) + L"-" +
                              std::to_wstring(GetTickCount64()) + L"-" + std::to_wstring(++count_));
    fs::create_directories(path_);
  }
  ~Folder() {
    std::error_code ignored;
    fs::remove_all(path_, ignored);
  }
  // The UTF-8 path of a name inside the folder.
  std::string operator/(std::string_view name) const { return Narrow((path_ / Widen(name)).wstring()); }
  const fs::path& Path() const { return path_; }

 private:
  fs::path path_;
  static inline int count_ = 0;
};

// Reads the file through the wide API, independently of the code under test.
std::string ReadWide(const std::string& path) {
  HANDLE file = CreateFileW(Widen(path).c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
  if (file == INVALID_HANDLE_VALUE) return "<missing>";
  std::string bytes;
  char buffer[4096];
  DWORD got = 0;
  while (::ReadFile(file, buffer, sizeof buffer, &got, nullptr) && got > 0) bytes.append(buffer, got);
  CloseHandle(file);
  return bytes;
}

TEST(WindowsFiles, Utf8PathsReachTheFileSystemAsTheyAre) {
  Folder folder;
  const std::string path = folder / "Grüße-日本.json";
  ASSERT_EQ(CreateFileExclusive(path, "{}\n", 0600), nullptr);
  EXPECT_TRUE(fs::exists(folder.Path() / L"Gr\u00fc\u00dfe-\u65e5\u672c.json"));
  EXPECT_TRUE(Exists(path));
  auto read = ReadFile(path);
  ASSERT_TRUE(read) << read.error()->Error();
  EXPECT_EQ(*read, "{}\n") << "bytes unchanged: no CR LF";
}

TEST(WindowsFiles, WriteFileAtomicReplacesAndLeavesNoTemporaryFile) {
  Folder folder;
  const std::string path = folder / "config.json";
  ASSERT_EQ(WriteFileAtomic(path, "first\n", 0600), nullptr);
  EXPECT_EQ(ReadWide(path), "first\n");
  ASSERT_EQ(WriteFileAtomic(path, "second, longer\n", 0600), nullptr);
  EXPECT_EQ(ReadWide(path), "second, longer\n");
  int entries = 0;
  for (const auto& entry : fs::directory_iterator(folder.Path())) {
    (void)entry;
    ++entries;
  }
  EXPECT_EQ(entries, 1);
  const error onto_folder = WriteFileAtomic(Narrow(folder.Path().wstring()), "x", 0600);
  ASSERT_NE(onto_folder, nullptr);
}

TEST(WindowsFiles, CreateFileExclusiveLeavesAnExistingFileAlone) {
  Folder folder;
  const std::string path = folder / "config.json";
  ASSERT_EQ(CreateFileExclusive(path, "mine", 0600), nullptr);
  const error again = CreateFileExclusive(path, "theirs", 0600);
  ASSERT_NE(again, nullptr);
  EXPECT_TRUE(IsExist(again)) << again->Error();
  EXPECT_EQ(ReadWide(path), "mine");
}

TEST(WindowsFiles, MissingFilesAndFoldersAreNotExistErrors) {
  Folder folder;
  const auto missing = ReadFile(folder / "nothing.json");
  ASSERT_FALSE(missing);
  EXPECT_TRUE(IsNotExist(missing.error())) << missing.error()->Error();
  const auto in_missing_folder = ReadFile(folder / "no\\such\\file");
  ASSERT_FALSE(in_missing_folder);
  EXPECT_TRUE(IsNotExist(in_missing_folder.error())) << in_missing_folder.error()->Error();
  EXPECT_FALSE(Exists(folder / "nothing.json"));
}

TEST(WindowsFiles, MkdirAllMakesEveryMissingParent) {
  Folder folder;
  const std::string deep = JoinPath({folder / "a", "b", "c"});
  ASSERT_EQ(MkdirAll(deep, 0700), nullptr);
  EXPECT_TRUE(fs::is_directory(Widen(deep)));
  EXPECT_EQ(MkdirAll(deep, 0700), nullptr) << "an existing folder is fine";
  ASSERT_EQ(WriteFileAtomic(JoinPath({deep, "f"}), "x", 0600), nullptr);
  const error onto_file = MkdirAll(JoinPath({deep, "f"}), 0700);
  ASSERT_NE(onto_file, nullptr);
  EXPECT_FALSE(IsNotExist(onto_file));
}

TEST(WindowsFiles, AppendFileAppendsBytesUnchanged) {
  Folder folder;
  const std::string path = folder / "trace-ü.log";
  for (const char* line : {"one\n", "two\n"}) {
    const int fd = OpenAppendFile(path, 0600);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(_write(fd, line, 4), 4);
    _close(fd);
  }
  EXPECT_EQ(ReadWide(path), "one\ntwo\n");
}

TEST(WindowsEnv, Utf8ValuesRoundTripAndReachTheCRuntime) {
  ASSERT_EQ(Setenv("WI_TEST_WINDOWS", "Grüße"), nullptr);
  EXPECT_EQ(LookupEnv("WI_TEST_WINDOWS"), std::optional<std::string>("Grüße"));
  EXPECT_NE(std::getenv("WI_TEST_WINDOWS"), nullptr) << "std::getenv sees it too";
  ASSERT_EQ(Unsetenv("WI_TEST_WINDOWS"), nullptr);
  EXPECT_EQ(LookupEnv("WI_TEST_WINDOWS"), std::nullopt);
  EXPECT_EQ(std::getenv("WI_TEST_WINDOWS"), nullptr);
  EXPECT_NE(Setenv("BAD=NAME", "x"), nullptr);
}

TEST(WindowsLocalTime, OffsetFollowsTheTimeZone) {
  // The C run time's TZ names the zone as "name", hours west of UTC; no summer time.
  struct Case {
    const char* tz;
    long offset;
  };
  const std::time_t moment = 1767323045;  // 2026-01-02T03:04:05Z
  for (const Case& c : {Case{"TZ=XYZ-3", 3 * 3600}, Case{"TZ=ABC5", -5 * 3600}, Case{"TZ=UTC0", 0},
                        Case{"TZ=IST-5:30", 5 * 3600 + 1800}}) {
    _putenv(c.tz);
    _tzset();
    const LocalTime local = ToLocalTime(moment);
    EXPECT_EQ(local.utc_offset, c.offset) << c.tz;
  }
  _putenv("TZ=UTC0");
  _tzset();
  const LocalTime utc = ToLocalTime(moment);
  EXPECT_EQ(utc.fields.tm_hour, 3);
  EXPECT_EQ(utc.fields.tm_mday, 2);
  _putenv("TZ=");
  _tzset();
}

}  // namespace
}  // namespace wi::platform::os
