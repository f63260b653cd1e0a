#include "platform/json/reader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/json/writer.h"
#include "tests/support/thread_seconds.h"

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
      {"[-01e999]", "invalid JSON"},
      {R"({"a": 1e400 "b"})", "invalid JSON at line 1, column 15"},
      {R"(["\ud83d\u00")", "must be followed by 4 hex digits"},
  };
  for (const auto& c : cases) {
    const auto v = Parse(c.text);
    ASSERT_FALSE(v.has_value()) << c.text;
    EXPECT_NE(v.error()->Error().find(c.contains), std::string::npos) << c.text << " -> " << v.error()->Error();
  }
}

// Number literals keep the text they were written with, -0 and numbers beyond
// the double range included (a reader that needs the double fails there).
TEST(ParseTest, NumbersKeepTheirText) {
  struct Case {
    const char* text;
    const char* written;
  } cases[] = {
      {"-0", "-0"},
      {"[-0, 0, -0.0, -0e0]", "[-0,0,-0.0,-0e0]"},
      {R"({"n": [1e400], "m": -1e309, "k": 7})", R"({"n":[1e400],"m":-1e309,"k":7})"},
      {"[1e400, 2, \"\\ud83d\", 1E+999, -0]", "[1e400,2,\"\uFFFD\",1E+999,-0]"},
  };
  for (const auto& c : cases) {
    for (ParseMode mode : {ParseMode::Whole, ParseMode::FirstValue}) {
      const auto v = Parse(c.text, mode);
      ASSERT_TRUE(v.has_value()) << c.text << " -> " << v.error()->Error();
      EXPECT_EQ(Marshal(*v).value(), c.written) << c.text;
    }
  }
  EXPECT_FALSE(ToDouble(Parse("[1e400]")->Items()[0].Text()).has_value());
  const auto negative_zero = ToDouble(Parse("-0")->Text());
  ASSERT_TRUE(negative_zero.has_value());
  EXPECT_TRUE(std::signbit(*negative_zero));
}

// A surrogate escape that is not half of a pair reads as U+FFFD; a pair reads
// as its character.
TEST(ParseTest, LoneSurrogateEscapesReadAsReplacementCharacter) {
  struct Case {
    const char* text;
    const char* read;
  } cases[] = {
      {R"("\ud83d")", "\xEF\xBF\xBD"},
      {R"("\uDE00")", "\xEF\xBF\xBD"},
      {R"("a\ud83dz")", "a\xEF\xBF\xBDz"},
      {R"("\ud83d\u0041")",
       "\xEF\xBF\xBD"
       "A"},
      {R"("\ud83d\ud83d\ude00")", "\xEF\xBF\xBD\xF0\x9F\x98\x80"},
      {R"("\ude00\ud83d")", "\xEF\xBF\xBD\xEF\xBF\xBD"},
      {R"("\\ud83d")", "\\ud83d"},
      {R"("\ud83d\ude00")", "\xF0\x9F\x98\x80"},
  };
  for (const auto& c : cases) {
    const auto v = Parse(c.text);
    ASSERT_TRUE(v.has_value()) << c.text << " -> " << v.error()->Error();
    EXPECT_EQ(v->Text(), c.read) << c.text;
  }
  const auto member = Parse(R"({"k\udc00": ["\ud800", 1e999]})");
  ASSERT_TRUE(member.has_value()) << member.error()->Error();
  EXPECT_EQ(member->Members()[0].first, "k\xEF\xBF\xBD");
  EXPECT_EQ(member->Members()[0].second.Items()[0].Text(), "\xEF\xBF\xBD");
  EXPECT_EQ(member->Members()[0].second.Items()[1].Text(), "1e999");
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
  const auto v = Parse(
      "[\"a\xFF"
      "b\"]");
  ASSERT_TRUE(v.has_value());
  EXPECT_EQ(v->Items()[0].Text(),
            "a\xEF\xBF\xBD"
            "b");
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
  for (const char* bad :
       {"1e400", "-1e309",
        "10000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
        "00000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
        "0000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"}) {
    const auto d = ToDouble(bad);
    ASSERT_FALSE(d.has_value()) << bad;
    EXPECT_NE(d.error()->Error().find("out of the double range"), std::string::npos);
    // The number is part of what is read: the text never quotes it.
    EXPECT_EQ(d.error()->Error().find(std::string(bad).substr(1, 3)), std::string::npos) << d.error()->Error();
  }
  // Where the reader cannot tell where such a number ends, the same.
  const auto v = Parse("[1e400.5]");
  ASSERT_FALSE(v.has_value());
  EXPECT_EQ(v.error()->Error(),
            "json: number out of the double range; expected a magnitude of at most 1.7976931348623157e308");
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
       "invalid JSON at line 1, column 28: syntax error while parsing object - unexpected string literal; expected "
       "'}'"},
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

