#include "platform/json/reader.h"

#include <gtest/gtest.h>

#include "platform/json/writer.h"

namespace wi::platform::json {
namespace {

TEST(ParseTest, KeepsNumberTextOrderAndDuplicates) {
  const auto v = Parse(R"( {"n": 1.50, "big": 123456789012345678901234567890, "e": 1E+2, "neg": -7,
                           "a": [true, false, null, "s\u00e9\n"], "n": 2} )");
  ASSERT_TRUE(v.has_value()) << v.error()->Error();
  ASSERT_EQ(v->kind(), Value::Kind::Object);
  ASSERT_EQ(v->Members().size(), 6u);
  EXPECT_EQ(v->Members()[0].second.Text(), "1.50");
  EXPECT_EQ(v->Members()[1].second.Text(), "123456789012345678901234567890");
  EXPECT_EQ(v->Members()[2].second.Text(), "1E+2");
  EXPECT_EQ(v->Members()[3].second.Text(), "-7");
  EXPECT_EQ(v->Find("n")->Text(), "2");
  EXPECT_EQ(Marshal(*v).value(),
            R"({"n":1.50,"big":123456789012345678901234567890,"e":1E+2,"neg":-7,"a":[true,false,null,"sé\n"],"n":2})");
}

TEST(ParseTest, FindMatchesExactlyOrWithoutCaseAndTakesTheLast) {
  const auto v = Parse(R"({"imageID":"a","ImageId":"b","other":"c","K":"kelvin"})");
  ASSERT_TRUE(v.has_value());
  EXPECT_EQ(v->Find("imageID")->Text(), "b");
  EXPECT_EQ(v->Find("IMAGEID")->Text(), "b");
  EXPECT_EQ(v->Find("OTHER")->Text(), "c");
  EXPECT_EQ(v->Find("k")->Text(), "kelvin");
  EXPECT_EQ(v->Find("missing"), nullptr);
  EXPECT_TRUE(KeysEqualFold("\xC3\x89t\xC3\xA9", "\xC3\xA9T\xC3\x89"));
  EXPECT_FALSE(KeysEqualFold("ab", "abc"));
}

TEST(ParseTest, FirstValueModeIgnoresTrailingText) {
  const auto first = Parse(R"({"a":1} trailing {"b":2})", ParseMode::FirstValue);
  ASSERT_TRUE(first.has_value());
  EXPECT_EQ(Marshal(*first).value(), R"({"a":1})");
  EXPECT_FALSE(Parse(R"({"a":1} trailing)").has_value());
  EXPECT_TRUE(Parse(" 12 \n").has_value());
}

TEST(ParseTest, BadInputGivesClearErrors) {
  struct Case {
    const char* text;
    const char* contains;
  } cases[] = {
      {R"({"a": [1, 2)", "unexpected end of JSON input"},
      {R"({"a": "unterminated)", "unexpected end of JSON input"},
      {R"({"a" 1})", "invalid JSON at line 1"},
      {R"([1,])", "invalid JSON"},
      {"tru", "unexpected end of JSON input"},
      {"nul x", "invalid JSON"},
      {"{\"a\":\"\x01\"}", "invalid JSON"},
      {"[01]", "invalid JSON"},
      {R"({"n": [1e400]})", "json: number 1e400 is out of the double range"},
      {"-1e309", "json: number -1e309 is out of the double range"},
  };
  for (const auto& c : cases) {
    const auto v = Parse(c.text);
    ASSERT_FALSE(v.has_value()) << c.text;
    EXPECT_NE(v.error()->Error().find(c.contains), std::string::npos) << c.text << " -> " << v.error()->Error();
  }
}

TEST(ParseTest, BlankTextIsEndOfInput) {
  for (const char* text : {"", "  \n\t"}) {
    for (ParseMode mode : {ParseMode::Whole, ParseMode::FirstValue}) {
      const auto v = Parse(text, mode);
      ASSERT_FALSE(v.has_value());
      EXPECT_TRUE(IsEndOfInput(v.error()));
      EXPECT_EQ(v.error()->Error(), "unexpected end of JSON input");
    }
  }
  EXPECT_FALSE(IsEndOfInput(Parse("{").error()));
}

TEST(ParseTest, InvalidUtf8InStringsReadsAsReplacementCharacter) {
  const auto v = Parse("[\"a\xFF" "b\"]");
  ASSERT_TRUE(v.has_value());
  EXPECT_EQ(v->Items()[0].Text(), "a\xEF\xBF\xBD" "b");
}

TEST(ParseTest, DeepNestingFailsClearlyWithoutOverflow) {
  constexpr int kDepth = 100000;
  const std::string arrays = std::string(kDepth, '[') + std::string(kDepth, ']');
  const std::string objects = [&] {
    std::string s;
    for (int i = 0; i < kDepth; ++i) s += "{\"a\":";
    s += "1";
    s += std::string(kDepth, '}');
    return s;
  }();
  for (const std::string* text : {&arrays, &objects}) {
    const auto v = Parse(*text, ParseMode::FirstValue);
    ASSERT_FALSE(v.has_value());
    EXPECT_EQ(v.error()->Error(), "invalid JSON: nesting exceeds 10000 levels");
  }
  const std::string allowed = std::string(kMaxNesting, '[') + std::string(kMaxNesting, ']');
  const auto v = Parse(allowed);
  ASSERT_TRUE(v.has_value());
  EXPECT_EQ(Marshal(*v).value(), allowed);
}

TEST(ToDoubleTest, RangeRules) {
  EXPECT_EQ(ToDouble("4").value(), 4);
  EXPECT_EQ(ToDouble("-0.5e1").value(), -5);
  EXPECT_EQ(ToDouble("1.7976931348623157e308").value(), 1.7976931348623157e308);
  EXPECT_EQ(ToDouble("1e-400").value(), 0);
  EXPECT_EQ(ToDouble("0.0000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
                     "000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
                     "000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
                     "000000000000000000000000000000000000000000000000000000000000000000000000000000000000001")
                .value(),
            0);
  for (const char* bad : {"1e400", "-1e309", "10000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"}) {
    const auto d = ToDouble(bad);
    ASSERT_FALSE(d.has_value()) << bad;
    EXPECT_NE(d.error()->Error().find("out of the double range"), std::string::npos);
  }
}

// A syntax error names the place and what was expected there, never the text
// read: in a broken host file or reply that text may be a token.
TEST(ParseTest, SyntaxErrorsNeverQuoteTheValue) {
  const std::string secret = "SeCrEt-TOKEN-4711";
  const struct {
    std::string text;
    std::string error;
  } cases[] = {
      {"{\"IAMToken\": \"" + secret + "\x01\"}",
       "invalid JSON at line 1, column 32: syntax error while parsing value - invalid string: control character "
       "U+0001 (SOH) must be escaped to \\u0001"},
      {"{\n  \"RefreshToken\": \"" + secret + "\\q\"}",
       "invalid JSON at line 2, column 38: syntax error while parsing value - invalid string: forbidden character "
       "after backslash"},
      {"{\"IAMToken\": " + secret + "}",
       "invalid JSON at line 1, column 14: syntax error while parsing value - invalid literal"},
      {"{\"a\":\"" + secret + "\" \"b\":1}",
       "invalid JSON at line 1, column 28: syntax error while parsing object - unexpected string literal; expected '}'"},
      // Only the parser's own names of what it expected follow the place.
      {"[\"" + secret + "; expected ']'\x02\"]",
       "invalid JSON at line 1, column 34: syntax error while parsing value - invalid string: control character "
       "U+0002 (STX) must be escaped to \\u0002"},
  };
  for (const auto& c : cases) {
    for (ParseMode mode : {ParseMode::Whole, ParseMode::FirstValue}) {
      const auto v = Parse(c.text, mode);
      ASSERT_FALSE(v.has_value()) << c.text;
      EXPECT_EQ(v.error()->Error().find("SeCrEt"), std::string::npos) << v.error()->Error();
      EXPECT_EQ(v.error()->Error(), c.error) << c.text;
    }
  }
}

}  // namespace
}  // namespace wi::platform::json
