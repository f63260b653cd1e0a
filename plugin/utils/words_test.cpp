/*
 * Pins which characters separate words, and that blanks at either end or in a run add no empty
 * item.
 */
#include "plugin/utils/words.h"

#include <gtest/gtest.h>

namespace wi::plugin::utils {
namespace {

TEST(SplitWordsTest, RunsOfWhiteSpaceAndNoEmptyItems) {
  using List = std::vector<std::string>;
  EXPECT_EQ(SplitWords(""), List{});
  EXPECT_EQ(SplitWords("   \t\n "), List{});
  EXPECT_EQ(SplitWords("net-1"), List{"net-1"});
  EXPECT_EQ(SplitWords("net-1  net-2"), (List{"net-1", "net-2"}));
  // The blank, vertical tab and form feed before net-3 form one run, as do the carriage return and
  // line feed.
  EXPECT_EQ(SplitWords(" \tnet-1\r\nnet-2 \v\fnet-3 "), (List{"net-1", "net-2", "net-3"}));
  // A comma is no separator, so a,b stays one item.
  EXPECT_EQ(SplitWords("a,b c"), (List{"a,b", "c"}));
}

// Ids typed with an ideographic or a no-break space, as some keyboards give them.
TEST(SplitWordsTest, UnicodeWhiteSpaceSeparatesToo) {
  using List = std::vector<std::string>;
  EXPECT_EQ(SplitWords("\u3000"), List{});
  EXPECT_EQ(SplitWords("\u00A0 \u3000"), List{});
  EXPECT_EQ(SplitWords("net-1\u3000net-2\u00A0net-3\u2003net-4"), (List{"net-1", "net-2", "net-3", "net-4"}));
}

}  // namespace
}  // namespace wi::plugin::utils
