/*
 * Tests value parsing, word reordering, flag parsing and the check for two forms of one flag.
 * Tables pin accepted and rejected spellings and the exact error texts. The last test joins
 * reordering and parsing on generated command lines and checks a property that must hold for each
 * line that parses, rather than fixed results.
 */
#include "platform/cli/flag_parser.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace wi::platform::cli {
namespace {

TEST(ParseDecimalTest, AcceptsFloatingPointNotation) {
  // Covers digits on only one side of the point, signed exponents and leading zeros, which do not
  // switch to octal.
  const std::pair<const char*, double> good[] = {
      {"4", 4},      {"0.5", 0.5},   {"-2.25", -2.25}, {"+3", 3},  {".5", 0.5},   {"5.", 5},
      {"1e3", 1000}, {"1E-2", 0.01}, {"2.5e+1", 25},   {"007", 7}, {"1e-400", 0},  // underflow reads as zero
  };
  for (const auto& [text, want] : good) {
    auto got = ParseDecimal(text);
    // Stops the test before an empty optional would be dereferenced below.
    ASSERT_TRUE(got.has_value()) << text;
    EXPECT_DOUBLE_EQ(*got, want) << text;
  }
  EXPECT_TRUE(std::isinf(*ParseDecimal("Inf")));
  EXPECT_LT(*ParseDecimal("-infinity"), 0);
  EXPECT_TRUE(std::isnan(*ParseDecimal("NaN")));
}

TEST(ParseDecimalTest, RejectsEverythingElse) {
  // Several entries, such as " 1", "0x10" and "nan(1)", are forms strtod itself accepts, so they
  // show that the notation check runs first. "1e999" passes that check and fails on overflow
  // instead.
  for (const char* text : {"", "abc", "1,5", "1.2.3", "e5", "1e", "1e+", " 1", "1 ", "0x10", "--1", "+nan", "1_000",
                           "1e999", "-1e999", "nan(1)", ".", "+"}) {
    EXPECT_FALSE(ParseDecimal(text).has_value()) << '"' << text << '"';
  }
}

TEST(ParseBoolTest, AcceptsTheUsualSpellingsOnly) {
  for (const char* yes : {"1", "t", "T", "true", "TRUE", "True"}) EXPECT_EQ(ParseBool(yes), true) << yes;
  for (const char* no : {"0", "f", "F", "false", "FALSE", "False"}) EXPECT_EQ(ParseBool(no), false) << no;
  // "tRUE" shows that case is not simply ignored: only the listed spellings count.
  for (const char* bad : {"", "yes", "tRUE", "2", "on"}) EXPECT_FALSE(ParseBool(bad).has_value()) << bad;
}

struct ReorderCase {
  const char* name;
  std::vector<std::string> in;
  std::vector<std::string> want;
};

class ReorderTest : public testing::TestWithParam<ReorderCase> {};

TEST_P(ReorderTest, MovesFlagsFirst) { EXPECT_EQ(ReorderFlagsFirst(GetParam().in), GetParam().want); }

// In from_first_flag_on everything from "--x" to the end moves as one piece and "N" goes last. "X"
// and "E" keep their places because reordering does not know which flags take values.
INSTANTIATE_TEST_SUITE_P(
    Orders, ReorderTest,
    testing::Values(
        ReorderCase{"no_words", {}, {}}, ReorderCase{"no_flags", {"a", "b"}, {"a", "b"}},
        ReorderCase{"flag_after_argument", {"ID", "--json"}, {"--json", "ID"}},
        ReorderCase{"from_first_flag_on", {"N", "--x", "X", "E", "--m", "4"}, {"--x", "X", "E", "--m", "4", "N"}},
        ReorderCase{"terminator_stays_with_arguments", {"A", "--json", "--", "-B"}, {"--json", "A", "--", "-B"}},
        ReorderCase{"terminator_before_flags", {"A", "--", "--json"}, {"A", "--", "--json"}},
        ReorderCase{"lone_dash_is_no_flag", {"-", "A", "-j"}, {"-j", "-", "A"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CheckSingleFormTest, NamesBothFormsInDeclarationOrder) {
  // The short form is typed first, yet the message below must read "help h", since the order comes
  // from the declaration.
  auto parsed = ParseFlags({HelpFlag()}, {"-h", "--help=false"});
  ASSERT_EQ(parsed.parse_error, nullptr);
  auto err = CheckSingleForm(parsed.flags);
  ASSERT_NE(err, nullptr);
  EXPECT_EQ(err->Error(), "Cannot use two forms of the same flag: help h");
  // The same form twice is fine: the last one wins.
  auto again = ParseFlags({HelpFlag()}, {"-h", "-h=false"});
  EXPECT_EQ(CheckSingleForm(again.flags), nullptr);
  // The second "-h=false" overrides the first "-h", which had set the value to true.
  EXPECT_FALSE(again.flags[0].bool_value);
}

TEST(ParseFlagsTest, ErrorTextsNameTheFault) {
  const std::vector<Flag> flags{BoolFlag("json", ""), StringFlag("name", ""), DecimalFlag("size", "")};
  // Messages show one dash before a flag's name however many were typed, except for syntax errors,
  // which repeat the word unchanged.
  const std::pair<std::vector<std::string>, const char*> cases[] = {
      {{"--nope"}, "flag provided but not defined: -nope"},
      {{"--name"}, "flag needs an argument: -name"},
      {{"--size", "big"}, "invalid value \"big\" for flag -size"},
      {{"--json=yes"}, "invalid boolean value \"yes\" for -json"},
      {{"---json"}, "bad flag syntax: ---json"},
      {{"-=x"}, "bad flag syntax: -=x"},
  };
  for (const auto& [words, want] : cases) {
    auto parsed = ParseFlags(flags, words);
    ASSERT_NE(parsed.parse_error, nullptr) << want;
    EXPECT_EQ(parsed.parse_error->Error(), want);
  }
}

}  // namespace
}  // namespace wi::platform::cli

namespace wi::platform::cli {
namespace {

// Random command lines built from flag-like pieces: parsing must either fail
// with an error or leave a suffix of the words as positional arguments.
TEST(ParseFlagsTest, RandomWordsLeaveASuffixOrAnError) {
  const std::vector<Flag> flags{BoolFlag("json", ""), StringFlag("name", ""), DecimalFlag("size", ""), HelpFlag()};
  const char* pieces[] = {"-",       "--",    "---",        "-json", "--json=", "--json=t",     "--name",
                          "--name=", "-size", "--size=1e9", "x",     "-h",      "--help=false", "=",
                          "-=",      "--=",   "",           "1.5",   "nan",     "--nope"};
  // A fixed start value gives the same command lines on every run, so a failure can be repeated.
  unsigned state = 12345;
  // The comma operator updates state first, then yields its bits 16 to 30, a number from 0 to
  // 32767. Unsigned arithmetic makes the wraparound well defined.
  auto next = [&state] { return state = state * 1103515245u + 12345u, (state >> 16) & 0x7fff; };
  for (int round = 0; round < 5000; ++round) {
    std::vector<std::string> words;
    // Gives 0 to 6 words, so the empty command line is covered too.
    const unsigned count = next() % 7;
    for (unsigned i = 0; i < count; ++i) words.emplace_back(pieces[next() % std::size(pieces)]);
    const auto ordered = ReorderFlagsFirst(words);
    // Reordering may move words but must not lose or add one.
    ASSERT_EQ(ordered.size(), words.size());
    FlagParse parsed = ParseFlags(flags, ordered);
    if (parsed.parse_error) continue;
    // Must hold before the comparison below, which steps back from the end by the number of
    // arguments.
    ASSERT_LE(parsed.args.size(), ordered.size());
    // Parsing consumes words only from the front, so the arguments must equal the tail of the
    // reordered words, not of the original ones.
    EXPECT_TRUE(
        std::equal(parsed.args.begin(), parsed.args.end(), ordered.end() - static_cast<long>(parsed.args.size())))
        << testing::PrintToString(ordered);
  }
}

}  // namespace
}  // namespace wi::platform::cli
