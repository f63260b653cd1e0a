#include "platform/text/ascii/ascii.h"

#include <gtest/gtest.h>

namespace wi::platform::text::ascii {
namespace {

TEST(AsciiTest, FoldsOnlyTheAsciiLetters) {
  EXPECT_EQ(Lower("Content-TYPE: @[`{"), "content-type: @[`{");
  // Bytes of other characters stay as they are (here "É" and "ß" in UTF-8).
  EXPECT_EQ(Lower("\xc3\x89t\xc3\x9f"), "\xc3\x89t\xc3\x9f");
  EXPECT_EQ(ToUpper('z'), 'Z');
  EXPECT_EQ(ToUpper('{'), '{');
}

TEST(AsciiTest, EqualFold) {
  const struct {
    const char* a;
    const char* b;
    bool equal;
  } cases[] = {
      {"TRUE", "true", true},   {"True", "tRUE", true}, {"", "", true},
      {"true", "trUe ", false}, {"@", "`", false},      {"\xc3\x89", "\xc3\xa9", false},
  };
  for (const auto& c : cases) EXPECT_EQ(EqualFold(c.a, c.b), c.equal) << c.a << " / " << c.b;
}

}  // namespace
}  // namespace wi::platform::text::ascii
