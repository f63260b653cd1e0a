/*
 * Checks the home folder rules and the environment helpers under them. The Windows rule runs
 * against a map in place of the process environment; the other tests change real variables through
 * ScopedEnv.
 */
#include "platform/os/home_dir.h"

#include <gtest/gtest.h>

#include <map>

#include "platform/os/testing/temp_dir.h"

namespace wi::platform::os {
namespace {

TEST(WindowsHomeDir, Table) {
  using Vars = std::map<std::string, std::string, std::less<>>;
  // A drive alone counts as a home: with only HOMEDRIVE set the joined text is "C:", which is not
  // empty, and is returned.
  struct Case {
    Vars vars;
    std::string want;
  } cases[] = {
      {{{"HOMEDRIVE", "C:"}, {"HOMEPATH", "\\Users\\ann"}, {"USERPROFILE", "D:\\p"}}, "C:\\Users\\ann"},
      {{{"HOMEDRIVE", "C:"}}, "C:"},
      {{{"HOMEPATH", "\\Users\\ann"}}, "\\Users\\ann"},
      {{{"USERPROFILE", "D:\\p"}}, "D:\\p"},
      {{{"HOMEDRIVE", ""}, {"HOMEPATH", ""}, {"USERPROFILE", "D:\\p"}}, "D:\\p"},
      {{}, ""},
  };
  for (const auto& c : cases) {
    auto lookup = [&](std::string_view name) {
      // The map's std::less<> lets find take the string_view without building a std::string.
      auto it = c.vars.find(name);
      return it == c.vars.end() ? std::string() : it->second;
    };
    EXPECT_EQ(WindowsHomeDir(lookup), c.want);
  }
}

TEST(HomeDir, PosixTakesHome) {
  testing::ScopedEnv env;
  env.Set("HOME", "/home/somebody");
  // A decoy: HomeDir must not fall back to it even once HOME is unset.
  env.Set("USERPROFILE", "/elsewhere");
  EXPECT_EQ(HomeDir(), "/home/somebody");
  env.Unset("HOME");
  EXPECT_EQ(HomeDir(), "");
}

TEST(Env, UnsetDiffersFromEmptyOnlyInLookup) {
  testing::ScopedEnv env;
  env.Unset("WI_TEST_VARIABLE");
  EXPECT_FALSE(LookupEnv("WI_TEST_VARIABLE").has_value());
  EXPECT_EQ(Getenv("WI_TEST_VARIABLE"), "");
  env.Set("WI_TEST_VARIABLE", "");
  ASSERT_TRUE(LookupEnv("WI_TEST_VARIABLE").has_value());
  EXPECT_EQ(*LookupEnv("WI_TEST_VARIABLE"), "");
  EXPECT_NE(Setenv("BAD=NAME", "x"), nullptr);
  EXPECT_NE(Setenv("", "x"), nullptr);
}

}  // namespace
}  // namespace wi::platform::os
