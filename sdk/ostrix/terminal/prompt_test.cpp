/*
 * Runs prompts over scripted input and compares both the stored value and the exact transcript.
 * Scripted joins a string reader and a string writer to a prompt, and Options sets the flags that
 * most tests vary. Value prompts are covered first: question hints, retries, validation,
 * conversion through std::any slots and the display of floats. Choice prompts follow with their
 * defaults and refusals. Tests that compare coloured or plain markers fix the colour setting with
 * ScopedColors before the prompt writes.
 */
#include "sdk/ostrix/terminal/prompt.h"

#include <gtest/gtest.h>

#include <any>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/io/string_reader.h"
#include "platform/io/string_writer.h"
#include "sdk/ostrix/terminal/input_errors.h"
#include "sdk/ostrix/terminal/testing/colors.h"

namespace wi::sdk::ostrix::terminal {
namespace {

using platform::io::StringReader;
using platform::io::StringWriter;
using testing::ScopedColors;

// A prompt over a scripted input; the transcript is kept.
struct Scripted {
  // The prompt starts out on the process's standard streams and is redirected here, before any
  // Resolve. It then holds pointers to this object's own members, so a Scripted must stay where it
  // was built.
  Scripted(std::string input, std::string message, PromptOptions options, std::vector<std::string> choices = {})
      : in(std::move(input)), prompt(std::move(message), std::move(choices), std::move(options)) {
    prompt.Reader = &in;
    prompt.Writer = &out;
  }
  StringReader in;
  StringWriter out;
  Prompt prompt;
};

// The three flags are positional, so their order matters at each call: required, hide_default,
// no_loop. HideInput and ValidateFunc keep their defaults.
PromptOptions Options(bool required, bool hide_default, bool no_loop) {
  PromptOptions options;
  options.Required = required;
  options.HideDefault = hide_default;
  options.NoLoop = no_loop;
  return options;
}

TEST(ValuePrompt, ShowsTheCurrentNumberAsksAgainOnAWrongAnswerAndStores) {
  ScopedColors on(true);
  // The first line fails the conversion and the second passes, so the question appears twice. It
  // shows 5 both times, because a refused answer leaves count alone.
  Scripted s("abc\n12\n", "Count", Options(false, false, false));
  int count = 5;
  ASSERT_EQ(s.prompt.Resolve(&count), nullptr);
  EXPECT_EQ(count, 12);
  const std::string question = "Count (5)\x1b[36;1m>\x1b[0m ";
  // The answers appear in the transcript because the scripted reader is not a terminal and
  // ReadAnswer therefore echoes them.
  EXPECT_EQ(s.out.Text(), question + "abc\n\x1b[31;1mPlease enter a valid number.\x1b[0m\n" + question + "12\n");
}

// One row gives the starting value, two flags and the question expected in front of the marker.
struct QuestionCase {
  const char* name;
  bool value;
  bool required;
  bool hide_default;
  const char* question;
};

class BoolQuestionTest : public ::testing::TestWithParam<QuestionCase> {};

TEST_P(BoolQuestionTest, ShowsTheHintOfTheCurrentValue) {
  ScopedColors off(false);
  const QuestionCase& c = GetParam();
  // NoLoop is set so that an unexpected refusal ends the test with an error instead of asking
  // again.
  Scripted s("y\n", "Go", Options(c.required, c.hide_default, true));
  bool value = c.value;
  ASSERT_EQ(s.prompt.Resolve(&value), nullptr);
  EXPECT_TRUE(value);
  EXPECT_EQ(s.out.Text(), std::string(c.question) + "> y\n");
}

// Required takes precedence over the current value and gives the neutral [y/n], while hide_default
// removes the hint altogether. The last argument turns the row's name into the test name, which
// must consist of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Hints, BoolQuestionTest,
                         ::testing::Values(QuestionCase{"required", false, true, false, "Go [y/n]"},
                                           QuestionCase{"true", true, false, false, "Go [Y/n]"},
                                           QuestionCase{"false", false, false, false, "Go [y/N]"},
                                           QuestionCase{"hidden", true, false, true, "Go"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ValuePrompt, RequiredHidesTheValueAndRefusesAnEmptyAnswer) {
  ScopedColors off(false);
  // The first line is empty and is echoed as a bare line feed, hence the line break right after
  // the first marker in the transcript.
  Scripted s("\nok\n", "Name", Options(true, false, false));
  std::string name = "old";
  ASSERT_EQ(s.prompt.Resolve(&name), nullptr);
  EXPECT_EQ(name, "ok");
  EXPECT_EQ(s.out.Text(), "Name> \nPlease enter value.\nName> ok\n");
}

TEST(ValuePrompt, EmptyAnswerKeepsTheValueWhenNotRequired) {
  Scripted s("\n", "Name", Options(false, false, true));
  // The percent sign checks that the shown value is not taken for a format either.
  std::string name = "old 100%";
  ASSERT_EQ(s.prompt.Resolve(&name), nullptr);
  EXPECT_EQ(name, "old 100%");
  // The colour setting is not fixed here, so the comparison stops before the marker: "Name (old
  // 100%)" is exactly 15 characters long.
  EXPECT_EQ(s.out.Text().substr(0, 15), "Name (old 100%)");
}

TEST(ValuePrompt, ValidationErrorIsTheRetryMessage) {
  ScopedColors off(false);
  PromptOptions options;
  options.ValidateFunc = [](std::string_view answer) -> error {
    // "ab" has two characters and is refused, "abc" has three and passes. The percent sign in the
    // message must reach the user unchanged.
    return answer.size() < 3 ? platform::errors::New("too short: 50%") : nullptr;
  };
  Scripted s("ab\nabc\n", "Name", options);
  std::string name;
  ASSERT_EQ(s.prompt.Resolve(&name), nullptr);
  EXPECT_EQ(name, "abc");
  EXPECT_NE(s.out.Text().find("ab\ntoo short: 50%\n"), std::string::npos) << s.out.Text();
}

TEST(ValuePrompt, NoLoopReturnsTheVerdictAndKeepsTheValue) {
  Scripted s("x\n", "N", Options(false, false, true));
  std::int64_t n = 3;
  // The verdict is compared with the shared error itself, not with its text, so a caller can tell
  // refusals apart in the same way.
  EXPECT_EQ(s.prompt.Resolve(&n), ErrInputNotNumber());
  EXPECT_EQ(n, 3);
}

// start is what the slot holds before the answer. A row sets either stored, for a success, or
// verdict, for a failure; the test reads verdict only when stored is empty.
struct ConversionCase {
  const char* name;
  std::string answer;
  std::any start;
  std::any stored;  // empty: the conversion fails with `verdict`
  const error* verdict;
};

template <class T>
bool SameHeld(const std::any& a, const std::any& b) {
  // The pointer form of any_cast gives null on a different type instead of throwing, so two values
  // are the same only if both hold T and compare equal.
  return std::any_cast<T>(&a) && std::any_cast<T>(&b) && *std::any_cast<T>(&a) == *std::any_cast<T>(&b);
}

// std::any has no comparison of its own, so each type used in the table is tried in turn. A row
// with a type not listed here would compare as different even from itself.
bool SameValue(const std::any& a, const std::any& b) {
  return SameHeld<bool>(a, b) || SameHeld<std::int8_t>(a, b) || SameHeld<std::int64_t>(a, b) ||
         SameHeld<std::uint16_t>(a, b) || SameHeld<std::uint64_t>(a, b) || SameHeld<float>(a, b) ||
         SameHeld<double>(a, b) || SameHeld<std::string>(a, b) || SameHeld<int>(a, b);
}

class ConversionTest : public ::testing::TestWithParam<ConversionCase> {};

// Through a std::any slot, so one table covers every kind; the held value changes only on success.
TEST_P(ConversionTest, ConvertsByTheKindOfTheDestination) {
  const ConversionCase& c = GetParam();
  Scripted s(c.answer + "\n", "V", Options(false, true, true));
  // The slot is a copy, so the row's start value remains available for the comparison after a
  // failure.
  std::any slot = c.start;
  const error verdict = s.prompt.Resolve(&slot);
  if (c.stored.has_value()) {
    // The text after << is evaluated only when the check fails, so the null verdict of a success
    // is not dereferenced.
    EXPECT_EQ(verdict, nullptr) << verdict->Error();
    EXPECT_TRUE(SameValue(slot, c.stored));
  } else {
    // Here a failing check may mean that there was no error at all, so the message tests for null
    // first.
    EXPECT_EQ(verdict, *c.verdict) << (verdict ? verdict->Error() : "no error");
    EXPECT_TRUE(SameValue(slot, c.start)) << "the held value changed on a failed answer";
  }
}

// Named references to the shared errors, so that the rows below can store a pointer to the one
// they expect.
const error& NotNumber = ErrInputNotNumber();
const error& NotFloat = ErrInputNotFloatNumber();
const error& NotBool = ErrInputNotBool();
const error& OutOfRange = ErrInputOutOfRange();

// The rows sit on both sides of each limit: 65535 fits 16 bits and 65536 does not. Overflow shows
// up in two ways. 2 to the power of 63 and 1e999 fail while parsing and count as malformed,
// whereas 300 for eight bits and 1e39 for a float parse first and then fail the range check.
INSTANTIATE_TEST_SUITE_P(
    Kinds, ConversionTest,
    ::testing::Values(
        ConversionCase{"bool_yes", "Yes", std::any(false), std::any(true), nullptr},
        ConversionCase{"bool_N", "N", std::any(true), std::any(false), nullptr},
        ConversionCase{"bool_other", "true", std::any(false), {}, &NotBool},
        ConversionCase{"int64_negative", "-42", std::any(std::int64_t{1}), std::any(std::int64_t{-42}), nullptr},
        ConversionCase{"int64_plus_sign", "+7", std::any(std::int64_t{1}), std::any(std::int64_t{7}), nullptr},
        ConversionCase{"int64_max", "9223372036854775807", std::any(std::int64_t{0}),
                       std::any(std::int64_t{9223372036854775807}), nullptr},
        ConversionCase{"int64_too_large", "9223372036854775808", std::any(std::int64_t{0}), {}, &NotNumber},
        ConversionCase{"int_decimal_point", "1.5", std::any(int{0}), {}, &NotNumber},
        ConversionCase{"int_trailing_text", "12a", std::any(int{0}), {}, &NotNumber},
        ConversionCase{"int_sign_only", "-", std::any(int{0}), {}, &NotNumber},
        ConversionCase{"int8_fits", "-128", std::any(std::int8_t{0}), std::any(std::int8_t{-128}), nullptr},
        ConversionCase{"int8_too_large", "300", std::any(std::int8_t{0}), {}, &OutOfRange},
        ConversionCase{"uint16_fits", "65535", std::any(std::uint16_t{0}), std::any(std::uint16_t{65535}), nullptr},
        ConversionCase{"uint16_too_large", "65536", std::any(std::uint16_t{0}), {}, &OutOfRange},
        ConversionCase{"uint64_negative", "-1", std::any(std::uint64_t{0}), {}, &NotNumber},
        ConversionCase{"uint64_plus", "+1", std::any(std::uint64_t{0}), {}, &NotNumber},
        ConversionCase{"double_exponent", "1.5e3", std::any(0.0), std::any(1500.0), nullptr},
        ConversionCase{"double_plus", "+0.25", std::any(0.0), std::any(0.25), nullptr},
        ConversionCase{"double_text", "abc", std::any(0.0), {}, &NotFloat},
        ConversionCase{"double_overflow", "1e999", std::any(0.0), {}, &NotFloat},
        ConversionCase{"float_overflow", "1e39", std::any(0.0f), {}, &OutOfRange},
        ConversionCase{"float_fits", "0.5", std::any(0.0f), std::any(0.5f), nullptr},
        ConversionCase{"text", "a b", std::any(std::string("x")), std::any(std::string("a b")), nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ValuePrompt, DirectDestinationsOfEachKind) {
  // Three prompts run over one input. This works because ReadLine takes nothing beyond the line
  // feed, so each Resolve finds the next line.
  Scripted s("7\n2.5\nsome text\n", "V", Options(false, true, true));
  unsigned short small = 0;
  double real = 0;
  std::string text;
  ASSERT_EQ(s.prompt.Resolve(&small), nullptr);
  ASSERT_EQ(s.prompt.Resolve(&real), nullptr);
  ASSERT_EQ(s.prompt.Resolve(&text), nullptr);
  EXPECT_EQ(small, 7);
  EXPECT_EQ(real, 2.5);
  EXPECT_EQ(text, "some text");
}

struct ShownValueCase {
  const char* name;
  double value;
  const char* shown;
};

class ShownFloatTest : public ::testing::TestWithParam<ShownValueCase> {};

// The empty answer ends the prompt at once and keeps the value, which leaves just the question
// with the shown number to compare.
TEST_P(ShownFloatTest, CurrentValueInItsDefaultForm) {
  Scripted s("\n", "V", Options(false, false, true));
  double value = GetParam().value;
  ASSERT_EQ(s.prompt.Resolve(&value), nullptr);
  EXPECT_EQ(s.out.Text(), std::string("V (") + GetParam().shown + ")> \n");
}

// The rows surround the switch to exponent form: 100000 has exponent 5 and stays plain, 1e6 has
// exponent 6 and does not. At the small end 0.00001 has exponent -5, below the limit of -4.
INSTANTIATE_TEST_SUITE_P(Values, ShownFloatTest,
                         ::testing::Values(ShownValueCase{"whole", 4, "4"}, ShownValueCase{"fraction", 0.25, "0.25"},
                                           ShownValueCase{"large", 100000, "100000"},
                                           ShownValueCase{"million", 1e6, "1e+06"},
                                           ShownValueCase{"small", 0.00001, "1e-05"},
                                           ShownValueCase{"negative", -1.5, "-1.5"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ValuePrompt, InvalidDestinationsFailBeforeReading) {
  Scripted s("never read\n", "Pick", Options(false, false, false));
  EXPECT_EQ(s.prompt.Resolve(nullptr)->Error(), "Pick (invalid destination: nil)");
  std::any nothing;
  EXPECT_EQ(s.prompt.Resolve(&nothing)->Error(),
            "Pick (invalid destination: pointer to an interface of an unknown type <nil>)");
  // Only the beginning of the message is compared, since the rest of the demangled vector type
  // depends on the standard library. rfind with position 0 can match nowhere but at the start,
  // which makes it a prefix test.
  std::any list = std::vector<int>{};
  EXPECT_EQ(s.prompt.Resolve(&list)->Error().rfind(
                "Pick (invalid destination: pointer to an interface of an unknown type std::vector<int", 0),
            0u);
  // An empty transcript proves that no question was written, so the destination was refused before
  // anything was read.
  EXPECT_EQ(s.out.Text(), "");
}

TEST(ChoicePrompt, OnlyTextDestinations) {
  Scripted s("1\n", "Pick", Options(false, false, false), {"a", "b"});
  int number = 0;
  EXPECT_EQ(s.prompt.Resolve(&number)->Error(), "Pick (unsupported destination type: *int32)");
  // The slot holds a string and a value prompt would accept it, but a choice prompt refuses slots
  // whatever they hold.
  std::any slot = std::string("a");
  EXPECT_EQ(s.prompt.Resolve(&slot)->Error(), "Pick (unsupported destination type: *interface {})");
  EXPECT_EQ(s.out.Text(), "");
}

// current is the text held before the prompt, suffix the number in brackets expected after the
// question.
struct ChoiceDefaultCase {
  const char* name;
  std::string current;
  const char* suffix;
};

class ChoiceDefaultTest : public ::testing::TestWithParam<ChoiceDefaultCase> {};

TEST_P(ChoiceDefaultTest, ShowsTheNumberOfTheLastEqualChoice) {
  ScopedColors off(false);
  // "a" stands at places 1 and 3 on purpose, to pin down which number is shown for equal choices.
  // Neither Required nor HideDefault may be set, or the suffix would be missing.
  Scripted s("\n", "Pick", Options(false, false, true), {"a", "b", "a"});
  std::string chosen = GetParam().current;
  ASSERT_EQ(s.prompt.Resolve(&chosen), nullptr);
  EXPECT_EQ(chosen, GetParam().current) << "an empty answer changes nothing";
  EXPECT_EQ(s.out.Text(), std::string("Pick\n1. a\n2. b\n3. a\nEnter a number") + GetParam().suffix + "> \n");
}

INSTANTIATE_TEST_SUITE_P(Defaults, ChoiceDefaultTest,
                         ::testing::Values(ChoiceDefaultCase{"last_of_equal", "a", " (3)"},
                                           ChoiceDefaultCase{"single", "b", " (2)"},
                                           ChoiceDefaultCase{"none", "z", " ()"}),
                         [](const auto& info) { return std::string(info.param.name); });

// Three refusals in turn: an empty answer, 0, which lies just below the first choice, and a word.
// All three prompts share one string, so the final check shows that none of them wrote to it.
TEST(ChoicePrompt, RequiredRefusesEmptyAndNoLoopReturnsTheVerdict) {
  Scripted required("\n", "Pick", Options(true, false, true), {"a"});
  std::string chosen;
  EXPECT_EQ(required.prompt.Resolve(&chosen), ErrInputEmpty());
  Scripted out_of_range("0\n", "Pick", Options(false, true, true), {"a"});
  EXPECT_EQ(out_of_range.prompt.Resolve(&chosen), ErrInputOutOfRange());
  Scripted not_number("one\n", "Pick", Options(false, true, true), {"a"});
  EXPECT_EQ(not_number.prompt.Resolve(&chosen), ErrInputNotNumber());
  EXPECT_EQ(chosen, "");
}

TEST(Prompt, MessageIsNeverReadAsAFormat) {
  ScopedColors off(false);
  // The message mixes printf marks with the placeholder form that the retry text uses, and must
  // come out byte for byte.
  Scripted s("x\n", "Rate 100%d {{.Count}} %s", Options(false, true, true));
  std::string answer;
  ASSERT_EQ(s.prompt.Resolve(&answer), nullptr);
  EXPECT_EQ(s.out.Text(), "Rate 100%d {{.Count}} %s> x\n");
}

}  // namespace
}  // namespace wi::sdk::ostrix::terminal
