/*
 * Runs the UI against scripted input and compares what reaches the output and the error output.
 * Most cases use strings in memory; a temporary file or a pseudo-terminal stands in where the
 * behaviour depends on the kind of descriptor, as echo does. Colour and translation are
 * process-wide settings, so a test that changes them also puts them back. Several prompts in one
 * test read on from the same input, which makes the order of the scripted lines matter.
 */
#include "sdk/ostrix/terminal/terminal_ui.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <thread>

#include "platform/i18n/placeholder_fill.h"
#include "platform/io/file_descriptor_reader.h"
#include "platform/io/string_reader.h"
#include "platform/io/string_writer.h"
#include "sdk/i18n/i18n.h"
#include "sdk/ostrix/terminal/input_errors.h"
#include "sdk/ostrix/terminal/testing/colors.h"
#include "sdk/ostrix/terminal/testing/pseudo_terminal.h"

namespace wi::sdk::ostrix::terminal {
namespace {

using platform::io::StringReader;
using platform::io::StringWriter;
using testing::ScopedColors;

// The prompt marker with colour on; the blank lies outside the coloured part. Tests with colour
// off expect a plain "> ".
constexpr const char* kMarker = "\x1b[36;1m>\x1b[0m ";

// A UI over a scripted input, with its output and error output kept for inspection.
struct ScriptedUI {
  // The streams are declared before ui, so they exist when its constructor takes their addresses
  // and are destroyed after it.
  explicit ScriptedUI(std::string input) : in(std::move(input)), ui(in, out, err) {}
  StringReader in;
  StringWriter out;
  StringWriter err;
  terminalUI ui;
};

TEST(Say, WritesTheTextAsItIs) {
  ScriptedUI s("");
  // Looks like printf, positional and template placeholders at once; each must come out untouched.
  s.ui.Say("100% done, %d items, {0} {{.Name}}");
  EXPECT_EQ(s.out.Text(), "100% done, %d items, {0} {{.Name}}\n");
  EXPECT_EQ(s.err.Text(), "");
}

TEST(Warn, WritesTheTextInTheWarningColourToTheOutput) {
  ScopedColors on(true);
  ScriptedUI s("");
  s.ui.Warn("Unable to fetch details for instance 50%s");
  EXPECT_EQ(s.out.Text(), "\x1b[35;1mUnable to fetch details for instance 50%s\x1b[0m\n");
  EXPECT_EQ(s.err.Text(), "");
}

TEST(WarnOnErrorOutput, WritesTheTextInTheWarningColourToTheErrorOutputOnly) {
  for (bool colours : {true, false}) {
    ScopedColors scoped(colours);
    ScriptedUI s("");
    s.ui.WarnOnErrorOutput("Unable to fetch details for volume 50%s {{.VolumeID}}");
    EXPECT_EQ(s.err.Text(), colours ? "\x1b[35;1mUnable to fetch details for volume 50%s {{.VolumeID}}\x1b[0m\n"
                                    : "Unable to fetch details for volume 50%s {{.VolumeID}}\n");
    EXPECT_EQ(s.out.Text(), "");
  }
}

TEST(Ok, WritesOkInGreen) {
  ScopedColors on(true);
  ScriptedUI s("");
  s.ui.Ok();
  EXPECT_EQ(s.out.Text(), "\x1b[32;1mOK\x1b[0m\n");
}

TEST(Failed, WritesTheFailureBlockToTheErrorOutputOnly) {
  ScopedColors on(true);
  ScriptedUI s("");
  s.ui.Failed("disk full 100%");
  EXPECT_EQ(s.err.Text(), "\x1b[31;1mFAILED\x1b[0m\ndisk full 100%\n\n");
  EXPECT_EQ(s.out.Text(), "");
}

TEST(Writer, IsTheOutput) {
  ScriptedUI s("");
  (void)s.ui.Writer().Write("[]");
  EXPECT_EQ(s.out.Text(), "[]");
}

TEST(TableOfUI, PrintsToTheOutput) {
  ScopedColors off(false);
  ScriptedUI s("");
  // "ID" makes the column 2 wide, so "1" is followed by one filler blank and three gap blanks.
  auto table = s.ui.Table({"ID", "Name"});
  table->Add({"1", "a"});
  table->Print();
  EXPECT_EQ(s.out.Text(), "ID   Name   \n1    a   \n");
}

TEST(Translations, UITextsFollowTheTranslationAtTheMomentTheyAreShown) {
  ScopedColors off(false);
  // Texts without a translation here fall back to their id, so the rest of the prompt stays in
  // English.
  i18n::SetSDKTranslate([](std::string_view id, const platform::i18n::Values& values) -> std::string {
    if (id == "FAILED") return "FEHLGESCHLAGEN";
    if (id == "OK") return "IN ORDNUNG";
    if (id == "Please enter a number between 1 to {{.Count}}.") {
      // The placeholder is filled after translation: two choices give "von 1 bis 2".
      return *platform::i18n::FillPlaceholders("Bitte eine Zahl von 1 bis {{.Count}}.", values);
    }
    return std::string(id);
  });
  // 9 is outside the two choices and brings up the translated message; 1 then ends the loop with
  // index 0.
  ScriptedUI s("9\n1\n");
  s.ui.Ok();
  s.ui.Failed("x");
  const auto index = s.ui.SelectOne({"a", "b"}, "Pick");
  // Put back before the checks, so a failed ASSERT, which leaves the test at once, cannot pass the
  // German texts on to later tests.
  i18n::SetSDKTranslate([](std::string_view id, const platform::i18n::Values& values) -> std::string {
    auto filled = platform::i18n::FillPlaceholders(id, values);
    return filled ? *filled : std::string(id);
  });
  EXPECT_EQ(s.err.Text(), "FEHLGESCHLAGEN\nx\n\n");
  ASSERT_EQ(index.err, nullptr);
  EXPECT_EQ(index.value, 0);
  EXPECT_NE(s.out.Text().find("IN ORDNUNG\n"), std::string::npos);
  EXPECT_NE(s.out.Text().find("Bitte eine Zahl von 1 bis 2.\n"), std::string::npos) << s.out.Text();
}

TEST(Ask, EchoesTheAnswerOfRedirectedInputAndTrimsIt) {
  ScopedColors on(true);
  std::FILE* file = std::tmpfile();
  ASSERT_NE(file, nullptr);
  std::fputs("  value \n", file);
  // The reader works on the descriptor, not on the FILE buffer: the bytes must be flushed to it
  // and the offset returned to the start before Ask reads.
  std::fflush(file);
  std::rewind(file);
  platform::io::FileDescriptorReader in(fileno(file));
  StringWriter out, err;
  terminalUI ui(in, out, err);
  const auto answer = ui.Ask("Name 100%");
  // The descriptor belongs to file, so it is closed after Ask has read, yet before an ASSERT could
  // leave the test.
  std::fclose(file);
  ASSERT_EQ(answer.err, nullptr);
  EXPECT_EQ(answer.value, "value");
  EXPECT_EQ(out.Text(), std::string("Name 100%") + kMarker + "value\n");
}

TEST(Ask, InputWithoutFinalLineFeedIsAReadFailure) {
  ScopedColors off(false);
  // The unfinished line is not handed over as an answer: the value stays empty and nothing is
  // echoed after the marker.
  ScriptedUI s("value");
  const auto answer = s.ui.Ask("Name");
  ASSERT_NE(answer.err, nullptr);
  EXPECT_EQ(answer.value, "");
  EXPECT_EQ(answer.err->Error(), "Could not read from input: EOF");
  EXPECT_EQ(s.out.Text(), "Name> ");
}

TEST(Ask, TrimsUnicodeWhiteSpace) {
  // An ideographic space in front, a no-break space and a carriage return behind: all three must
  // go.
  ScriptedUI s("\u3000value\u00A0\r\n");
  EXPECT_EQ(s.ui.Ask("A").value, "value");
}

TEST(Ask, ReadsOnlyItsOwnLine) {
  // Each Ask makes a new prompt on the same reader, so the first must not take bytes beyond its
  // own line feed.
  ScriptedUI s("first\nsecond\n");
  EXPECT_EQ(s.ui.Ask("A").value, "first");
  EXPECT_EQ(s.ui.Ask("B").value, "second");
}

struct ConfirmCase {
  const char* name;
  std::string input;
  bool default_value;
  // Compared when fails is false; a failing case is checked against default_value instead.
  bool answer;
  bool fails;
};

class ConfirmTest : public ::testing::TestWithParam<ConfirmCase> {};

TEST_P(ConfirmTest, AsksOnceAndJudgesTheAnswer) {
  ScopedColors off(false);
  const ConfirmCase& c = GetParam();
  // The spare "next" line would be read and echoed by a second question, which the output check
  // below would notice.
  ScriptedUI s(c.input + "\nnext\n");
  const auto answer = c.default_value ? s.ui.ConfirmWithDefault(true, "Sure?") : s.ui.Confirm("Sure?");
  if (c.fails) {
    ASSERT_NE(answer.err, nullptr);
    EXPECT_EQ(answer.value, c.default_value) << "an unclear answer gives the default with the error";
    EXPECT_EQ(answer.err, ErrInputNotBool());
    EXPECT_EQ(answer.err->Error(), "input must be 'y', 'n', 'yes' or 'no'");
  } else {
    // The streamed message is evaluated when the assertion fails, so a null err is not
    // dereferenced.
    ASSERT_EQ(answer.err, nullptr) << answer.err->Error();
    EXPECT_EQ(answer.value, c.answer);
  }
  // Asked exactly once, with no [y/n] hint.
  EXPECT_EQ(s.out.Text(), "Sure?> " + c.input + "\n");
}

// The case names become part of the test names, so they must be unique and use just letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Answers, ConfirmTest,
                         ::testing::Values(ConfirmCase{"upper_case_yes", "YES", false, true, false},
                                           ConfirmCase{"y", "y", false, true, false},
                                           ConfirmCase{"No", "No", false, false, false},
                                           ConfirmCase{"other_word", "maybe", false, false, true},
                                           ConfirmCase{"empty_is_false", "", false, false, false},
                                           ConfirmCase{"empty_is_the_default", "", true, true, false},
                                           ConfirmCase{"n_beats_the_default", "n", true, false, false},
                                           ConfirmCase{"other_word_with_default", "sure", true, false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SelectOne, ListsTheChoicesAsksAgainOutOfRangeAndGivesTheIndex) {
  ScopedColors on(true);
  // 4 is past the end and abc is no number; both bring the same message and the whole list again.
  // 2 then gives index 1.
  ScriptedUI s("4\nabc\n2\n");
  const auto index = s.ui.SelectOne({"a", "b", "c"}, "Pick one");
  ASSERT_EQ(index.err, nullptr) << index.err->Error();
  EXPECT_EQ(index.value, 1);
  const std::string question = std::string("Pick one\n1. a\n2. b\n3. c\nEnter a number") + kMarker;
  const std::string retry = "\x1b[31;1mPlease enter a number between 1 to 3.\x1b[0m\n";
  EXPECT_EQ(s.out.Text(), question + "4\n" + retry + question + "abc\n" + retry + question + "2\n");
}

TEST(SelectOne, EmptyAnswerIsMinusOneWithoutError) {
  // An empty line ends the question instead of counting as a number out of range.
  ScriptedUI s("\n");
  const auto index = s.ui.SelectOne({"a", "b"}, "Pick");
  ASSERT_EQ(index.err, nullptr);
  EXPECT_EQ(index.value, -1);
}

TEST(SelectOne, GivesTheFirstOfEqualChoices) {
  ScriptedUI s("3\n");
  EXPECT_EQ(s.ui.SelectOne({"a", "b", "a"}, "Pick").value, 0);
}

TEST(SelectOne, ReadFailureEndsTheLoop) {
  // 7 is out of range for one choice, so the prompt asks again and meets the end of the input,
  // which must stop it.
  ScriptedUI s("7\n");
  const auto index = s.ui.SelectOne({"a"}, "Pick");
  ASSERT_NE(index.err, nullptr);
  EXPECT_EQ(index.value, -1);
  EXPECT_EQ(index.err->Error(), "Could not read from input: EOF");
}

TEST(AskForPassword, ReadsFromATerminalWithoutEchoAndRestoresItsMode) {
  ScopedColors off(false);
  testing::PseudoTerminal pty;
  ASSERT_TRUE(pty.Open());
  const termios before = pty.Mode();
  platform::io::FileDescriptorReader in(pty.slave);
  StringWriter out, err;
  terminalUI ui(in, out, err);

  // AskForPassword blocks this thread, so the typing needs another. It waits for echo to go off,
  // since keys sent earlier would be shown by the terminal.
  std::thread user([&] {
    if (pty.WaitForEchoOff()) pty.Type("  s3cr%t pass \n");
  });
  const auto password = ui.AskForPassword("Password");
  // Joined before the first ASSERT: leaving the test with a joinable thread would terminate the
  // program.
  user.join();

  ASSERT_EQ(password.err, nullptr) << password.err->Error();
  EXPECT_EQ(password.value, "  s3cr%t pass ") << "a password is not trimmed";
  // With echo off the user's line feed is not shown, so the prompt writes one itself.
  EXPECT_EQ(out.Text(), "Password> \n");
  EXPECT_EQ(pty.Shown(), "") << "the password was echoed";
  const termios after = pty.Mode();
  // Echo is one of the local flags, so this comparison shows that it was switched on again.
  EXPECT_EQ(after.c_lflag, before.c_lflag);
  EXPECT_EQ(after.c_iflag, before.c_iflag);
}

TEST(AskForPassword, RedirectedInputIsReadAsALineAndNotEchoed) {
  ScopedColors off(false);
  ScriptedUI s("  secret  \n");
  const auto password = s.ui.AskForPassword("Password");
  ASSERT_EQ(password.err, nullptr);
  // A redirected line is trimmed, unlike a password typed on a terminal.
  EXPECT_EQ(password.value, "secret");
  EXPECT_EQ(s.out.Text(), "Password> \n");
}

TEST(Ask, OnATerminalLeavesTheEchoToTheTerminal) {
  ScopedColors off(false);
  testing::PseudoTerminal pty;
  ASSERT_TRUE(pty.Open());
  platform::io::FileDescriptorReader in(pty.slave);
  StringWriter out, err;
  terminalUI ui(in, out, err);
  // Typed ahead without a second thread: the terminal holds the line until Ask reads it, and echo
  // need not change first.
  pty.Type(" typed \n");
  const auto answer = ui.Ask("Name");
  ASSERT_EQ(answer.err, nullptr);
  EXPECT_EQ(answer.value, "typed");
  // The answer is missing from out because the terminal already showed it; redirected input has it
  // echoed there.
  EXPECT_EQ(out.Text(), "Name> ");
}

}  // namespace
}  // namespace wi::sdk::ostrix::terminal
