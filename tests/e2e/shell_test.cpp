// The plug-in as the host CLI runs it: the metadata answer, help, usage errors,
// the pre-checks, locale choice and the service address, end to end.

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "tests/e2e/plugin_harness.h"

namespace wi::tests::e2e {
namespace {

using support::RunResult;

// Runs the plug-in with a given argument list and compares its exit status, standard output and
// standard error with fixed texts. The tests tell four outcomes apart: 0 for success, 1 for a
// failed command or wrong usage, 2 for configuration that stops the run, 3 for an unknown command
// or help topic. Texts for status 1 are expected on standard output, those for 2 and 3 on standard
// error. Environment and host configuration are set through the harness before the run they should
// affect, and several tests also check that the service received no request.
class ShellTest : public testing::Test {
 protected:
  // GoogleTest builds a new fixture for each test, so environment and configuration changes never
  // reach another test. Within one test they stay in force for later runs unless overwritten.
  PluginHarness harness_;
};

TEST_F(ShellTest, MetadataAnswerIsOneCompactDocumentWithoutNewline) {
  const RunResult r = harness_.Run({"SendMetadata"});
  ASSERT_EQ(r.exit_code, 0) << r.err;
  EXPECT_EQ(r.err, "");
  // rfind with position 0 can match only at the start, so the result is 0 for a matching prefix
  // and npos otherwise. The prefix pins the key order and the absence of spaces, which a
  // comparison of parsed JSON would miss.
  EXPECT_EQ(
      r.out.rfind(R"({"Name":"wendric-iaas","Aliases":null,"Version":{"Major":0,"Minor":0,"Build":1},)"
                  R"("MinCliVersion":{"Major":0,"Minor":0,"Build":1},"Namespaces":[{"ParentName":"","Name":"wi",)"
                  R"("Aliases":null,"Description":"Plug-in for the Veltrom Cloud Wendric Virtual Server Service."}],)"
                  R"("Commands":[{"Namespace":"wi","Name":"image","Alias":"img","Aliases":null,)"
                  R"("Description":"View details of an image","Usage":"${COMMAND_NAME} wi image IMAGE_ID [--json]\n\n)"
                  R"(   IMAGE_ID: The unique identifier of the image","Flags":[{"Name":"json",)"
                  R"("Description":"Format output in JSON","HasValue":false,"Hidden":false}],"Hidden":false},)",
                  0),
      0u)
      << r.out.substr(0, 600);
  // A command without flags carries an empty array, not null, whereas the missing alias list is
  // null.
  EXPECT_NE(r.out.find(R"({"Namespace":"wi","Name":"image-delete","Alias":"imgd","Aliases":null,)"
                       R"("Description":"Delete an image from this account","Usage":"${COMMAND_NAME} wi image-delete )"
                       R"(IMAGE_ID\n\n   IMAGE_ID: The unique identifier of the image","Flags":[],"Hidden":false})"),
            std::string::npos);
  // A command without an alias has an empty string in Alias, not null.
  EXPECT_NE(r.out.find(R"("Name":"key","Alias":"",)"), std::string::npos);
  // The usage line of network-create quotes its ranges: <, > and & would be escaped, quotes are \".
  EXPECT_NE(r.out.find(R"(--ip-range \"startIP-endIP[,startIP-endIP]\")"), std::string::npos);
  // Matching the very end proves that nothing follows the closing brace, not even a newline.
  EXPECT_TRUE(r.out.ends_with(R"(],"SDKVersion":{"Major":0,"Minor":2,"Build":0}})")) << r.out.substr(r.out.size() - 80);
  EXPECT_TRUE(harness_.Service().Requests().empty());
  // Two answers of the same configuration are identical.
  EXPECT_EQ(harness_.Run({"SendMetadata"}).out, r.out);
}

