// Configuration files that are not regular files, end to end: a FIFO, a link
// to a FIFO or a link to /dev/zero in place of the host, Cloud Foundry or
// plug-in configuration. Every run ends as it does when that file holds
// broken JSON (a file that fails to load): a command stops with the
// configuration error, now naming the file, and the metadata answer is the
// same. What stands in the file's place is left as it was.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/e2e/plugin_harness.h"

namespace wi::tests::e2e {
namespace {

namespace fs = std::filesystem;
using support::RunResult;

const std::string kBrokenJson = R"({"IAMToken": )";
// Not logged in, so that the login check of a command reads the Cloud Foundry
// configuration too.
const std::string kLoggedOutHostConfig = R"({"Region": "us-south"})";

enum class Stand { kBrokenJson, kFifo, kLinkToFifo, kLinkToZero };

const char* NameOf(Stand stand) {
  switch (stand) {
    case Stand::kBrokenJson: return "broken JSON";
    case Stand::kFifo: return "FIFO";
    case Stand::kLinkToFifo: return "link to a FIFO";
    case Stand::kLinkToZero: return "link to /dev/zero";
  }
  return "?";
}

// Puts the stand-in at path, in place of whatever was there.
void PutInPlace(const fs::path& path, Stand stand) {
  fs::remove_all(path);
  fs::create_directories(path.parent_path());
  const fs::path fifo = path.string() + ".fifo";
  switch (stand) {
    case Stand::kBrokenJson: {
      FILE* file = std::fopen(path.c_str(), "wb");
      ASSERT_NE(file, nullptr);
      std::fputs(kBrokenJson.c_str(), file);
      std::fclose(file);
      break;
    }
    case Stand::kFifo: ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0); break;
    case Stand::kLinkToFifo:
      ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
      fs::create_symlink(fifo, path);
      break;
    case Stand::kLinkToZero: fs::create_symlink("/dev/zero", path); break;
  }
}

// Whether the stand-in is still at path as it was put there.
bool StillInPlace(const fs::path& path, Stand stand) {
  std::error_code ec;
  switch (stand) {
    case Stand::kBrokenJson: {
      FILE* file = std::fopen(path.c_str(), "rb");
      if (file == nullptr) return false;
      char buffer[64] = {};
      const std::size_t got = std::fread(buffer, 1, sizeof buffer, file);
      std::fclose(file);
      return std::string(buffer, got) == kBrokenJson;
    }
    case Stand::kFifo: return !fs::is_symlink(path, ec) && fs::is_fifo(path, ec);
    case Stand::kLinkToFifo: return fs::is_symlink(path, ec) && fs::is_fifo(path, ec);
    case Stand::kLinkToZero: return fs::is_symlink(path, ec) && fs::read_symlink(path, ec) == "/dev/zero";
  }
  return false;
}

struct ConfigFile {
  const char* name;
  // Below the harness's configuration folder.
  const char* relative;
  // Whether a command reads the file (the plug-in's commands keep nothing in
  // its own configuration, so they never load that one).
  bool read_by_commands;
};

class ConfigFileTest : public testing::TestWithParam<ConfigFile> {
 protected:
  // A run with the stand-in at the file and the other files as usual; the
  // time limit only guards against a hang.
  RunResult RunWith(Stand stand, const std::vector<std::string>& args) {
    fs::remove_all(harness_.Folder() / "config");
    harness_.WriteHostConfig(kLoggedOutHostConfig);
    PutInPlace(Path(), stand);
    support::RunSpec run = harness_.Spec(args);
    run.time_limit = std::chrono::seconds(60);
    const RunResult r = support::RunProgram(run);
    EXPECT_FALSE(r.timed_out) << NameOf(stand) << ": " << args[0] << " did not end";
    EXPECT_EQ(r.signal, 0) << NameOf(stand) << ": " << args[0];
    EXPECT_TRUE(StillInPlace(Path(), stand)) << NameOf(stand) << ": " << args[0] << " changed it";
    return r;
  }
  fs::path Path() { return harness_.Folder() / "config" / GetParam().relative; }

  PluginHarness harness_;
};

TEST_P(ConfigFileTest, NotARegularFileEndsTheRunAsAFileThatFailsToLoad) {
  const RunResult broken_metadata = RunWith(Stand::kBrokenJson, {"SendMetadata"});
  ASSERT_EQ(broken_metadata.exit_code, 0) << broken_metadata.err;
  ASSERT_TRUE(broken_metadata.out.starts_with(R"({"Name":"wendric-iaas",)")) << broken_metadata.out.substr(0, 200);
  const RunResult broken_command = RunWith(Stand::kBrokenJson, {"instances"});
  if (GetParam().read_by_commands) {
    ASSERT_EQ(broken_command.exit_code, 2) << broken_command.out;
    ASSERT_EQ(broken_command.err.rfind("configuration error: ", 0), 0u) << broken_command.err;
  } else {
    ASSERT_EQ(broken_command.exit_code, 1) << broken_command.err;
    ASSERT_NE(broken_command.out.find("Not logged in."), std::string::npos) << broken_command.out;
  }
  for (const Stand stand : {Stand::kFifo, Stand::kLinkToFifo, Stand::kLinkToZero}) {
    const RunResult metadata = RunWith(stand, {"SendMetadata"});
    EXPECT_EQ(metadata.exit_code, broken_metadata.exit_code) << NameOf(stand) << ": " << metadata.err;
    EXPECT_EQ(metadata.out, broken_metadata.out) << NameOf(stand);
    EXPECT_EQ(metadata.err, broken_metadata.err) << NameOf(stand);

    const RunResult command = RunWith(stand, {"instances"});
    EXPECT_EQ(command.exit_code, broken_command.exit_code) << NameOf(stand) << ": " << command.err;
    EXPECT_EQ(command.out, broken_command.out) << NameOf(stand);
    if (GetParam().read_by_commands) {
      EXPECT_EQ(command.err, "configuration error: open " + Path().string() + ": Not a regular file\n")
          << NameOf(stand);
    } else {
      EXPECT_EQ(command.err, broken_command.err) << NameOf(stand);
    }
  }
  EXPECT_TRUE(harness_.Service().Requests().empty());
}

INSTANTIATE_TEST_SUITE_P(EachFile, ConfigFileTest,
                         testing::Values(ConfigFile{"Host", "config.json", true},
                                         ConfigFile{"CloudFoundry", ".cf/config.json", true},
                                         ConfigFile{"Plugin", "plugins/wendric-iaas/config.json", false}),
                         [](const testing::TestParamInfo<ConfigFile>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace wi::tests::e2e
