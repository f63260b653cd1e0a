/*
 * Tables of inputs and expected results for the lexical path functions, written with '/' as the
 * separator; no file is touched.
 */
#include "platform/os/path.h"

#include <gtest/gtest.h>

namespace wi::platform::os {
namespace {

TEST(CleanPath, Table) {
  struct Case {
    std::string_view in, want;
  } cases[] = {
      {"", "."},
      {"/", "/"},
      {"a//b", "a/b"},
      {"a/./b/", "a/b"},
      {"a/../b", "b"},
      {"../a", "../a"},
      {"/../a", "/a"},
      {"a/b/../..", "."},
      {"a/../../b", "../b"},
      {"/x/y/", "/x/y"},
      {"./.ostrix", ".ostrix"},
  };
  for (const auto& c : cases) EXPECT_EQ(CleanPath(c.in), c.want) << c.in;
}

TEST(JoinPath, DropsEmptyPartsAndCleans) {
  EXPECT_EQ(JoinPath({"/home/u/", "config.json"}), "/home/u/config.json");
  EXPECT_EQ(JoinPath({"", ".ruziruzidare"}), ".ruziruzidare");
  // Unlike CleanPath, which turns the empty path into ".".
  EXPECT_EQ(JoinPath({"", ""}), "");
  // The parts join to "/cfg///plugins/../x"; cleaning collapses the separators and lets ".."
  // remove "plugins".
  EXPECT_EQ(JoinPath({"/cfg//", "plugins", "..", "x"}), "/cfg/x");
}

TEST(DirName, Table) {
  EXPECT_EQ(DirName("/a/b/c.json"), "/a/b");
  EXPECT_EQ(DirName("c.json"), ".");
  EXPECT_EQ(DirName("/c.json"), "/");
}

}  // namespace
}  // namespace wi::platform::os