// The expected answer was written from the command tables of the plug-in's
// documentation (names, aliases, usage lines and texts, flags with their kinds
// and descriptions), not produced by the program.
std::string ExpectedMetadata() {
  // The variable names the source root. Without it the path is relative to the working directory,
  // so the test must then be started from that root.
  const char* source = std::getenv("WI_SOURCE_DIR");
  std::ifstream in(std::string(source != nullptr ? source : ".") + "/tests/e2e/expected/metadata_en_US.json",
                   std::ios::binary);
  // If the file can't be opened, nothing is copied and the result is an empty string. The caller's
  // size check turns that into a clear failure.
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

TEST_F(ShellTest, MetadataAnswerIsTheDocumentedTableByteForByte) {
  const std::string expected = ExpectedMetadata();
  // The lower bound also catches a truncated file, and stops the test before a byte comparison
  // that would print a long, misleading difference.
  ASSERT_GT(expected.size(), 10000u) << "the expected answer file is missing";
  const RunResult r = harness_.Run({"SendMetadata"});
  ASSERT_EQ(r.exit_code, 0) << r.err;
  EXPECT_EQ(r.out, expected);
}

// The host's Locale setting translates descriptions but leaves usage lines alone, so both halves
// are checked: an English description must be gone and an English usage line must remain.
TEST_F(ShellTest, MetadataAnswerInTheHostLocale) {
  harness_.WriteHostConfig(R"({"Locale": "de_DE"})");
  const RunResult r = harness_.Run({"SendMetadata"});
  ASSERT_EQ(r.exit_code, 0) << r.err;
  EXPECT_EQ(r.out.find("Format output in JSON"), std::string::npos) << "the flag descriptions are translated";
  EXPECT_NE(r.out.find("${COMMAND_NAME} wi images [--json]"), std::string::npos) << "usage lines stay English";
}

// The word is special only when it is the sole argument. With a second one it goes through
// ordinary command lookup, and nothing may appear on standard output.
TEST_F(ShellTest, SendMetadataWithAFurtherArgumentIsAnUnknownCommand) {
  const RunResult r = harness_.Run({"SendMetadata", "x"});
  EXPECT_EQ(r.exit_code, 3);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err, "No help topic for 'SendMetadata'\n");
}

// The metadata lists aliases, but the plug-in itself looks up full command names only. The help
// command reports an unknown topic with the same text and status.
TEST_F(ShellTest, AnAliasTypedAsTheCommandIsNotFound) {
  const RunResult r = harness_.Run({"imgs"});
  EXPECT_EQ(r.exit_code, 3);
  EXPECT_EQ(r.err, "No help topic for 'imgs'\n");
  const RunResult help = harness_.Run({"help", "nothing-such"});
  EXPECT_EQ(help.exit_code, 3);
  EXPECT_EQ(help.err, "No help topic for 'nothing-such'\n");
}

TEST_F(ShellTest, ApplicationHelp) {
  // An empty argument list prints the application help and counts as success.
  const RunResult r = harness_.Run({});
  ASSERT_EQ(r.exit_code, 0);
  EXPECT_EQ(r.out.rfind("NAME:\n   ruziruzidare wendric-iaas - A new cli application\n\nUSAGE:\n   wendric-iaas "
                        "[global options] command [command options] [arguments...]\n\nVERSION:\n   0.0.1\n\n"
                        "COMMANDS:\n   help, h  Shows a list of commands or help for one command\n\n   Images:\n"
                        "     image               ruziruzidare wi image IMAGE_ID [--json]\n",
                        0),
            0u)
      << r.out;
  EXPECT_TRUE(r.out.ends_with("GLOBAL OPTIONS:\n   --help, -h     show help\n   --version, -v  print the version\n"))
      << r.out;
  EXPECT_EQ(harness_.Run({"--version"}).out, "ruziruzidare wendric-iaas version 0.0.1\n");
}

// The application flags given under both names print the version or the help;
// a bad application flag is a usage error with status 1.
TEST_F(ShellTest, ApplicationFlagsInBothFormsAndUsageErrors) {
  struct Case {
    std::vector<std::string> words;
    std::string out_start;
    int status;
  } cases[] = {
      {{"-v", "--version"}, "ruziruzidare wendric-iaas version 0.0.1\n", 0},
      {{"--help", "-h"}, "NAME:\n   ruziruzidare wendric-iaas - A new cli application\n", 0},
      {{"--bogus"}, "Incorrect Usage.\n\nNAME:\n   ruziruzidare wendric-iaas - A new cli application\n", 1},
      {{"instances", "--help", "-h", "--bogus"}, "Incorrect Usage.\n\nNAME:\ninstances - ", 1},
  };
  // The last case gives both help forms and an unknown flag. The unknown flag wins, since the
  // output starts with "Incorrect Usage." and not with the complaint about two forms.
  for (const Case& c : cases) {
    const RunResult r = harness_.Run(c.words);
    EXPECT_EQ(r.exit_code, c.status) << c.words[0];
    EXPECT_EQ(r.out.rfind(c.out_start, 0), 0u) << c.words[0] << "\n" << r.out;
  }
  // The loop compares only the start of the output; full equality here shows that giving both
  // forms prints the version once.
  EXPECT_EQ(harness_.Run({"-v", "--version"}).out, "ruziruzidare wendric-iaas version 0.0.1\n");
  EXPECT_TRUE(harness_.Service().Requests().empty());
}

