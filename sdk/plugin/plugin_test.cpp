/*
 * Tests the start-up path of a plug-in: StartWithArgs and Start either answer a metadata request
 * on standard output or run the plug-in's command. Each test builds on a fixture that points the
 * host configuration at a temporary folder. TestPlugin records what Run was given, while
 * ExitingPlugin makes any call of Run visible as exit status 0 in a death test. Standard output is
 * swapped at descriptor level, and must be read back through Text before it is compared.
 */
#include "sdk/plugin/plugin.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <iostream>

#include "platform/os/testing/temp_dir.h"
#include "platform/os/testing/unprivileged.h"
#include "tests/support/config_folder.h"

namespace wi::sdk::plugin {
namespace {

using tests::support::ConfigFolder;

class TestPlugin final : public Plugin {
 public:
  PluginMetadata GetMetadata() override {
    PluginMetadata m;
    m.Name = "demo-plugin";
    m.Version = {0, 0, 1};
    m.MinCliVersion = {0, 0, 1};
    m.Namespaces = std::vector<Namespace>{{"", "wi", std::nullopt, "Demo <plug-in> & more"}};
    Command c;
    c.Namespace = "wi";
    c.Name = "list";
    c.Description = "List";
    c.Usage = "wi list";
    // An explicitly empty list must appear as [] in kAnswer, while the Aliases left unset must
    // appear as null.
    c.Flags = std::vector<Flag>{};
    m.Commands = std::vector<Command>{c};
    // kAnswer expects 0.2.0, so the tests pass only if this value is replaced before the answer is
    // written.
    m.SDKVersion = {9, 9, 9};
    return m;
  }
  void Run(PluginContext& context, const std::vector<std::string>& args) override {
    ++runs;
    received = args;
    directory = context.PluginDirectory();
    locale = context.Locale();
  }
  int runs = 0;
  std::vector<std::string> received;
  std::string directory;
  std::string locale;
};

// A plug-in whose Run says so on standard error and ends the process with status 0.
class ExitingPlugin final : public Plugin {
 public:
  PluginMetadata GetMetadata() override {
    PluginMetadata m;
    m.Name = "demo-plugin";
    return m;
  }
  void Run(PluginContext&, const std::vector<std::string>&) override {
    std::fputs("RUN CALLED\n", stderr);
    std::fflush(stderr);
    ::_exit(0);
  }
};

// Sends file descriptor 1 into a file for the life of the object.
class CapturedStdout {
 public:
  explicit CapturedStdout(std::string path) : path_(std::move(path)) {
    // Text buffered before the capture must leave through the old descriptor; otherwise it would
    // be flushed into the file later.
    std::fflush(stdout);
    std::cout.flush();
    saved_ = ::dup(1);
    int fd = ::open(path_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ::dup2(fd, 1);
    ::close(fd);
  }
  ~CapturedStdout() { Restore(); }
  // Ends the capture before reading, so the file is complete and later test messages reach the
  // real standard output again.
  std::string Text() {
    Restore();
    return platform::os::testing::ReadAll(path_);
  }

 private:
  void Restore() {
    // Text and the destructor both come here; after the first call saved_ is -1 and the second
    // does nothing.
    if (saved_ < 0) return;
    // Buffered output has to reach the file while descriptor 1 still refers to it.
    std::fflush(stdout);
    ::dup2(saved_, 1);
    ::close(saved_);
    saved_ = -1;
  }
  std::string path_;
  int saved_ = -1;
};

class StartTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // This style runs the test again from its start in a fresh process, so the child passes
    // through SetUp too.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    env_.Set("RUZIRUZIDARE_CONFIG_HOME", config_.Path().string());
  }
  platform::os::testing::ScopedEnv env_;
  ConfigFolder config_;
};

constexpr const char* kAnswer =
    R"({"Name":"demo-plugin","Aliases":null,"Version":{"Major":0,"Minor":0,"Build":1},)"
    R"("MinCliVersion":{"Major":0,"Minor":0,"Build":1},)"
    R"("Namespaces":[{"ParentName":"","Name":"wi","Aliases":null,"Description":"Demo \u003cplug-in\u003e \u0026 more"}],)"
    R"("Commands":[{"Namespace":"wi","Name":"list","Alias":"","Aliases":null,"Description":"List",)"
    R"("Usage":"wi list","Flags":[],"Hidden":false}],"SDKVersion":{"Major":0,"Minor":2,"Build":0}})";

TEST_F(StartTest, SendMetadataWritesTheAnswerAloneAndRunsNothing) {
  // A command run stops on a configuration like this one, so an answer despite it shows that
  // metadata needs no configuration.
  config_.Write("config.json", "{broken");
  TestPlugin plugin;
  CapturedStdout out((config_ / "stdout").string());
  StartWithArgs(plugin, {"SendMetadata"});
  EXPECT_EQ(out.Text(), kAnswer);
  EXPECT_EQ(plugin.runs, 0);
  EXPECT_EQ(config_.Read("config.json"), "{broken") << "the host configuration is not read";
  EXPECT_FALSE(config_.Exists("plugins"));
}

TEST_F(StartTest, StartDropsTheProgramName) {
  TestPlugin plugin;
  CapturedStdout out((config_ / "stdout").string());
  char program[] = "/path/to/demo";
  char word[] = "SendMetadata";
  char* argv[] = {program, word, nullptr};
  Start(plugin, 2, argv);
  EXPECT_EQ(out.Text(), kAnswer);
}

TEST_F(StartTest, EverythingElseIsACommandRunWithTheArgumentsUnchanged) {
  // Near misses of the metadata request: other letter case, a trailing blank, an extra argument,
  // no argument at all. Only the exact word standing alone asks for metadata.
  const std::vector<std::vector<std::string>> cases = {
      {"sendmetadata"}, {"SendMetadata "}, {"SendMetadata", "x"}, {}, {"list", "--json"}};
  for (const auto& args : cases) {
    TestPlugin plugin;
    // Each round truncates the same file, so no output carries over from the case before.
    CapturedStdout out((config_ / "stdout").string());
    StartWithArgs(plugin, args);
    EXPECT_EQ(out.Text(), "");
    EXPECT_EQ(plugin.runs, 1);
    EXPECT_EQ(plugin.received, args);
    EXPECT_EQ(plugin.directory, (config_ / "plugins/demo-plugin").string());
  }
  EXPECT_TRUE(config_.Exists("config.json")) << "the first read creates the missing host file";
}

TEST_F(StartTest, ABrokenHostConfigurationStopsTheRunBeforeRun) {
  config_.Write("config.json", "{\"Locale\": ");
  ExitingPlugin plugin;
  // Status 2 rather than 0 proves that Run was not reached. The anchored pattern also demands that
  // the message is a single line and all there is on standard error.
  EXPECT_EXIT(StartWithArgs(plugin, {"list"}), ::testing::ExitedWithCode(2), "^configuration error: [^\n]+\n$");
  EXPECT_EQ(config_.Read("config.json"), "{\"Locale\": ") << "the broken file is left as it is";
}

// Run as a user that is not root (root reads every file).
TEST_F(StartTest, AnUnreadableHostConfigurationStopsTheRunToo) {
  config_.Write("config.json", "{}", std::filesystem::perms::none);
  ExitingPlugin plugin;
  // The child drops its rights itself, leaving the parent's untouched. Status 3 keeps a failed
  // drop apart from the expected 2.
  EXPECT_EXIT(
      {
        if (!platform::os::testing::BecomeUnprivileged({config_.Path().string()})) std::_Exit(3);
        StartWithArgs(plugin, {});
      },
      ::testing::ExitedWithCode(2), "^configuration error: .*config.json");
}

}  // namespace
}  // namespace wi::sdk::plugin
