/*
 * Checks locale parsing with sources made in the test, so the machine's real settings have no
 * influence. The POSIX cases feed maps in place of the environment, and the Windows ones pass
 * names directly or through a callable.
 */
#include "plugin/i18n/detection/detector.h"

#include <gtest/gtest.h>

#include <map>

namespace wi::plugin::i18n::detection {
namespace {

EnvLookup Env(std::map<std::string, std::string> vars) {
  // The map moves into the closure, so the lookup stays valid after Env returns.
  return [vars = std::move(vars)](std::string_view name) -> std::optional<std::string> {
    auto it = vars.find(std::string(name));
    if (it == vars.end()) return std::nullopt;
    return it->second;
  };
}

// An empty variable is passed over, but "POSIX" in LC_ALL is a value: it ends the search and gives
// an empty locale even though LANG holds "de_DE".
TEST(PosixDetector, VariablesInTheUsualOrder) {
  struct Case {
    std::map<std::string, std::string> env;
    std::string locale, language;
  } cases[] = {
      {{{"LANG", "de_DE.UTF-8"}}, "de-DE", "de"},
      {{{"LC_ALL", "ja_JP.eucJP"}, {"LC_MESSAGES", "fr_FR"}, {"LANG", "de_DE"}}, "ja-JP", "ja"},
      {{{"LC_ALL", ""}, {"LC_MESSAGES", "fr_FR@euro"}, {"LANG", "de_DE"}}, "fr-FR", "fr"},
      {{{"LC_MESSAGES", ""}, {"LANG", "zh_TW.Big5"}}, "zh-TW", "zh"},
      {{{"LANG", "pt"}}, "pt", "pt"},
      {{{"LANG", "C.UTF-8"}}, "", ""},
      {{{"LC_ALL", "POSIX"}, {"LANG", "de_DE"}}, "", ""},
      {{}, "", ""},
  };
  for (const Case& c : cases) {
    PosixDetector d(Env(c.env));
    EXPECT_EQ(d.DetectLocale(), c.locale);
    EXPECT_EQ(d.DetectLanguage(), c.language);
  }
}

TEST(WindowsLocaleName, KeptInTheDetectorsForm) {
  EXPECT_EQ(LocaleFromWindowsLocaleName("de-DE"), "de-DE");
  EXPECT_EQ(LocaleFromWindowsLocaleName("zh-Hant-TW"), "zh-Hant-TW");
  EXPECT_EQ(LocaleFromWindowsLocaleName(""), "");
  EXPECT_EQ(LocaleFromWindowsLocaleName("!x-sys-default-locale"), "");
  EXPECT_EQ(LanguageOfLocale("zh-Hant-TW"), "zh");
}

// The lambda captures name by reference, so the second pair of checks fails if the detector keeps
// its first answer.
TEST(WindowsDetector, AsksForTheNameOnEveryDetection) {
  std::string name = "de-DE";
  WindowsDetector d([&name] { return name; });
  EXPECT_EQ(d.DetectLocale(), "de-DE");
  EXPECT_EQ(d.DetectLanguage(), "de");
  name = "!x-sys-default-locale";
  EXPECT_EQ(d.DetectLocale(), "");
  EXPECT_EQ(d.DetectLanguage(), "");
}

}  // namespace
}  // namespace wi::plugin::i18n::detection
