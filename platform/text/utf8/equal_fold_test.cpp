#include "platform/text/utf8/equal_fold.h"

#include <gtest/gtest.h>

namespace wi::platform::text::utf8 {
namespace {

TEST(EqualFoldTest, UnicodeSimpleCaseFolding) {
  struct Case {
    const char* a;
    const char* b;
    bool equal;
  } cases[] = {
      {"CF-Community", "cf-COMMUNITY", true},
      {"", "", true},
      {"ab", "abc", false},
      {"\u017Fet", "SET", true},               // long s
      {"\u212Aey", "key", true},               // Kelvin sign
      {"\u03C3\u03C2", "\u03A3\u03A3", true},  // sigma and final sigma
      {"\u01C5", "\u01C4", true},              // title case dz with caron
      {"\u1E9E", "\u00DF", true},              // capital and small sharp s
      {"\u00E9t\u00E9", "\u00C9T\u00C9", true},
      {"\u0130", "i", false},   // dotted capital I: Turkic only
      {"\u0131", "I", false},   // dotless small i: Turkic only
      {"\u00DF", "ss", false},  // full folding is not simple folding
      {"a\xFF", "A\xFF", true},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(EqualFold(c.a, c.b), c.equal) << c.a << " / " << c.b;
    EXPECT_EQ(EqualFold(c.b, c.a), c.equal) << c.b << " / " << c.a;
  }
}

}  // namespace
}  // namespace wi::platform::text::utf8
