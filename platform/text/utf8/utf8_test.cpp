/*
 * Checks decoding, encoding and whole-text validation against byte sequences written out by hand.
 * Malformed rows expect size 1 even when several bytes are present, because a caller steps over
 * one bad byte and decodes again from the next.
 */
#include "platform/text/utf8/utf8.h"

#include <gtest/gtest.h>

namespace wi::platform::text::utf8 {
namespace {

TEST(DecodeRuneTest, AcceptsWellFormedAndRejectsMalformedSequences) {
  struct Case {
    std::string text;
    bool valid;
    char32_t value;
    std::size_t size;
  } cases[] = {
      {"a", true, 'a', 1},
      {"\xC3\xA9", true, 0xE9, 2},
      {"\xE2\x80\xA8", true, 0x2028, 3},
      {"\xF0\x9F\x98\x80", true, 0x1F600, 4},
      {"\xC0\xAF", false, kReplacement, 1},          // overlong
      {"\xE0\x80\xAF", false, kReplacement, 1},      // overlong
      {"\xED\xA0\x80", false, kReplacement, 1},      // surrogate
      {"\xF4\x90\x80\x80", false, kReplacement, 1},  // above U+10FFFF
      {"\xE2\x80", false, kReplacement, 1},          // truncated
      {"\x80", false, kReplacement, 1},              // lone continuation
      {"\xFF", false, kReplacement, 1},
  };
  for (const auto& c : cases) {
    const Rune r = DecodeRune(c.text);
    EXPECT_EQ(r.valid, c.valid) << c.text;
    EXPECT_EQ(r.value, c.value) << c.text;
    EXPECT_EQ(r.size, c.size) << c.text;
  }
}

TEST(AppendRuneTest, EncodesEveryLengthAndReplacesNonScalars) {
  std::string out;
  for (char32_t r : {U'a', U'\u00e9', U'\u2028', U'\U0001F600'}) AppendRune(out, r);
  EXPECT_EQ(out, "a\xC3\xA9\xE2\x80\xA8\xF0\x9F\x98\x80");
  EXPECT_TRUE(Valid(out));
  out.clear();
  // A surrogate is no scalar value, so it comes out as EF BF BD, the encoding of U+FFFD.
  AppendRune(out, 0xD800);
  EXPECT_EQ(out, "\xEF\xBF\xBD");
  // The lead byte C3 lacks its continuation byte, which makes the whole text invalid.
  EXPECT_FALSE(Valid("ab\xC3"));
}

}  // namespace
}  // namespace wi::platform::text::utf8
