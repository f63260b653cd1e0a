/*
 * Checks the quick reader from both sides: texts it takes must give the same strings as Parse, and
 * the others must give nullopt, whether or not Parse would read them.
 */
#include "platform/json/plain_string_array.h"

#include <gtest/gtest.h>

#include "platform/json/reader.h"

namespace wi::platform::json {
namespace {

// What Parse reads from a text that is an array of strings.
std::vector<std::string> StringsParsed(std::string_view text) {
  auto parsed = Parse(text);
  // EXPECT, since ASSERT's bare return does not compile in a function that returns a value; after
  // a failed parse the check below returns an empty list.
  EXPECT_TRUE(parsed.has_value()) << text;
  std::vector<std::string> values;
  if (!parsed || parsed->kind() != Value::Kind::Array) return values;
  for (const Value& item : parsed->Items()) {
    EXPECT_EQ(item.kind(), Value::Kind::String) << text;
    values.emplace_back(item.Text());
  }
  return values;
}

TEST(ReadPlainStringArray, ReadsWhatParseReads) {
  for (std::string_view text :
       {R"([])", R"( [ ] )", R"(["a"])", R"(["dedicated","shared"])",
        "\t[\n\"in progress\" ,\r\n \"succeeded\",\"failed\"\n]\n", R"(["", "x", ""])", R"(["K410","K765","any"])",
        "[\"\xc3\xa9t\xc3\xa9\",\"\xe6\x97\xa5\xf0\x9f\x98\x80\"]", R"(["a/b", "{}", "[]", ","])"}) {
    auto plain = ReadPlainStringArray(text);
    // ASSERT stops the test on nullopt, before the next line dereferences it.
    ASSERT_TRUE(plain.has_value()) << text;
    EXPECT_EQ(*plain, StringsParsed(text)) << text;
  }
}

TEST(ReadPlainStringArray, LeavesEverythingElseToParse) {
  for (std::string_view text : {
           "",
           " ",
           R"("a")",
           R"({})",
           R"([)",
           R"(["a")",
           R"(["a",])",
           R"([,"a"])",
           R"(["a" "b"])",
           R"(["a"]])",
           R"(["a"] x)",
           R"([1])",
           R"(["a",null])",
           R"([["a"]])",
           R"(["a\"b"])",
           R"(["\u00e9"])",
           R"(["a\nb"])",
           "[\"a\nb\"]",
           "[\"\x01\"]",
           "[\"\xff\"]",
           "[\"\xc3\"]",
           "[\"\xed\xa0\x80\"]",
           "[\"a\"]\x0b",
       }) {
    EXPECT_EQ(ReadPlainStringArray(text), std::nullopt) << text;
  }
}

}  // namespace
}  // namespace wi::platform::json
