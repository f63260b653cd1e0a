#include "platform/text/utf8/visible_controls.h"

#include <gtest/gtest.h>

namespace wi::platform::text::utf8 {
namespace {

TEST(VisibleControls, EscapesControlsAndKeepsTheRest) {
  const struct {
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
  };
  for (const auto& c : cases) EXPECT_EQ(VisibleControls(c.in), c.out) << c.in;
}

}  // namespace
}  // namespace wi::platform::text::utf8
