/*
 * Checks DiskPersistor against real files in temporary folders, and KeyMap's decoding and encoding
 * in memory. The file tests pass a small text record whose counter shows whether Load decoded
 * anything, and whose hook lets a test act in the middle of a Load. Contents and modes are then
 * read back from disk, so the checks cover what was left there as well as the returned error.
 */
#include "sdk/ostrix/configuration/disk_persistor.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <iterator>

#include "platform/os/testing/held_fifo.h"
#include "platform/os/testing/temp_dir.h"
#include "sdk/ostrix/configuration/key_map.h"

namespace wi::sdk::ostrix::configuration {
namespace {

using platform::os::testing::HeldFifo;
using platform::os::testing::ModeOf;
using platform::os::testing::ReadAll;
using platform::os::testing::TempDir;
using platform::os::testing::WriteAll;

// A record that is a plain text; it can run an action when asked for its bytes.
class TextRecord final : public DataInterface {
 public:
  Result<std::string> Marshal() override {
    // Load marshals after its read has found no file and before its create, so an action run here
    // falls exactly into that gap.
    if (on_marshal) on_marshal();
    return text;
  }
  error Unmarshal(const std::string& bytes) override {
    // Counted before the content is checked, so a refused decode counts as well.
    ++unmarshal_calls;
    // Returns before text is assigned, so a failed decode leaves the record as it was.
    if (bytes.starts_with("bad")) return platform::errors::New("cannot decode");
    text = bytes;
    return nullptr;
  }
  std::string text = "defaults";
  int unmarshal_calls = 0;
  std::function<void()> on_marshal;
};

TEST(DiskPersistor, LoadOfAMissingFileInAMissingFolderCreatesBoth) {
  TempDir dir;
  DiskPersistor persistor(dir.Sub("a/b/config.json"));
  EXPECT_FALSE(persistor.Exists());
  TextRecord record;
  ASSERT_EQ(persistor.Load(record), nullptr);
  EXPECT_EQ(ModeOf(dir.Sub("a")), 0700u);
  EXPECT_EQ(ModeOf(dir.Sub("a/b")), 0700u);
  EXPECT_EQ(ModeOf(dir.Sub("a/b/config.json")), 0600u);
  EXPECT_EQ(ReadAll(dir.Sub("a/b/config.json")), "defaults");
  // The file was written from the record, so Load had no reason to decode it back.
  EXPECT_EQ(record.unmarshal_calls, 0);
  EXPECT_TRUE(persistor.Exists());
}

TEST(DiskPersistor, AFileThatAppearsBeforeTheCreateIsReadAndKept) {
  TempDir dir;
  const std::string path = dir.Sub("config.json");
  DiskPersistor persistor(path);
  TextRecord record;
  // Another process writes the file between our failed read and our create.
  record.on_marshal = [&] { WriteAll(path, "theirs"); };
  // The exclusive create finds the file already there, so Load reads a second time and decodes
  // "theirs" over "defaults".
  ASSERT_EQ(persistor.Load(record), nullptr);
  EXPECT_EQ(ReadAll(path), "theirs");
  EXPECT_EQ(record.text, "theirs");
}

TEST(DiskPersistor, UndecodableContentIsReportedAndLeftAsItIs) {
  TempDir dir;
  const std::string path = dir.Sub("config.json");
  WriteAll(path, "bad content");
  DiskPersistor persistor(path);
  TextRecord record;
  // The read succeeds and only the decode fails. Load returns that error directly and does not
  // reach the branch that writes defaults.
  EXPECT_NE(persistor.Load(record), nullptr);
  EXPECT_EQ(ReadAll(path), "bad content");
}

TEST(DiskPersistor, AFolderInPlaceOfTheFileIsAnError) {
  TempDir dir;
  std::filesystem::create_directories(dir.Sub("config.json"));
  DiskPersistor persistor(dir.Sub("config.json"));
  TextRecord record;
  // The path exists, so the failed read is not taken for a missing file and Load stops before its
  // create.
  EXPECT_NE(persistor.Load(record), nullptr);
  EXPECT_NE(persistor.Save(record), nullptr);
}

// A FIFO or a device in the file's place is no missing file: the load fails
// naming the file, at once, and nothing is created or saved over it.
TEST(DiskPersistor, NotARegularFileFailsTheLoadAndIsNeitherCreatedNorReplaced) {
  TempDir dir;
  ASSERT_EQ(::mkfifo(dir.Sub("fifo.json").c_str(), 0600), 0);
  // The relative target is resolved from the link's own folder, so it names the FIFO made just
  // above.
  ASSERT_EQ(::symlink("fifo.json", dir.Sub("to-fifo.json").c_str()), 0);
  ASSERT_EQ(::symlink("/dev/zero", dir.Sub("to-zero.json").c_str()), 0);
  for (const std::string name : {"fifo.json", "to-fifo.json", "to-zero.json"}) {
    DiskPersistor persistor(dir.Sub(name));
    EXPECT_TRUE(persistor.Exists()) << name;
    TextRecord record;
    error err = persistor.Load(record);
    ASSERT_NE(err, nullptr) << name;
    // The message carries the path the persistor was given, even where that path is a link to
    // something else.
    EXPECT_EQ(err->Error(), "open " + dir.Sub(name) + ": Not a regular file");
    EXPECT_EQ(record.unmarshal_calls, 0) << name;
    EXPECT_EQ(record.text, "defaults") << name;
  }
  DiskPersistor fifo(dir.Sub("fifo.json"));
  TextRecord record;
  EXPECT_NE(fifo.Save(record), nullptr);
  EXPECT_TRUE(std::filesystem::is_fifo(dir.Sub("fifo.json")));
  EXPECT_TRUE(std::filesystem::is_symlink(dir.Sub("to-zero.json")));
  // Just the three entries made above: the failed loads and the failed save added no file, not
  // even a temporary one.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 3);

  // With bytes waiting in the FIFO, a load that took any, or a save that
  // wrote into it, shows.
  HeldFifo held(dir.Sub("fifo.json"), "waiting");
  ASSERT_TRUE(held.Ready());
  for (const std::string name : {"fifo.json", "to-fifo.json"}) {
    DiskPersistor persistor(dir.Sub(name));
    TextRecord again;
    EXPECT_NE(persistor.Load(again), nullptr) << name;
    EXPECT_NE(persistor.Save(again), nullptr) << name;
  }
  EXPECT_EQ(held.Contents(), "waiting");
}

TEST(DiskPersistor, SaveKeepsTheModeOfAnExistingFile) {
  TempDir dir;
  const std::string path = dir.Sub("config.json");
  WriteAll(path, "old");
  ::chmod(path.c_str(), 0644);
  DiskPersistor persistor(path);
  TextRecord record;
  record.text = "new";
  ASSERT_EQ(persistor.Save(record), nullptr);
  EXPECT_EQ(ReadAll(path), "new");
  // The mode that Save passes on, 0600, applies to a new file only; here the 0644 set beforehand
  // has to survive the replacement.
  EXPECT_EQ(ModeOf(path), 0644u);
}

TEST(KeyMap, SortsKeysAtEveryLevelAndWritesNumbersAsDoubles) {
  KeyMap map;
  // The second "b" replaces the first, so 2 is written and 1.50 is gone, and 1e2 comes out as 100.
  // "B" sorts before "a" and "Y" before "z" because upper-case ASCII letters have the lower byte
  // values.
  ASSERT_EQ(map.Unmarshal(R"({"b":1.50,"a":{"z":1e2,"Y":[3,{"k":true,"j":null}]},"B":"<&>","b":2})"), nullptr);
  auto bytes = map.Marshal();
  ASSERT_TRUE(bytes);
  EXPECT_EQ(*bytes,
            "{\n"
            "  \"B\": \"\\u003c\\u0026\\u003e\",\n"
            "  \"a\": {\n"
            "    \"Y\": [\n"
            "      3,\n"
            "      {\n"
            "        \"j\": null,\n"
            "        \"k\": true\n"
            "      }\n"
            "    ],\n"
            "    \"z\": 100\n"
            "  },\n"
            "  \"b\": 2\n"
            "}");
}

TEST(KeyMap, RefusesANonObjectAndNumbersBeyondDoubles) {
  KeyMap map;
  EXPECT_NE(map.Unmarshal("[1,2]"), nullptr);
  // This is well-formed JSON, but 1e400 lies above the largest double, about 1.8e308.
  EXPECT_NE(map.Unmarshal(R"({"a":1e400})"), nullptr);
  EXPECT_NE(map.Unmarshal(R"({"a":)"), nullptr);
  // Null is accepted as an empty map, unlike the array above, and the refused reads before it do
  // not get in the way.
  ASSERT_EQ(map.Unmarshal("null"), nullptr);
  EXPECT_EQ(*map.Marshal(), "{}");
}

}  // namespace
}  // namespace wi::sdk::ostrix::configuration
