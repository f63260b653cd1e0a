/*
 * Pins the exact escaped form of C0, DEL, C1 and bidirectional controls and of stray bytes, along
 * with text that must pass unchanged. Some literals are split after a hex escape, since the escape
 * would otherwise take in the digits that follow it.
 */
#include "platform/text/utf8/visible_controls.h"

#include <gtest/gtest.h>

namespace wi::platform::text::utf8 {
namespace {

TEST(VisibleControls, EscapesControlsAndKeepsTheRest) {
  const struct {
    // A std::string can hold the row with an embedded NUL, which is built with its length of 3.
    std::string in;
    std::string out;
  } cases[] = {
      {"plain text, tab\tand\nline feed", "plain text, tab\tand\nline feed"},
      {"\x1b]0;pwned\x07", "\\x1b]0;pwned\\x07"},
      {"\x1b[2J\x1b[H", "\\x1b[2J\\x1b[H"},
      {"cr\rback\bnul", "cr\\x0dback\\x08nul"},
      {std::string("a\0b", 3), "a\\x00b"},
      {"del\x7f", "del\\x7f"},
      {"\xc2\x9b"
       "31m C1 CSI",
       "\\u009b31m C1 CSI"},
      {"\xc2\x85 next line", "\\u0085 next line"},
      {"\x9b"
       "31m raw byte",
       "\\x9b31m raw byte"},
      {"Grüße, 東京 \xc2\xa0nbsp", "Grüße, 東京 \xc2\xa0nbsp"},
      // Bidirectional controls, which would show the text around them reordered.
      {"evil\u202etxt.exe", "evil\\u202etxt.exe"},
      {"\u061c\u200e\u200f\u202a\u202b\u202c\u202d", "\\u061c\\u200e\\u200f\\u202a\\u202b\\u202c\\u202d"},
      {"\u2066a\u2067b\u2068c\u2069", "\\u2066a\\u2067b\\u2068c\\u2069"},
      // Their neighbours are ordinary text: zero-width joiner, line separator, word joiner, Arabic letters.
      {"\u200d\u2028\u2060\u202f\u061b\u061d", "\u200d\u2028\u2060\u202f\u061b\u061d"},
  };
  for (const auto& c : cases) EXPECT_EQ(VisibleControls(c.in), c.out) << c.in;
}

TEST(VisibleControls, KeepingCRLFKeepsOnlyWholeLineEnds) {
  // The two adjacent CR LF pairs enclose an empty piece and both survive; the CR after "body" has
  // no LF and becomes \x0d.
  EXPECT_EQ(VisibleControlsKeepingCRLF("HTTP/1.1 200 OK\r\nX-Evil: a\x1b]0;t\x07\r\n\r\nbody\r"),
            "HTTP/1.1 200 OK\r\nX-Evil: a\\x1b]0;t\\x07\r\n\r\nbody\\x0d");
  // Neither CR is directly followed by LF, so both are escaped.
  EXPECT_EQ(VisibleControlsKeepingCRLF("a\r\rb\n\u202e"), "a\\x0d\\x0db\n\\u202e");
}

}  // namespace
}  // namespace wi::platform::text::utf8
