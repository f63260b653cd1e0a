/*
 * Tests the colour decision, the colouring functions and the removal of colour sequences. The
 * decision is checked as a pure function over a table of inputs, and ColorsEnabled is checked
 * against real environment variables. Tests that colour text first fix the switch with a
 * ScopedColors, because the colouring functions read that shared switch and not the environment.
 */
#include "sdk/ostrix/terminal/color.h"

#include <gtest/gtest.h>

#include <string>

#include "sdk/ostrix/terminal/testing/colors.h"

namespace wi::sdk::ostrix::terminal {
namespace {

using testing::ScopedColors;

struct DecisionCase {
  // Used as the suffix of the test's name, so it must be unique in its list and hold only letters,
  // digits and underscores.
  const char* name;
  const char* setting;
  const char* preference;
  bool is_terminal;
  bool colors;
};

class DecideColorsTest : public ::testing::TestWithParam<DecisionCase> {};

TEST_P(DecideColorsTest, FollowsSettingThenPreferenceThenTerminal) {
  const DecisionCase& c = GetParam();
  EXPECT_EQ(DecideColors(c.setting, c.preference, c.is_terminal), c.colors);
}

// The terminal value in each case with a setting or preference is the opposite of what the text
// asks for, or would ask for if it were accepted. So "false" runs on a terminal and must give off,
// while "True" runs off a terminal and must also give off, which shows that it was ignored.
INSTANTIATE_TEST_SUITE_P(
    Cases, DecideColorsTest,
    ::testing::Values(DecisionCase{"setting_false_on_terminal", "false", "", true, false},
                      DecisionCase{"setting_true_off_terminal", "true", "", false, true},
                      DecisionCase{"setting_true_beats_preference_false", "true", "false", false, true},
                      DecisionCase{"setting_false_beats_preference_true", "false", "true", true, false},
                      DecisionCase{"preference_false_on_terminal", "", "false", true, false},
                      DecisionCase{"preference_true_off_terminal", "", "true", false, true},
                      DecisionCase{"unset_follows_terminal_on", "", "", true, true},
                      DecisionCase{"unset_follows_terminal_off", "", "", false, false},
                      DecisionCase{"capitalised_true_counts_as_unset", "True", "", false, false},
                      DecisionCase{"upper_case_false_counts_as_unset", "FALSE", "", true, true},
                      DecisionCase{"one_counts_as_unset", "1", "", false, false},
                      DecisionCase{"preference_compared_exactly", "", "TRUE", false, false}),
    [](const auto& info) { return std::string(info.param.name); });

struct ColorCase {
  const char* name;
  // A plain function pointer is enough, as the colouring functions share one signature.
  std::string (*function)(std::string_view);
  const char* opening;
};

class ColorFunctionTest : public ::testing::TestWithParam<ColorCase> {};

TEST_P(ColorFunctionTest, WrapsInItsSequenceWhenOnAndLeavesTextAloneWhenOff) {
  // Format-like characters must pass unchanged: the text is never read as a format.
  const std::string text = "50% {0} %s %d {{.Name}}";
  {
    // The inner block ends this ScopedColors before the next one starts, so the two do not
    // overlap.
    ScopedColors on(true);
    EXPECT_EQ(GetParam().function(text), std::string(GetParam().opening) + text + "\x1b[0m");
  }
  ScopedColors off(false);
  EXPECT_EQ(GetParam().function(text), text);
}

// EntityName, Prompt and TableContentHeader expect the same sequence but are separate functions,
// so each has its own case.
INSTANTIATE_TEST_SUITE_P(Functions, ColorFunctionTest,
                         ::testing::Values(ColorCase{"Header", HeaderColor, "\x1b[1m"},
                                           ColorCase{"Command", CommandColor, "\x1b[33;1m"},
                                           ColorCase{"Failure", FailureColor, "\x1b[31;1m"},
                                           ColorCase{"Success", SuccessColor, "\x1b[32;1m"},
                                           ColorCase{"EntityName", EntityNameColor, "\x1b[36;1m"},
                                           ColorCase{"Prompt", PromptColor, "\x1b[36;1m"},
                                           ColorCase{"TableContentHeader", TableContentHeaderColor, "\x1b[36;1m"},
                                           ColorCase{"Warning", WarningColor, "\x1b[35;1m"}),
                         [](const auto& info) { return std::string(info.param.name); });

// Empty text takes no shortcut in Colorize: the opening and the reset are still written, with
// nothing between them.
TEST(Colorize, EmptyTextStillGetsBothSequences) {
  ScopedColors on(true);
  EXPECT_EQ(EntityNameColor(""), "\x1b[36;1m\x1b[0m");
}

TEST(Colorize, ChangingTheEnvironmentLaterHasNoEffectUntilTheDecisionIsTakenAgain) {
  ScopedColors on(true);
  ::setenv("ZIVADAZURODE_RERUV", "false", 1);
  // Still coloured, because Colorize looks only at the switch, and setenv does not run
  // InitColorSupport again.
  EXPECT_EQ(SuccessColor("x"), "\x1b[32;1mx\x1b[0m");
}

TEST(ColorsEnabled, LegacyVariableCountsWhenTheCurrentOneIsEmpty) {
  // The switch is off here, yet ColorsEnabled can return true: it works out the decision afresh
  // from the environment and does not read the switch.
  ScopedColors off(false);
  ::setenv("ZIVADAZURODE_RERUV", "", 1);
  ::setenv("OSTRIX_COLOR", "true", 1);
  // The empty first variable is skipped, so the setting becomes "true" from OSTRIX_COLOR.
  EXPECT_TRUE(ColorsEnabled());
  ::setenv("ZIVADAZURODE_RERUV", "false", 1);
  // Now the first variable has a value, so OSTRIX_COLOR, still "true", is not consulted.
  EXPECT_FALSE(ColorsEnabled()) << "the current variable wins over the legacy one";
  ::unsetenv("OSTRIX_COLOR");
}

struct DecolorizeCase {
  const char* name;
  std::string text;
  std::string plain;
};

class DecolorizeTest : public ::testing::TestWithParam<DecolorizeCase> {};

TEST_P(DecolorizeTest, RemovesShortSequencesOnly) { EXPECT_EQ(Decolorize(GetParam().text), GetParam().plain); }

// A sequence is removed whole or kept whole. In three_numbers_stay, 38;5;208 has one number too
// many and its last has three digits, so the opening stays while the closing ESC[0m goes. In
// three_digits_stay, 100 is a single number but too long.
INSTANTIATE_TEST_SUITE_P(
    Texts, DecolorizeTest,
    ::testing::Values(DecolorizeCase{"two_numbers", "\x1b[33;1mname\x1b[0m", "name"},
                      DecolorizeCase{"one_number", "\x1b[1mbold\x1b[0m", "bold"},
                      DecolorizeCase{"no_number", "a\x1b[mb", "ab"}, DecolorizeCase{"erase_line", "a\x1b[Kb", "ab"},
                      DecolorizeCase{"bar_ending", "a\x1b[1|b", "ab"},
                      DecolorizeCase{"three_numbers_stay", "\x1b[38;5;208mname\x1b[0m", "\x1b[38;5;208mname"},
                      DecolorizeCase{"three_digits_stay", "\x1b[100mx", "\x1b[100mx"},
                      DecolorizeCase{"plain_text", "50% {0}", "50% {0}"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace wi::sdk::ostrix::terminal
