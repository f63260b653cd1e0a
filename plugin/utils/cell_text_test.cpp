/*
 * Pins the exact cell texts: numbers over the whole range of double, lists, and optional values,
 * where an absent value has to stay distinct from a present zero, false or empty text.
 */
#include "plugin/utils/cell_text.h"

#include <gtest/gtest.h>

#include <limits>

namespace wi::plugin::utils {
namespace {

// The rows include sizes often printed with an exponent, such as 1e21 and 1e-7, and literals that
// a double cannot hold: 9007199254740993 is 2^53 + 1 and is stored as 9007199254740992, so that is
// the text expected.
TEST(FtoATest, ShortestPlainDecimal) {
  const struct {
    double value;
    std::string text;
  } cases[] = {
      {4, "4"},
      {0.5, "0.5"},
      {2, "2"},
      {0.25, "0.25"},
      {0, "0"},
      {-1.5, "-1.5"},
      {0.1, "0.1"},
      {500, "500"},
      {1e21, "1000000000000000000000"},
      {1e-7, "0.0000001"},
      {123456.789, "123456.789"},
      {0.1 + 0.2, "0.30000000000000004"},
      {1e23, "100000000000000000000000"},
      {-1e23, "-100000000000000000000000"},
      {1e22, "10000000000000000000000"},
      {1.2345678901234567e27, "1234567890123456700000000000"},
      {9007199254740993.0, "9007199254740992"},
      {1.5e300, "15" + std::string(299, '0')},
      {5e-324, "0." + std::string(323, '0') + "5"},
      {-0.0, "-0"},
  };
  for (const auto& c : cases) EXPECT_EQ(FtoA(c.value), c.text) << c.value;
}

TEST(FtoATest, NonFiniteValuesHaveNames) {
  EXPECT_EQ(FtoA(std::numeric_limits<double>::infinity()), "+Inf");
  EXPECT_EQ(FtoA(-std::numeric_limits<double>::infinity()), "-Inf");
  EXPECT_EQ(FtoA(std::numeric_limits<double>::quiet_NaN()), "NaN");
}

TEST(FtoATest, LargestValueFitsInPlainDigits) {
  const std::string text = FtoA(std::numeric_limits<double>::max());
  // The value is about 1.7976931348623157e308, which has 309 digits: 17 significant ones and 292
  // zeros.
  EXPECT_EQ(text, "17976931348623157" + std::string(292, '0'));
}

TEST(FormatListTest, JoinsWithCommaOrDash) {
  EXPECT_EQ(FormatList(std::vector<std::string>{}), "-");
  EXPECT_EQ(FormatList(std::optional<std::vector<std::string>>{}), "-");
  // A list that is present but empty reads the same as an absent one.
  EXPECT_EQ(FormatList(std::optional<std::vector<std::string>>{std::vector<std::string>{}}), "-");
  EXPECT_EQ(FormatList({"net-1"}), "net-1");
  EXPECT_EQ(FormatList({"net-1", "net-2", "net-3"}), "net-1, net-2, net-3");
  // An empty item keeps its place between the separators.
  EXPECT_EQ(FormatList({"a", "", "b"}), "a, , b");
}

TEST(OptionalCellTest, AbsentShowsDash) {
  EXPECT_EQ(PFtoA(std::nullopt), "-");
  EXPECT_EQ(PFtoA(0.5), "0.5");
  // Zero is a value, so it must not turn into the dash.
  EXPECT_EQ(PFtoA(0.0), "0");
  EXPECT_EQ(PAtoA(std::nullopt), "-");
  EXPECT_EQ(PAtoA(std::string()), "");
  EXPECT_EQ(PAtoA(std::string("ssd")), "ssd");
  EXPECT_EQ(PBtoA(std::nullopt), "-");
  EXPECT_EQ(PBtoA(true), "true");
  EXPECT_EQ(PBtoA(false), "false");
}

}  // namespace
}  // namespace wi::plugin::utils