// A long string is decoded into a string of exactly its size, and containers
// get vectors of exactly their length: the value holds nothing twice.
TEST(ParseTest, StringsAndContainersTakeExactlyTheirSize) {
  const std::string long_text(1 << 20, 'x');
  const auto v = Parse("{\"s\": \"" + long_text + "\\n\\u00e9\", \"a\": [1, 2, 3, [], {\"k\": 4}]}");
  ASSERT_TRUE(v.has_value()) << v.error()->Error();
  const std::string_view s = v->Find("s")->Text();
  EXPECT_EQ(s, long_text + "\n\u00e9");
  const Value& a = *v->Find("a");
  EXPECT_EQ(a.Items().size(), 5u);
  EXPECT_EQ(a.Items().capacity(), 5u);
  EXPECT_EQ(v->Members().capacity(), 2u);
  EXPECT_EQ(a.Items()[4].Members().capacity(), 1u);
}

TEST(ParseMembersTest, BuildsOnlyTheWantedTopLevelMembers) {
  const std::string text = R"({"Keep": {"n": [1, 2]}, "drop": [1, {"x": "y"}], "KEEP": 3, "other": "z", "k": 1e400})";
  const auto selected = ParseMembers(text, [](std::string_view key) { return KeysEqualFold(key, "keep"); });
  ASSERT_TRUE(selected.has_value()) << selected.error()->Error();
  EXPECT_EQ(Marshal(selected->value).value(), R"({"Keep":{"n":[1,2]},"KEEP":3})");
  EXPECT_TRUE(selected->holds_number_beyond_double_range);

  const auto none = ParseMembers(R"({"a": [1e308, -1e-400]})", [](std::string_view) { return false; });
  ASSERT_TRUE(none.has_value());
  EXPECT_EQ(Marshal(none->value).value(), "{}");
  EXPECT_FALSE(none->holds_number_beyond_double_range);

  // Not an object: the whole value.
  const auto array = ParseMembers("[1, {\"a\": 2}]", [](std::string_view) { return false; });
  ASSERT_TRUE(array.has_value());
  EXPECT_EQ(Marshal(array->value).value(), R"([1,{"a":2}])");
}

// Members left out are still read to the end: a syntax error or too deep a
// nesting in them fails as in Parse.
TEST(ParseMembersTest, MembersLeftOutAreStillChecked) {
  const auto keep_nothing = [](std::string_view) { return false; };
  for (const std::string& text :
       {std::string(R"({"a": [1, 2,], "b": 1})"), std::string(R"({"a": "\q"})"), std::string(R"({"a": {"b" 1}})"),
        std::string(R"({"a": 1} x)"), std::string("{\"a\": \"\x01\"}"), std::string(R"({"a": [1e400.5]})"),
        "{\"a\":" + std::string(kMaxNesting, '[') + std::string(kMaxNesting, ']') + "}", std::string(""),
        std::string(R"({"a": [)")}) {
    const auto parsed = Parse(text);
    const auto selected = ParseMembers(text, keep_nothing);
    ASSERT_FALSE(parsed.has_value()) << text;
    ASSERT_FALSE(selected.has_value()) << text;
    EXPECT_EQ(selected.error()->Error(), parsed.error()->Error());
    EXPECT_EQ(IsEndOfInput(selected.error()), IsEndOfInput(parsed.error()));
  }
}

