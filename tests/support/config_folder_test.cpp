/*
 * Checks a folder's whole life in one test: writing with the default mode, reading back, a missing
 * file, and removal at the end of the scope.
 */
#include "tests/support/config_folder.h"

#include <gtest/gtest.h>

namespace wi::tests::support {
namespace {

TEST(ConfigFolder, WritesReadsAndRemovesEverything) {
  std::filesystem::path kept;
  {
    ConfigFolder folder;
    kept = folder.Path();
    ASSERT_TRUE(std::filesystem::is_directory(kept));
    const auto file = folder.Write(".ostrix/config.json", "{}");
    EXPECT_EQ(file, kept / ".ostrix/config.json");
    EXPECT_EQ(folder.Read(".ostrix/config.json"), "{}");
    EXPECT_EQ(std::filesystem::status(file).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    const auto locked = folder.MakeFolder("locked");
    folder.Write("locked/f", "x");
    // With no permissions left, an ordinary user cannot list this folder to delete f, so the last
    // check depends on the destructor restoring the owner's bits.
    std::filesystem::permissions(locked, std::filesystem::perms::none);
    EXPECT_FALSE(folder.Read("missing"));
  }
  EXPECT_FALSE(std::filesystem::exists(kept));
}

}  // namespace
}  // namespace wi::tests::support