TEST_F(ShellTest, CommandHelpWithAndWithoutOptions) {
  EXPECT_EQ(
      harness_.Run({"image-delete", "--help"}).out,
      "NAME:\nimage-delete - Delete an image from this account\n\nUSAGE:\nruziruzidare wi image-delete IMAGE_ID\n\n");
  const RunResult r = harness_.Run({"help", "instance-update"});
  EXPECT_EQ(r.exit_code, 0);
  EXPECT_EQ(r.out,
            "NAME:\ninstance-update - Update a server instance\n\nUSAGE:\nruziruzidare wi instance-update INSTANCE_ID "
            "[--memory AMOUNT] [--name NEW_NAME] [--processors NUMBER] [--processor-type TYPE] [--json]\n\nOPTIONS:\n"
            "   --memory value          New amount of memory for the server instance (default: 0)\n"
            "   --name value            New name of the server instance\n"
            "   --processors value      New amount of processors for the server instance (default: 0)\n"
            "   --processor-type value  New processor type for the server instance\n"
            "   --json                  Format output in JSON\n\n");
  // Help comes before the login check.
  harness_.WriteHostConfig("{}");
  const RunResult short_form = harness_.Run({"instances", "-h"});
  EXPECT_EQ(short_form.exit_code, 0);
  EXPECT_EQ(short_form.out.rfind("NAME:\ninstances - List all server instances\n", 0), 0u) << short_form.out;
}

TEST_F(ShellTest, CommandNamePlaceholderFollowsTheHostCLIName) {
  struct Case {
    std::vector<std::pair<std::string, std::string>> set;
    std::string usage_line;
  };
  // The first variable wins when it is not empty, then the second is tried. With both empty the
  // name is empty too, which leaves the leading space in the third expected line.
  for (const Case& c : {Case{{{"RUZIRUZIDARE_CLI", "ruzi"}}, "ruzi wi images [--json]"},
                        Case{{{"RUZIRUZIDARE_CLI", ""}, {"OSTRIX_CLI", "ox"}}, "ox wi images [--json]"},
                        Case{{{"RUZIRUZIDARE_CLI", ""}, {"OSTRIX_CLI", ""}}, " wi images [--json]"}}) {
    // Values carry over from one case to the next, so each later case must overwrite the first
    // variable explicitly: without that, "ruzi" would still win in the second case.
    for (const auto& [name, value] : c.set) harness_.Env()[name] = value;
    const RunResult r = harness_.Run({"images", "--help"});
    EXPECT_NE(r.out.find("USAGE:\n" + c.usage_line + "\n"), std::string::npos) << r.out;
  }
}

TEST_F(ShellTest, UsageErrorPrintsTheHelpAndFails) {
  // The memory flag takes a number, so "lots" is rejected while the command line is parsed, before
  // any request.
  const RunResult r = harness_.Run({"instance-create", "web", "--memory", "lots"});
  EXPECT_EQ(r.exit_code, 1);
  EXPECT_EQ(r.out.rfind("Incorrect Usage.\n\nNAME:\ninstance-create - Create a server instance\n", 0), 0u) << r.out;
  EXPECT_TRUE(harness_.Service().Requests().empty());
  // A command refuses both forms of one flag, unlike the application level, where "--help -h"
  // succeeds.
  const RunResult two_forms = harness_.Run({"instances", "--help", "-h"});
  EXPECT_EQ(two_forms.exit_code, 1);
  EXPECT_EQ(two_forms.out.rfind("Cannot use two forms of the same flag: help h\n\nNAME:\ninstances", 0), 0u);
}

TEST_F(ShellTest, PreChecksFailBeforeAnyRequest) {
  struct Case {
    std::string config;
    std::string message;
  };
  // The login check comes first. With a token present, a missing CloudType is refused just like
  // "dedicated", so the public cloud is never assumed.
  for (const Case& c :
       {Case{"{}", "Not logged in. Use 'ruziruzidare login' to log in."},
        Case{R"({"IAMToken": "Bearer x", "CloudType": "dedicated"})",
             "The operation is only supported in Veltrom public cloud."},
        Case{R"({"IAMToken": "Bearer x"})", "The operation is only supported in Veltrom public cloud."}}) {
    harness_.WriteHostConfig(c.config);
    const RunResult r = harness_.Run({"instances"});
    EXPECT_EQ(r.exit_code, 1) << c.config;
    EXPECT_EQ(r.out, "FAILED\n" + c.message + "\n\n");
  }
  // Checking the proxy as well rules out a connection attempt that never got as far as the
  // service.
  EXPECT_TRUE(harness_.Service().Requests().empty());
  EXPECT_TRUE(harness_.Proxy().ConnectTargets().empty());
}

