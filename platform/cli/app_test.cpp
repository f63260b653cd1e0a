/*
 * Runs whole command lines through App::Run and checks what comes out: both output streams, the
 * exit status, the returned error and the parsed line the action receives. AppTest builds a sample
 * application, points its writers at string streams and replaces OsExiter() with a recorder, so a
 * run that asks to exit still comes back as an Outcome. Two parameterised suites feed tables of
 * usage errors and of valid command lines through that fixture. The exit function, help printer
 * and templates are process-wide, so a test that changes them needs the fixture, which puts them
 * back.
 */
#include "platform/cli/app.h"

#include <gtest/gtest.h>

#include <optional>
#include <sstream>

#include "platform/cli/help.h"

namespace wi::platform::cli {
namespace {

// The outcome of one run: both streams, the status handed to the exit
// function (0 when the run ended normally), and what the action saw.
struct Outcome {
  std::string out;
  std::string err;
  int status = 0;
  // Kept apart from status, because a status of 0 alone cannot tell an exit with 0 from a run that
  // simply returned.
  bool exited = false;
  error returned;
  // Stays empty when no action ran, which is how the tests prove that help and usage errors stop
  // before the action.
  std::optional<ParsedCommandLine> seen;
};

// Restores the framework's process-wide settings after each test.
class AppTest : public testing::Test {
 protected:
  void SetUp() override {
    // The accessors hand out the shared settings themselves, so copies are kept; a reference would
    // follow whatever the test assigns later.
    saved_exiter_ = OsExiter();
    saved_printer_ = HelpPrinter();
    saved_app_template_ = AppHelpTemplate();
    saved_command_template_ = CommandHelpTemplate();
  }
  void TearDown() override {
    OsExiter() = saved_exiter_;
    HelpPrinter() = saved_printer_;
    AppHelpTemplate() = saved_app_template_;
    CommandHelpTemplate() = saved_command_template_;
  }

  // A small application with two categories, flags of every kind, a command
  // without flags and a hidden command. action_result is what every action returns.
  App SampleApp(Outcome& outcome, error action_result = nullptr) {
    // Captures outcome by reference, so the App must not run after the caller's Outcome is gone.
    // The parsed line is copied into it and therefore outlives the run.
    auto record = [&outcome, action_result](const ParsedCommandLine& line) {
      outcome.seen = line;
      return action_result;
    };
    App app;
    app.Name = "demo";
    app.HelpName = "demo";
    app.Version = "1.2.3";

    Command show;
    show.Name = "show";
    show.Usage = "demo x show ID [--json]";
    show.Description = "Show one item";
    show.Category = "Items";
    show.Flags = {BoolFlag("json", "Format output in JSON")};
    show.Action = record;

    Command create;
    create.Name = "create";
    create.Usage = "demo x create NAME --image-id ID [--memory GB]";
    create.Description = "Create an item";
    create.Category = "Items";
    create.Flags = {StringFlag("image-id", "Image to start from"), DecimalFlag("memory", "Memory in GB"),
                    BoolFlag("json", "Format output in JSON")};
    create.Action = record;

    // Has no flags of its own, so its help has no options section and even --json is an error for
    // it.
    Command remove;
    remove.Name = "remove";
    remove.Usage = "demo x remove ID";
    remove.Description = "Remove an item";
    remove.Category = "Items";
    remove.Action = record;

    Command update;
    update.Name = "update";
    update.Usage = "demo x update ID [--shareable]";
    update.Description = "Update a volume";
    update.Category = "Volumes";
    // Sits beside a visible flag so that the help of update can show the one and leave out the
    // other.
    Flag secret_flag = BoolFlag("debug", "never listed");
    secret_flag.Hidden = true;
    update.Flags = {BoolFlag("shareable", "Whether it can be shared"), secret_flag};
    update.Action = record;

    Command secret;
    secret.Name = "secret";
    secret.Usage = "never listed";
    // The application help is compared as a whole, so this command would break that comparison if
    // it were listed.
    secret.Hidden = true;
    secret.Action = record;

    app.Commands = {show, create, remove, update, secret};
    return app;
  }

