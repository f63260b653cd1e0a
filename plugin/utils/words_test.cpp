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
  EXPECT_EQ(SplitWords(" \tnet-1\r\nnet-2 \v\fnet-3 "), (List{"net-1", "net-2", "net-3"}));
  EXPECT_EQ(SplitWords("a,b c"), (List{"a,b", "c"}));
}

}  // namespace
}  // namespace wi::plugin::utils