// Linear in the text, measured as growth rather than speed.
// A text of `scale` units: one large array of small numbers and a list of
// small records, the shapes a large reply or host file has.
std::string LargeText(int scale) {
  std::string array = "[0";
  for (int i = 1; i < 100'000 * scale; ++i) array += ",0";
  array += "]";
  std::string text = "{\"big\": " + array + ", \"list\": [";
  for (int i = 0; i < 10'000 * scale; ++i) text += R"({"id": "abcdefgh", "n": 12.5, "ok": true},)";
  text += "null]}";
  return text;
}

// Processor seconds to read text whole and with one member selected (the
// best of three, so that one slow moment of a shared machine does not count).
double SecondsToRead(const std::string& text, int scale) {
  double best = 1e9;
  for (int round = 0; round < 3; ++round) {
    const double started = tests::support::ThreadSeconds();
    const auto v = Parse(text);
    const auto selected = ParseMembers(text, [](std::string_view key) { return key == "list"; });
    best = std::min(best, tests::support::ThreadSeconds() - started);
    EXPECT_TRUE(v.has_value());
    EXPECT_TRUE(selected.has_value());
    if (!v || !selected) return best;
    EXPECT_EQ(v->Find("big")->Items().size(), 100'000u * static_cast<unsigned>(scale));
    EXPECT_EQ(selected->value.Members().size(), 1u);
  }
  return best;
}

// Ten times the text reads in at most thirty times the time.
TEST(ParseTest, LargeTextsReadInLinearTime) {
  const std::string small = LargeText(1);
  const std::string large = LargeText(10);
  const double small_seconds = SecondsToRead(small, 1);
  const double large_seconds = SecondsToRead(large, 10);
  EXPECT_LT(large_seconds, 30 * std::max(small_seconds, 1e-3))
      << "small " << small_seconds << " s, large " << large_seconds << " s";
}

// Members named "keep", "a" or "list" at any depth, and every item.
class NamedMembers final : public Selection {
 public:
  const Selection* Member(std::string_view key) const override {
    return key == "keep" || key == "a" || key == "list" ? this : nullptr;
  }
  const Selection* Item() const override { return this; }
};

TEST(ParseSelectedTest, BuildsOnlyWhatItsSelectionNames) {
  const NamedMembers selection;
  const std::string text =
      R"({"keep":{"a":1,"drop":[1,2,{"x":1e400}]},"drop":"s","list":[{"a":[{"a":2,"b":3}],"drop":{}}, 4]})";
  const auto selected = ParseSelected(text, ParseMode::Whole, selection);
  ASSERT_TRUE(selected.has_value()) << selected.error()->Error();
  EXPECT_EQ(Marshal(selected->value).value(), R"({"keep":{"a":1},"list":[{"a":[{"a":2}]},4]})");
  EXPECT_TRUE(selected->holds_number_beyond_double_range);
  // A container whose children are left out is still built as its kind.
  const auto kinds = ParseSelected(R"([{"b":1},[1,2],"s"])", ParseMode::Whole, KindOnly());
  ASSERT_TRUE(kinds.has_value());
  EXPECT_EQ(Marshal(kinds->value).value(), "[]");
  const auto shells = ParseSelected(R"({"keep":[[1],{"b":1}],"a":{"b":[1]}})", ParseMode::Whole, selection);
  ASSERT_TRUE(shells.has_value());
  EXPECT_EQ(Marshal(shells->value).value(), R"({"keep":[[1],{}],"a":{}})");
}

// What is left out is read to its end: it fails where Parse fails, with the
// same text.
TEST(ParseSelectedTest, FailsWhereParseFails) {
  const NamedMembers selection;
  const std::string nested = std::string(kMaxNesting, '[') + std::string(kMaxNesting, ']');
  const std::string cases[] = {
      R"({"drop":{"x":[1,2,}]}})", R"({"drop":{"x":"\q"}})",    "{\"drop\":{\"x\":\"a\x01\"}}",
      R"({"drop":[1e400.5]})",     R"({"drop":[tru]})",         R"({"keep":{"drop":{"x" 1}}})",
      R"({"list":[{"drop":[}]})",  "{\"drop\":" + nested + "}", R"({"drop":[)",
  };
  for (const std::string& text : cases) {
    const auto whole = Parse(text);
    const auto selected = ParseSelected(text, ParseMode::Whole, selection);
    ASSERT_FALSE(whole.has_value()) << text;
    ASSERT_FALSE(selected.has_value()) << text;
    EXPECT_EQ(selected.error()->Error(), whole.error()->Error()) << text;
  }
}

// Items read as texts: anything else but null is refused.
class TextItems final : public Selection {
 public:
  const Selection* Member(std::string_view) const override { return nullptr; }
  const Selection* Item() const override { return &text_; }

 private:
  class Text final : public Selection {
   public:
    const Selection* Member(std::string_view) const override { return nullptr; }
    const Selection* Item() const override { return nullptr; }
    bool Refuses(Value::Kind kind) const override { return kind != Value::Kind::String && kind != Value::Kind::Null; }
  } text_;
};

// After the first item its reader refuses, an array builds no more items, yet
// reads every one to its end: a later syntax error, a later number beyond the
// double range, are found as before.
TEST(ParseSelectedTest, StopsBuildingItemsAfterARefusedOne) {
  const TextItems selection;
  const struct {
    std::string text;
    std::string built;  // empty: fails as Parse does
  } cases[] = {
      {R"(["a",null,"b"])", R"(["a",null,"b"])"},
      {R"(["a",[],"b",[],{}])", R"(["a",[]])"},
      {R"([{"k":"v"},"b"])", R"([{}])"},
      {R"([1,"b",[1e400]])", R"([1])"},
      {R"([[],[],[],[1,}])", ""},
      {R"([[],"a",tru])", ""},
      {"[[]," + std::string(kMaxNesting, '[') + std::string(kMaxNesting, ']') + "]", ""},
  };
  for (const auto& c : cases) {
    const auto whole = Parse(c.text);
    const auto selected = ParseSelected(c.text, ParseMode::Whole, selection);
    if (c.built.empty()) {
      ASSERT_FALSE(whole.has_value()) << c.text;
      ASSERT_FALSE(selected.has_value()) << c.text;
      EXPECT_EQ(selected.error()->Error(), whole.error()->Error()) << c.text;
      continue;
    }
    ASSERT_TRUE(selected.has_value()) << c.text << ": " << selected.error()->Error();
    EXPECT_EQ(Marshal(selected->value).value(), c.built) << c.text;
  }
  const auto beyond = ParseSelected(R"([[],"a",[1e400]])", ParseMode::Whole, selection);
  ASSERT_TRUE(beyond.has_value());
  EXPECT_TRUE(beyond->holds_number_beyond_double_range);
}

// ASCII text as UTF-16, little- or big-endian, without a byte order mark.
std::string Utf16(std::string_view ascii, bool big_endian) {
  std::string out;
  for (char c : ascii) {
    if (big_endian) out += '\0';
    out += c;
    if (!big_endian) out += '\0';
  }
  return out;
}

// A NUL byte outside a string is a stray byte like any other, failing at its
// place; text in UTF-16 says that it is not UTF-8.
TEST(ParseTest, NulBytesAndUtf16AreRefusedAtTheirPlace) {
  using namespace std::string_literals;
  const struct {
    std::string text;
    ParseMode mode;
    std::string failure;  // empty: reads
  } cases[] = {
      {"123\0anything"s, ParseMode::Whole,
       "invalid JSON at line 1, column 4: syntax error while parsing value - invalid literal; expected end of input"},
      {"123\0"s, ParseMode::Whole,
       "invalid JSON at line 1, column 4: syntax error while parsing value - invalid literal; expected end of input"},
      {"\0"s, ParseMode::Whole, "invalid JSON at line 1, column 1: syntax error while parsing value - invalid literal"},
      {"[1,\0]"s, ParseMode::Whole,
       "invalid JSON at line 1, column 4: syntax error while parsing value - invalid literal"},
      {"{\"a\":1}\n\0{\"b\":2}"s, ParseMode::Whole,
       "invalid JSON at line 2, column 1: syntax error while parsing value - invalid literal; expected end of input"},
      {"{\"a\":\0}"s, ParseMode::FirstValue,
       "invalid JSON at line 1, column 6: syntax error while parsing value - invalid literal"},
      // Inside a string a NUL is a control character, as before.
      {"\"a\0\""s, ParseMode::Whole,
       "invalid JSON at line 1, column 3: syntax error while parsing value - invalid string: control character U+0000 "
       "(NUL) must be escaped to \\u0000"},
      // Only the first value of a reply is read: what follows it stays unread.
      {"123\0anything"s, ParseMode::FirstValue, ""},
      {Utf16(R"({"a":1})", false), ParseMode::Whole,
       "invalid JSON: the text is not UTF-8 (it reads as UTF-16 without a byte order mark)"},
      {Utf16(R"({"a":1})", true), ParseMode::FirstValue,
       "invalid JSON: the text is not UTF-8 (it reads as UTF-16 without a byte order mark)"},
      {Utf16(" []", false), ParseMode::Whole,
       "invalid JSON: the text is not UTF-8 (it reads as UTF-16 without a byte order mark)"},
  };
  for (const auto& c : cases) {
    const auto v = Parse(c.text, c.mode);
    // The host files' reader and the replies' reader fail alike.
    const auto selected = ParseSelected(c.text, c.mode, KindOnly());
    if (c.failure.empty()) {
      EXPECT_TRUE(v.has_value()) << ::testing::PrintToString(c.text);
      continue;
    }
    ASSERT_FALSE(v.has_value()) << ::testing::PrintToString(c.text);
    EXPECT_EQ(v.error()->Error(), c.failure) << ::testing::PrintToString(c.text);
    ASSERT_FALSE(selected.has_value()) << ::testing::PrintToString(c.text);
    EXPECT_EQ(selected.error()->Error(), c.failure) << ::testing::PrintToString(c.text);
  }
}

}  // namespace
}  // namespace wi::platform::json