  // Builds a fresh application for each call, so several runs in one test share nothing but the
  // process-wide settings. The words start after the program name, and usage_error_status 0 means
  // that a usage error is only returned.
  Outcome Run(std::vector<std::string> words, error action_result = nullptr, int usage_error_status = 0) {
    Outcome outcome;
    App app = SampleApp(outcome, action_result);
    app.UsageErrorExitCode = usage_error_status;
    std::ostringstream out, err;
    app.Writer = &out;
    app.ErrWriter = &err;
    // Unlike a real exit this comes back to its caller, so App::Run goes on to return its error
    // and a test can check both the status and the error.
    OsExiter() = [&outcome](int status) {
      outcome.exited = true;
      outcome.status = status;
    };
    // Run skips the first word as the program name. It differs from the "demo" in the expected
    // texts, so a help text that took its name from the arguments would fail.
    words.insert(words.begin(), "demo-bin");
    outcome.returned = app.Run(words);
    // Both streams are local to this call, so their text is copied out before they go away.
    outcome.out = out.str();
    outcome.err = err.str();
    return outcome;
  }

 private:
  ExitFunc saved_exiter_;
  HelpPrinterFunc saved_printer_;
  std::string saved_app_template_;
  std::string saved_command_template_;
};

// Compared character by character, padding included. Each block is aligned on its own with two
// blanks after its widest entry: under Items "create" has 6 characters, so the usages start 8
// characters after the names and "show" is followed by 4 blanks.
const char kAppHelp[] =
    "NAME:\n"
    "   demo - A new cli application\n"
    "\n"
    "USAGE:\n"
    "   demo [global options] command [command options] [arguments...]\n"
    "\n"
    "VERSION:\n"
    "   1.2.3\n"
    "\n"
    "COMMANDS:\n"
    "   help, h  Shows a list of commands or help for one command\n"
    "\n"
    "   Items:\n"
    "     show    demo x show ID [--json]\n"
    "     create  demo x create NAME --image-id ID [--memory GB]\n"
    "     remove  demo x remove ID\n"
    "\n"
    "   Volumes:\n"
    "     update  demo x update ID [--shareable]\n"
    "\n"
    "GLOBAL OPTIONS:\n"
    "   --help, -h     show help\n"
    "   --version, -v  print the version\n";

// The options column is set by "--image-id value", 16 characters plus 2 blanks, so "--json" is
// followed by 12. Only the decimal flag shows a default, and the help flag is not listed although
// the command accepts it.
const char kCreateHelp[] =
    "NAME:\n"
    "   demo create - demo x create NAME --image-id ID [--memory GB]\n"
    "\n"
    "USAGE:\n"
    "   demo create [command options] [arguments...]\n"
    "\n"
    "CATEGORY:\n"
    "   Items\n"
    "\n"
    "DESCRIPTION:\n"
    "   Create an item\n"
    "\n"
    "OPTIONS:\n"
    "   --image-id value  Image to start from\n"
    "   --memory value    Memory in GB (default: 0)\n"
    "   --json            Format output in JSON\n";

// Without flags both the "[command options]" part of the usage line and the OPTIONS section are
// absent.
const char kRemoveHelp[] =
    "NAME:\n"
    "   demo remove - demo x remove ID\n"
    "\n"
    "USAGE:\n"
    "   demo remove [arguments...]\n"
    "\n"
    "CATEGORY:\n"
    "   Items\n"
    "\n"
    "DESCRIPTION:\n"
    "   Remove an item\n";

// A one-command layout in the style a program installs for its commands.
const char kCompactTemplate[] =
    "NAME:\n{{.Name}}{{with .Aliases}}{{range .}}, {{.}}{{end}}{{end}} - {{.Description}}\n\n"
    "USAGE:\n{{.Usage}}\n{{with .VisibleFlags}}\nOPTIONS:\n{{range .}}   {{.}}\n{{end}}{{end}}\n";

TEST_F(AppTest, ApplicationHelpForNoWordsHelpFlagAndHelpCommand) {
  // The last two entries fix the precedence: help wins over version, and a help flag in front of a
  // command name gives the application help, not the help of show.
  for (const auto& words : std::vector<std::vector<std::string>>{
           {}, {"--help"}, {"-h"}, {"help"}, {"h"}, {"--help", "--version"}, {"-h", "show"}}) {
    Outcome o = Run(words);
    EXPECT_EQ(o.out, kAppHelp) << testing::PrintToString(words);
    EXPECT_EQ(o.err, "");
    EXPECT_FALSE(o.exited);
    EXPECT_FALSE(o.seen.has_value());
  }
}

TEST_F(AppTest, CommandHelpInEveryForm) {
  // In the third entry the flag follows an argument: NAME is moved behind the flags before
  // parsing, so -h is still seen as a flag. The last entry shows that one dash works like two.
  for (const auto& words : std::vector<std::vector<std::string>>{{"create", "--help"},
                                                                 {"create", "-h"},
                                                                 {"create", "NAME", "-h", "--memory", "2"},
                                                                 {"help", "create"},
                                                                 {"h", "create"},
                                                                 {"create", "-help"}}) {
    Outcome o = Run(words);
    EXPECT_EQ(o.out, kCreateHelp) << testing::PrintToString(words);
    EXPECT_EQ(o.err, "");
    EXPECT_FALSE(o.exited);
    EXPECT_FALSE(o.seen.has_value()) << "the action must not run";
  }
  EXPECT_EQ(Run({"remove", "--help"}).out, kRemoveHelp);
}

TEST_F(AppTest, InstalledCommandTemplateWithAndWithoutOptions) {
  // Replaces the template for every later run in this test; TearDown restores the default.
  CommandHelpTemplate() = kCompactTemplate;
  EXPECT_EQ(Run({"create", "-h"}).out,
            "NAME:\ncreate - Create an item\n\n"
            "USAGE:\ndemo x create NAME --image-id ID [--memory GB]\n\n"
            "OPTIONS:\n"
            "   --image-id value  Image to start from\n"
            "   --memory value    Memory in GB (default: 0)\n"
            "   --json            Format output in JSON\n\n");
  // An empty flag list makes the template skip its whole OPTIONS part, leaving just the line break
  // after the usage and the final one.
  EXPECT_EQ(Run({"remove", "-h"}).out, "NAME:\nremove - Remove an item\n\nUSAGE:\ndemo x remove ID\n\n");
  // Hidden flags are not listed; the built-in help command shows its alias.
  EXPECT_EQ(Run({"update", "-h"}).out,
            "NAME:\nupdate - Update a volume\n\nUSAGE:\ndemo x update ID [--shareable]\n\n"
            "OPTIONS:\n   --shareable  Whether it can be shared\n\n");
  // The built-in has no description, so the NAME line ends right after the dash, and its sentence
  // comes from Usage.
  EXPECT_EQ(Run({"help", "help"}).out,
            "NAME:\nhelp, h - \n\nUSAGE:\nShows a list of commands or help for one command\n\n");
}

TEST_F(AppTest, HelpPrinterSeesEveryHelpText) {
  // The wrapper needs its own copy of the printer. Calling HelpPrinter() from inside would find
  // the wrapper again and recurse without end.
  HelpPrinterFunc previous = HelpPrinter();
  HelpPrinter() = [previous](std::ostream& out, const std::string& templ, const text::templating::Value& data) {
    std::ostringstream buffer;
    // Rendering goes to a buffer first, so a template that fails leaves nothing half-written on
    // the real stream.
    if (error err = previous(buffer, templ, data)) return err;
    std::string text = buffer.str();
    // The loop ends because the replacement does not contain "demo x". "demo x remove ID" becomes
    // "tool remove ID", while the "demo remove" in the NAME line does not match and stays.
    for (std::size_t at; (at = text.find("demo x")) != std::string::npos;) text.replace(at, 6, "tool");
    out << text;
    return error();
  };
  EXPECT_NE(Run({"remove", "-h"}).out.find("demo remove - tool remove ID\n"), std::string::npos);
  EXPECT_NE(Run({}).out.find("     remove  tool remove ID\n"), std::string::npos);
  // The help printed after a usage error must pass through the installed printer too, not just
  // help that was asked for.
  EXPECT_NE(Run({"show", "--bogus"}).out.find("demo show - tool show ID [--json]"), std::string::npos);
}

TEST_F(AppTest, BrokenHelpTemplateIsReportedNotPrinted) {
  // The range is never closed, so the template fails to parse. The failure goes to the error
  // writer and, unlike a usage error, does not reach the exit function.
  CommandHelpTemplate() = "{{range .VisibleFlags}}";
  Outcome o = Run({"show", "-h"});
  EXPECT_EQ(o.out, "");
  EXPECT_EQ(o.err, "template: help:1: unexpected EOF\n");
  EXPECT_FALSE(o.exited);
}

TEST_F(AppTest, VersionFlagBeforeCommandOnly) {
  for (const char* flag : {"--version", "-v", "-version", "--v"}) {
    Outcome o = Run({flag});
    EXPECT_EQ(o.out, "demo version 1.2.3\n") << flag;
    EXPECT_FALSE(o.exited);
  }
  // The version flag belongs to the application alone. After a command name it is parsed against
  // that command's flags, where it is unknown.
  Outcome after = Run({"show", "--version"});
  // Searching backwards from position 0 can match only at the very start, so a result of 0 means
  // that the output begins with this text. The other prefix checks below work the same way.
  EXPECT_EQ(after.out.rfind("Incorrect Usage.\n\nNAME:\n   demo show", 0), 0u) << after.out;
}

TEST_F(AppTest, UnknownCommandOrTopicEndsWithStatusThree) {
  // The words after the unknown name play no part: neither "--json" nor "more" changes the
  // message. In the last entry "--" ends the application flags, which leaves "shw" as the command
  // name.
  for (const auto& words : std::vector<std::vector<std::string>>{
           {"shw"}, {"shw", "--json"}, {"help", "shw"}, {"h", "shw", "more"}, {"--", "shw"}}) {
    Outcome o = Run(words);
    EXPECT_EQ(o.out, "") << testing::PrintToString(words);
    EXPECT_EQ(o.err, "No help topic for 'shw'\n");
    EXPECT_TRUE(o.exited);
    EXPECT_EQ(o.status, 3);
    // The error is returned even though the exit function was called, which shows only because the
    // recorder returns.
    ASSERT_NE(o.returned, nullptr);
  }
}

TEST_F(AppTest, CommandsAreFoundByNameOnly) {
  App app;
  Command listing;
  listing.Name = "images";
  listing.Aliases = {};  // an alias kept elsewhere is no name here
  // Built by hand because the fixture's Run always uses the sample commands. "imgs" is neither the
  // name nor an alias here, and a near miss is not accepted.
  app.Commands = {listing};
  std::ostringstream out, err;
  app.Writer = &out;
  app.ErrWriter = &err;
  int status = 0;
  // Must be in place before the run, since an unknown command hands status 3 to whatever function
  // is installed.
  OsExiter() = [&status](int s) { status = s; };
  app.Run({"prog", "imgs"});
  EXPECT_EQ(err.str(), "No help topic for 'imgs'\n");
  EXPECT_EQ(status, 3);
}

struct UsageErrorCase {
  // Becomes the test's suffix, so it must be unique within the table and use only letters, digits
  // and underscores.
  const char* name;
  std::vector<std::string> words;
  const char* help_start;  // the help that follows the empty line
};

// Inherits the fixture so that each table entry also gets the saving and restoring of the global
// settings.
class UsageErrorTest : public AppTest, public testing::WithParamInterface<UsageErrorCase> {};

TEST_P(UsageErrorTest, PrintsIncorrectUsageAndHelpWithStatusZero) {
  Outcome o = Run(GetParam().words);
  EXPECT_EQ(o.out.rfind(std::string("Incorrect Usage.\n\n") + GetParam().help_start, 0), 0u) << o.out;
  EXPECT_EQ(o.err, "");
  EXPECT_FALSE(o.exited);
  EXPECT_FALSE(o.seen.has_value()) << "the action must not run";
  // With a usage status of 0 the returned error is the caller's only sign of failure, as nothing
  // exits and the error stream stays empty.
  EXPECT_NE(o.returned, nullptr);
}

// The expected start shows whose help follows: a bad flag in front of the command gives the
// application help, one behind it gives that command's help, and the built-in help command is
// treated like any other. 1e999 is well-formed but larger than a double can hold, so it is
// rejected rather than read as infinity.
INSTANTIATE_TEST_SUITE_P(
    Faults, UsageErrorTest,
    testing::Values(UsageErrorCase{"unknown_flag", {"show", "ID", "--bogus"}, "NAME:\n   demo show - "},
                    UsageErrorCase{"missing_value", {"create", "--image-id"}, "NAME:\n   demo create - "},
                    UsageErrorCase{
                        "decimal_not_a_number", {"create", "N", "--memory", "lots"}, "NAME:\n   demo create - "},
                    UsageErrorCase{"decimal_out_of_range", {"create", "--memory=1e999"}, "NAME:\n   demo create - "},
                    UsageErrorCase{"bool_with_bad_value", {"show", "--json=maybe"}, "NAME:\n   demo show - "},
                    UsageErrorCase{"bad_syntax", {"show", "---json"}, "NAME:\n   demo show - "},
                    UsageErrorCase{"flag_of_another_command", {"remove", "ID", "--json"}, "NAME:\n   demo remove - "},
                    UsageErrorCase{"application_flag_unknown", {"--bogus", "show"}, "NAME:\n   demo - A new cli"},
                    UsageErrorCase{"help_command_with_flag", {"help", "--x"}, "NAME:\n   demo help - "}),
    [](const auto& info) { return std::string(info.param.name); });

// The table above checks only how the output starts; this one compares all of it, so that text
// after the help would be noticed.
TEST_F(AppTest, UsageErrorShowsTheWholeCommandHelp) {
  EXPECT_EQ(Run({"create", "--memory", "x"}).out, std::string("Incorrect Usage.\n\n") + kCreateHelp);
  EXPECT_EQ(Run({"--nope"}).out, std::string("Incorrect Usage.\n\n") + kAppHelp);
}

TEST_F(AppTest, UsageErrorStatusEndsTheRunWhenSet) {
  struct Case {
    std::vector<std::string> words;
    int status;
    bool exited;
  };
  // Covers the three sources of a usage error: a command's flags, the application's flags and two
  // forms of one flag. The status serves as both the setting and the expected result; in the last
  // entry it is 0, so the exit function must not be called.
  for (const Case& c : {Case{{"create", "--memory", "x"}, 1, true}, Case{{"--nope"}, 1, true},
                        Case{{"show", "--help", "-h"}, 1, true}, Case{{"create", "--memory", "x"}, 0, false}}) {
    Outcome o = Run(c.words, nullptr, c.status);
    EXPECT_EQ(o.exited, c.exited) << c.words[0];
    EXPECT_EQ(o.status, c.status) << c.words[0];
    EXPECT_FALSE(o.seen.has_value()) << "the action must not run";
  }
  // The usage status is set here too, yet a plain request for help must not trigger it.
  Outcome help = Run({"show", "--help"}, nullptr, 1);
  EXPECT_FALSE(help.exited) << "help is no usage error";
}

TEST_F(AppTest, TwoFormsOfOneFlag) {
  // The words themselves are valid, but --help and -h name the same flag, so the run reports that
  // instead of printing plain help.
  Outcome o = Run({"show", "--help", "-h"});
  EXPECT_EQ(o.out.rfind("Cannot use two forms of the same flag: help h\n\nNAME:\n   demo show - ", 0), 0u) << o.out;
  EXPECT_FALSE(o.seen.has_value());
  EXPECT_FALSE(o.exited);
}

// The application flags may be given under both names; a command's flag that
// does not parse is a usage error even after both forms of the help flag.
TEST_F(AppTest, ApplicationFlagsInBothFormsAndUsageErrorFirst) {
  struct Case {
    std::vector<std::string> words;
    std::string out_start;
    // Decides both whether an exit is expected and which status: 1 if true, otherwise the
    // untouched 0.
    bool usage_error;
  } cases[] = {
      {{"-v", "--version"}, "demo version 1.2.3\n", false},
      {{"--version", "-v"}, "demo version 1.2.3\n", false},
      {{"--help", "-h"}, kAppHelp, false},
      {{"-h", "--help", "-v", "--version"}, kAppHelp, false},
      {{"show", "--help", "-h", "--bogus"}, "Incorrect Usage.\n\nNAME:\n   demo show - ", true},
      {{"show", "-h", "--help", "--json=maybe"}, "Incorrect Usage.\n\nNAME:\n   demo show - ", true},
      {{"show", "--help", "-h", "--json"},
       "Cannot use two forms of the same flag: help h\n\nNAME:\n   demo show - ",
       true},
  };
  for (const Case& c : cases) {
    // The usage status is 1 so that a usage error shows up as an exit. The failure labels read the
    // first two words, so every case needs at least two.
    Outcome o = Run(c.words, nullptr, 1);
    EXPECT_EQ(o.out.rfind(c.out_start, 0), 0u) << c.words[0] << c.words[1] << "\n" << o.out;
    EXPECT_EQ(o.exited, c.usage_error) << c.words[0] << c.words[1];
    EXPECT_EQ(o.status, c.usage_error ? 1 : 0) << c.words[0] << c.words[1];
    EXPECT_FALSE(o.seen.has_value()) << "the action must not run";
  }
}

// What the action sees for a command line.
struct ParseCase {
  const char* name;
  std::vector<std::string> words;
  // The arguments in the order the action gets them, which can differ from the order typed because
  // leading words move behind the flags.
  std::vector<std::string> args;
  bool json = false;
  std::string image_id;
  double memory = 0;
  std::vector<std::string> set;    // flags reported as given
  std::vector<std::string> unset;  // flags reported as not given
};

class ParseTest : public AppTest, public testing::WithParamInterface<ParseCase> {};

TEST_P(ParseTest, ActionSeesArgumentsAndFlags) {
  const ParseCase& c = GetParam();
  Outcome o = Run(c.words);
  // Has to be an ASSERT: without a recorded line the dereference below would be invalid. The
  // message shows the streams, where the reason was printed.
  ASSERT_TRUE(o.seen.has_value()) << o.out << o.err;
  const ParsedCommandLine& line = *o.seen;
  EXPECT_EQ(line.Args(), c.args);
  // Each case uses show or create, which both define json. A case for a command without that flag
  // would stop the whole test process here.
  EXPECT_EQ(line.Bool("json"), c.json);
  // Reading these on show would stop the process as well, so for show cases the image_id and
  // memory columns are not compared.
  if (line.CommandName() == "create") {  // the flags only create defines
    EXPECT_EQ(line.String("image-id"), c.image_id);
    EXPECT_DOUBLE_EQ(line.Decimal("memory"), c.memory);
  }
  for (const auto& name : c.set) EXPECT_TRUE(line.IsSet(name)) << name;
  for (const auto& name : c.unset) EXPECT_FALSE(line.IsSet(name)) << name;
  EXPECT_EQ(o.out, "");
  EXPECT_EQ(o.err, "");
  EXPECT_FALSE(o.exited);
  EXPECT_EQ(o.returned, nullptr);
}

// Words in front of the first flag are moved to the end before parsing, which explains the
// odd-looking results. "NAME --image-id X EXTRA --memory 4" becomes "--image-id X EXTRA --memory 4
// NAME"; parsing stops at EXTRA, so --memory is a mere argument and stays unset. "N --image-id"
// becomes "--image-id N", so N is taken as the value and no argument is left. A bool takes a value
// only with "=", so in "--json false" the second word is an argument that ends the flags.
INSTANTIATE_TEST_SUITE_P(
    CommandLines, ParseTest,
    testing::Values(
        ParseCase{"id_before_flag", {"show", "ID", "--json"}, {"ID"}, true, "", 0, {"json"}, {}},
        ParseCase{"id_after_flag", {"show", "--json", "ID"}, {"ID"}, true, "", 0, {"json"}, {}},
        ParseCase{"single_dash_flag", {"show", "-json", "ID"}, {"ID"}, true, "", 0, {"json"}, {}},
        ParseCase{"no_flags", {"show", "ID"}, {"ID"}, false, "", 0, {}, {"json"}},
        ParseCase{"parsing_stops_at_extra_word",
                  {"create", "NAME", "--image-id", "X", "EXTRA", "--memory", "4"},
                  {"EXTRA", "--memory", "4", "NAME"},
                  false,
                  "X",
                  0,
                  {"image-id"},
                  {"memory", "json"}},
        ParseCase{"value_after_blank_and_equals",
                  {"create", "N", "--image-id", "img-1", "--memory=2.5"},
                  {"N"},
                  false,
                  "img-1",
                  2.5,
                  {"image-id", "memory"},
                  {"json"}},
        ParseCase{
            "value_taken_from_moved_argument", {"create", "N", "--image-id"}, {}, false, "N", 0, {"image-id"}, {}},
        ParseCase{"exponent_value", {"create", "-memory", "1e3", "N"}, {"N"}, false, "", 1000, {"memory"}, {}},
        ParseCase{"negative_value", {"create", "N", "--memory", "-4"}, {"N"}, false, "", -4, {"memory"}, {}},
        ParseCase{"last_occurrence_wins",
                  {"create", "--image-id", "a", "--image-id=b", "N"},
                  {"N"},
                  false,
                  "b",
                  0,
                  {"image-id"},
                  {}},
        ParseCase{"empty_value_is_given", {"create", "--image-id=", "N"}, {"N"}, false, "", 0, {"image-id"}, {}},
        ParseCase{
            "value_may_start_with_dash", {"create", "--image-id", "-x", "N"}, {"N"}, false, "-x", 0, {"image-id"}, {}},
        ParseCase{"bool_false_is_still_given", {"show", "ID", "--json=false"}, {"ID"}, false, "", 0, {"json"}, {}},
        ParseCase{"bool_takes_no_separate_value",
                  {"show", "ID", "--json", "false"},
                  {"false", "ID"},
                  true,
                  "",
                  0,
                  {"json"},
                  {}},
        ParseCase{"terminator_keeps_words_after_it",
                  {"show", "A", "--json", "--", "-B"},
                  {"A", "--", "-B"},
                  true,
                  "",
                  0,
                  {"json"},
                  {}},
        ParseCase{"terminator_right_after_flags", {"show", "--json", "--", "-B"}, {"-B"}, true, "", 0, {"json"}, {}},
        ParseCase{"terminator_first", {"show", "--", "--json"}, {"--json"}, false, "", 0, {}, {"json"}},
        ParseCase{"lone_dash_is_argument", {"show", "-", "--json"}, {"-"}, true, "", 0, {"json"}, {}},
        ParseCase{"application_terminator", {"--", "show", "ID"}, {"ID"}, false, "", 0, {}, {"json"}},
        ParseCase{"many_arguments_kept_in_order", {"show", "a", "b", "c"}, {"a", "b", "c"}, false, "", 0, {}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// Reading a flag the command does not define, or as another kind, is a
// programming error that stops the process rather than an empty value.
TEST_F(AppTest, ReadingAFlagTheCommandDoesNotDefineStops) {
  Outcome o = Run({"create", "N", "--memory", "2"});
  ASSERT_TRUE(o.seen.has_value());
  // A copy, read again below. Each death check runs its statement in a child process, so the
  // aborts leave this process and its line untouched.
  const ParsedCommandLine line = *o.seen;
  EXPECT_DEATH((void)line.String("nope"),
               "programming error: command 'create' reads flag 'nope', which it does not define");
  // IsSet is as strict as the readers: an undefined name stops the process instead of answering
  // false.
  EXPECT_DEATH((void)line.IsSet("nope"), "reads flag 'nope', which it does not define");
  EXPECT_DEATH((void)line.Bool("memory"), "reads flag 'memory', declared decimal, as bool");
  EXPECT_DEATH((void)line.String("json"), "reads flag 'json', declared bool, as string");
  EXPECT_DEATH((void)line.Decimal("image-id"), "reads flag 'image-id', declared string, as decimal");
  // The same line still answers a correct read, so the stops above came from the name or kind
  // asked for.
  EXPECT_DOUBLE_EQ(line.Decimal("memory"), 2);
}

// Uses an explicit false, since only IsSet can then tell a given flag from one left out: Bool
// reads false for both.
TEST_F(AppTest, BoolSetOnlyWhenGiven) {
  Outcome given = Run({"update", "V", "--shareable=false"});
  ASSERT_TRUE(given.seen.has_value());
  EXPECT_TRUE(given.seen->IsSet("shareable"));
  EXPECT_FALSE(given.seen->Bool("shareable"));
  EXPECT_EQ(given.seen->CommandName(), "update");
  Outcome left_out = Run({"update", "V"});
  ASSERT_TRUE(left_out.seen.has_value());
  EXPECT_FALSE(left_out.seen->IsSet("shareable"));
  // The help flag belongs to every command's line too, but reads false when absent.
  EXPECT_FALSE(left_out.seen->IsSet("help"));
}

TEST_F(AppTest, ExitErrorEndsWithItsStatus) {
  // An empty message must not leave even a blank line on the error stream, while the status still
  // counts.
  Outcome silent = Run({"show", "ID"}, NewExitError("", 1));
  EXPECT_TRUE(silent.exited);
  EXPECT_EQ(silent.status, 1);
  EXPECT_EQ(silent.err, "");
  EXPECT_EQ(silent.out, "");

  // The percent sign must come out as it is, so the message may not be used as a format string.
  Outcome loud = Run({"show", "ID"}, NewExitError("it broke: 100%", 4));
  EXPECT_TRUE(loud.exited);
  EXPECT_EQ(loud.status, 4);
  EXPECT_EQ(loud.err, "it broke: 100%\n");

  // A wrapped exit error still ends the process with its status.
  Outcome wrapped = Run({"show", "ID"}, platform::errors::Wrap("context: ", NewExitError("inner", 5)));
  // The status comes from the inner error, while the printed text is that of the whole chain.
  EXPECT_EQ(wrapped.status, 5);
  EXPECT_EQ(wrapped.err, "context: inner\n");
}

// An error without a status is neither printed nor turned into an exit, so reporting it is up to
// the caller of Run.
TEST_F(AppTest, OtherErrorsAreReturnedWithoutExit) {
  Outcome o = Run({"show", "ID"}, platform::errors::New("plain"));
  EXPECT_FALSE(o.exited);
  EXPECT_EQ(o.err, "");
  ASSERT_NE(o.returned, nullptr);
  EXPECT_EQ(o.returned->Error(), "plain");
}

TEST_F(AppTest, NoVersionFlagWithoutVersion) {
  Outcome outcome;
  App app = SampleApp(outcome);
  // An empty version removes both the help section and the flag, so -v becomes an unknown flag and
  // a usage error.
  app.Version = "";
  std::ostringstream out, err;
  app.Writer = &out;
  app.ErrWriter = &err;
  OsExiter() = [](int) {};
  app.Run({"demo-bin", "-h"});
  EXPECT_EQ(out.str().find("VERSION"), std::string::npos);
  EXPECT_EQ(out.str().find("--version"), std::string::npos);
  // A new stream, because out already holds the help of the first run and the prefix check needs
  // the second run's text alone.
  std::ostringstream out2;
  app.Writer = &out2;
  app.Run({"demo-bin", "-v"});
  EXPECT_EQ(out2.str().rfind("Incorrect Usage.\n\n", 0), 0u);
}

TEST_F(AppTest, CommandNamedHelpReplacesBuiltIn) {
  Outcome outcome;
  App app = SampleApp(outcome);
  Command own;
  own.Name = "help";
  own.Usage = "my help";
  // Has its own action to show that it really runs: to the built-in, "x" would be an unknown
  // topic.
  own.Action = [&outcome](const ParsedCommandLine& line) {
    outcome.seen = line;
    return error();
  };
  app.Commands.push_back(own);
  std::ostringstream out, err;
  app.Writer = &out;
  app.ErrWriter = &err;
  app.Run({"demo-bin", "help", "x"});
  ASSERT_TRUE(outcome.seen.has_value());
  EXPECT_EQ(outcome.seen->Args(), std::vector<std::string>{"x"});
  // "h" was the built-in's alias only.
  OsExiter() = [](int) {};
  app.Run({"demo-bin", "h"});
  // The error stream is shared by both runs, so this also proves that the first one wrote nothing
  // to it.
  EXPECT_EQ(err.str(), "No help topic for 'h'\n");
}

// Tied to the name of the test program, so renaming that build target means changing this string.
TEST(ExecutableBaseNameTest, IsTheRunningProgram) { EXPECT_EQ(ExecutableBaseName(), "wi_platform_cli_tests"); }

}  // namespace
}  // namespace wi::platform::cli
