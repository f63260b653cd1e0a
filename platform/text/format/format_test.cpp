/*
 * Checks Quote and Float against tables of inputs and exact results, and List with direct calls.
 */
#include "platform/text/format/format.h"

#include <gtest/gtest.h>

#include <limits>

namespace wi::platform::text::format {
namespace {

// Raw literals hold the backslashes Quote must write, while printable multi-byte runes are
// expected back as the same bytes. The input starting with NUL gives its length, as a plain
// literal would end at that byte.
TEST(QuoteTest, GoQuotedStringEscapes) {
  struct Case {
    std::string in;
    std::string out;
  } cases[] = {
      {"2019-03-01 12:30:05Z", R"("2019-03-01 12:30:05Z")"},
      {"", R"("")"},
      {R"(a"b\c)", R"("a\"b\\c")"},
      {"\a\b\f\n\r\t\v", R"("\a\b\f\n\r\t\v")"},
      {std::string("\x00\x1f\x7f", 3), R"("\x00\x1f\x7f")"},
      {"caf\xC3\xA9 \xE2\x82\xAC", "\"caf\xC3\xA9 \xE2\x82\xAC\""},
      {"\xC2\xA0", R"("\u00a0")"},  // no-break space is not printable
      {"\xE2\x80\xA8", R"("\u2028")"},
      {"\xF3\xA0\x80\x81", R"("\U000e0001")"},  // format character
      {"bad\xFF\xC3", R"("bad\xff\xc3")"},
      {"\xF0\x9F\x98\x80", "\"\xF0\x9F\x98\x80\""},
  };
  for (const auto& c : cases) EXPECT_EQ(Quote(c.in), c.out) << c.out;
}

TEST(ListTest, SquareBracketsAndSingleBlanks) {
  EXPECT_EQ(List({"dedicated", "shared"}), "[dedicated shared]");
  EXPECT_EQ(List({"start", "stop", "hard-reboot", "soft-reboot"}), "[start stop hard-reboot soft-reboot]");
  EXPECT_EQ(List({}), "[]");
  // An empty item still gets its separator, and a blank inside an item is not marked.
  EXPECT_EQ(List({"", "a b"}), "[ a b]");
}

// 100000 and 1e6, like 0.0001 and 0.00001, sit on either side of the switch between plain and
// exponent form.
TEST(FloatTest, ShortestGoVerbV) {
  struct Case {
    double in;
    const char* out;
  } cases[] = {
      {4, "4"},
      {0.5, "0.5"},
      {2.25, "2.25"},
      {100000, "100000"},
      {1e6, "1e+06"},
      {123456789, "1.23456789e+08"},
      {0.0001, "0.0001"},
      {0.00001, "1e-05"},
      {1.5e-7, "1.5e-07"},
      {1e21, "1e+21"},
      {1e100, "1e+100"},
      {-0.25, "-0.25"},
      {0, "0"},
      {-0.0, "-0"},
      {0.1, "0.1"},
      {std::numeric_limits<double>::infinity(), "+Inf"},
      {-std::numeric_limits<double>::infinity(), "-Inf"},
      {std::numeric_limits<double>::quiet_NaN(), "NaN"},
  };
  for (const auto& c : cases) EXPECT_EQ(Float(c.in), c.out) << c.out;
}

}  // namespace
}  // namespace wi::platform::text::format