TEST_F(ShellTest, OneObjectCommandsNeedExactlyOneArgument) {
  // Only the first element spells out its type: the list's element type is deduced from it, and
  // the bare brace lists then convert to it.
  for (const std::vector<std::string>& args : {std::vector<std::string>{"instance"},
                                               {"instance", "a", "b"},
                                               {"instance-start"},
                                               {"instance-delete", "a", "b"}}) {
    const RunResult r = harness_.Run(args);
    EXPECT_EQ(r.exit_code, 1) << args[0];
    // Too many arguments give the same message as none, so a surplus ID is never silently ignored,
    // which matters most for the delete command.
    EXPECT_EQ(r.out, "FAILED\nInstance ID is required\n\n") << args[0];
  }
  EXPECT_TRUE(harness_.Service().Requests().empty());
}

TEST_F(ShellTest, LocaleFromTheEnvironmentWhenTheHostHasNone) {
  // The namespace description as each locale's file words it; ru-RU has no file and falls back to English.
  const RunResult english = harness_.Run({"SendMetadata"});
  // Comparing with the English answer shows that a translation was loaded without tying the test
  // to its wording.
  for (const char* lang : {"de_DE.UTF-8", "zh_TW.UTF-8", "pt_PT.UTF-8"}) {
    harness_.Env()["LANG"] = lang;
    const RunResult r = harness_.Run({"SendMetadata"});
    ASSERT_EQ(r.exit_code, 0) << lang << r.err;
    EXPECT_NE(r.out, english.out) << lang << " must not be English";
  }
  // An environment locale without a file falls back to English, whereas the same locale in the
  // host configuration stops the start.
  harness_.Env()["LANG"] = "ru_RU.UTF-8";
  EXPECT_EQ(harness_.Run({"SendMetadata"}).out, english.out);
  harness_.Env()["LANG"] = "pt_PT.UTF-8";
  const std::string pt_pt = harness_.Run({"SendMetadata"}).out;
  harness_.Env()["LANG"] = "pt_BR.UTF-8";
  EXPECT_EQ(harness_.Run({"SendMetadata"}).out, pt_pt) << "pt-PT takes the pt_BR file";
  harness_.Env()["LANG"] = "zh_TW.UTF-8";
  const std::string zh_tw = harness_.Run({"SendMetadata"}).out;
  harness_.Env()["LANG"] = "zh_HK.UTF-8";
  EXPECT_EQ(harness_.Run({"SendMetadata"}).out, zh_tw) << "zh-HK and zh-TW share zh_Hant";
}

TEST_F(ShellTest, HostLocaleWithoutAFileStopsTheStart) {
  for (const char* locale : {"ru_RU", "fr-FR"}) {
    // The locale is written with an underscore once and a hyphen once; the error must repeat it
    // exactly as configured.
    harness_.WriteHostConfig(std::string(R"({"Locale": ")") + locale + R"("})");
    const RunResult r = harness_.Run({"SendMetadata"});
    EXPECT_EQ(r.exit_code, 2) << locale;
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, std::string("Asset plugin/i18n/resources/") + locale + ".all.json not found\n");
  }
}

TEST_F(ShellTest, BrokenHostConfigurationStopsACommandButNotTheMetadataAnswer) {
  // The JSON breaks off after the key, so it can't be parsed. The metadata answer still succeeds,
  // while a command that needs the configuration ends with status 2.
  harness_.WriteHostConfig(R"({"IAMToken": )");
  const RunResult metadata = harness_.Run({"SendMetadata"});
  EXPECT_EQ(metadata.exit_code, 0);
  const RunResult r = harness_.Run({"instances"});
  EXPECT_EQ(r.exit_code, 2);
  EXPECT_EQ(r.err.rfind("configuration error: ", 0), 0u) << r.err;
  EXPECT_EQ(harness_.Folder().Read("config/config.json"), R"({"IAMToken": )") << "the file is left as it was";
}

}  // namespace
}  // namespace wi::tests::e2e
