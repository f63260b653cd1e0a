/*
 * Runs each text through both splitting and trimming, which must agree on what white space is,
 * while trimming leaves the white space between words in place.
 */
#include "platform/text/utf8/white_space.h"

#include <gtest/gtest.h>

namespace wi::platform::text::utf8 {
namespace {

using List = std::vector<std::string>;

// In the row with C2 and A0 apart, the space between them keeps them from forming U+00A0, so each
// stays an invalid byte and is kept as a word.
TEST(WhiteSpaceTest, UnicodeWhiteSpaceSplitsAndTrims) {
  struct Case {
    std::string text;
    List words;
    std::string trimmed;
  } cases[] = {
      {"", {}, ""},
      {" \t\r\n\v\f", {}, ""},
      {"\u3000", {}, ""},
      {"\u00A0\u3000 \u2028", {}, ""},
      {"a\u3000b", {"a", "b"}, "a\u3000b"},
      {"\u00A0net-1\u00A0\u00A0net-2\u2029", {"net-1", "net-2"}, "net-1\u00A0\u00A0net-2"},
      {"\u0085x\u1680y\u2000z\u200Aw\u202Fv\u205Fu",
       {"x", "y", "z", "w", "v", "u"},
       "x\u1680y\u2000z\u200Aw\u202Fv\u205Fu"},
      // Not white space: zero-width space, zero-width no-break space, invalid bytes.
      {"a\u200Bb\uFEFFc", {"a\u200Bb\uFEFFc"}, "a\u200Bb\uFEFFc"},
      {" \xC2 \xA0 ", {"\xC2", "\xA0"}, "\xC2 \xA0"},
      {"ab\xE3\x80", {"ab\xE3\x80"}, "ab\xE3\x80"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(SplitAtWhiteSpace(c.text), c.words) << c.text;
    EXPECT_EQ(TrimWhiteSpace(c.text), c.trimmed) << c.text;
  }
}

}  // namespace
}  // namespace wi::platform::text::utf8
