/*
 * Tests the way from a detected or given locale to translated text, using the real embedded files
 * and fixed or map-backed detectors. The catalogue and the function behind T belong to the
 * process, so what one test loads is still there for later tests in the same run. Most translation
 * checks therefore use the function Init returns instead of T.
 */
#include "plugin/i18n/i18n.h"

#include <gtest/gtest.h>

#include <map>

#include "platform/i18n/catalogue.h"
#include "plugin/i18n/asset.h"

namespace wi::plugin::i18n {
namespace {

class FixedDetector final : public detection::Detector {
 public:
  FixedDetector(std::string locale, std::string language)
      : locale_(std::move(locale)), language_(std::move(language)) {}
  std::string DetectLocale() const override { return locale_; }
  std::string DetectLanguage() const override {
    // Counts calls so that a test can prove the language was not asked for; the counter is mutable
    // because the method is const.
    ++language_calls;
    return language_;
  }
  mutable int language_calls = 0;

 private:
  std::string locale_, language_;
};

detection::PosixDetector EnvDetector(std::map<std::string, std::string> vars) {
  return detection::PosixDetector([vars = std::move(vars)](std::string_view name) -> std::optional<std::string> {
    auto it = vars.find(std::string(name));
    if (it == vars.end()) return std::nullopt;
    return it->second;
  });
}

// The cases cover each step of the choice. "zh-HK" goes through the region mapping, "fr_CA"
// matches no full name and falls to "fr_FR" by language, and "nl_NL" matches neither way and ends
// at "en_US".
TEST(LocaleChoice, FromTheOperatingSystemWhenTheHostHasNone) {
  struct Case {
    std::string lang_env, want;
  } cases[] = {
      {"de-DE", "de_DE"},   {"de_DE.UTF-8", "de_DE"}, {"ja-JP", "ja_JP"}, {"zh-TW", "zh_Hant"},   {"zh-HK", "zh_Hant"},
      {"zh-CN", "zh_Hans"}, {"zh-SG", "zh_Hans"},     {"pt-PT", "pt_BR"}, {"ru-RU", "en_US"},     {"", "en_US"},
      {"C", "en_US"},       {"fr_CA", "fr_FR"},       {"EN-us", "en_US"}, {"zh_Hant", "zh_Hant"}, {"en-US-x", "en_US"},
      {"nl_NL", "en_US"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ChooseLocale("", EnvDetector({{"LANG", c.lang_env}})), c.want) << c.lang_env;
  }
}

TEST(LocaleChoice, HostLocaleWinsUnchangedAndLanguageAskedOnlyWhenNeeded) {
  FixedDetector detector("de-DE", "de");
  EXPECT_EQ(ChooseLocale("fr_FR", detector), "fr_FR");
  // "fr-FR" keeps its dash, since a host locale is not normalised.
  EXPECT_EQ(ChooseLocale("fr-FR", detector), "fr-FR");
  EXPECT_EQ(ChooseLocale("", detector), "de_DE");
  EXPECT_EQ(detector.language_calls, 0);
  // "xx" is no supported locale, so the language decides, and "KO" matches after lowering.
  FixedDetector by_language("xx", "KO");
  EXPECT_EQ(ChooseLocale("", by_language), "ko_KR");
  EXPECT_EQ(by_language.language_calls, 1);
}

TEST(LocaleChoice, Helpers) {
  EXPECT_EQ(normailizeLocale("en-US-x"), "en_us-x");
  EXPECT_EQ(supportedLocale("en-us"), "en_US");
  EXPECT_EQ(supportedLocale("EN_US"), "en_US");
  EXPECT_EQ(supportedLocale("en-US-x"), "");
  EXPECT_EQ(defaultLocaleForLang("zh"), "zh_Hans");
  EXPECT_EQ(defaultLocaleForLang("pt"), "pt_BR");
  EXPECT_EQ(defaultLocaleForLang("deu"), "");
  EXPECT_EQ(defaultLocaleForLang(""), "");
  EXPECT_EQ(resourcePath(), "plugin/i18n/resources");
}

TEST(Translations, InitLoadsTheChosenFile) {
  // The temporary detector may die after this statement, because the returned function keeps only
  // the tag.
  TranslateFunc de = Init("", FixedDetector("de-DE", "de"));
  auto file = Asset("plugin/i18n/resources/de_DE.all.json");
  ASSERT_TRUE(file.has_value());
  EXPECT_EQ(de("FAILED", {}), "FEHLGESCHLAGEN");
  // Five labels have no entry and show in English.
  EXPECT_EQ(de("Fault Code", {}), "Fault Code");
  // An id the file lacks comes back unfilled.
  EXPECT_EQ(de("Nothing {{.Here}}", {{"Here", "x"}}), "Nothing {{.Here}}");
}

TEST(Translations, PlaceholdersFilledLiterallyMissingValuePrintsNoValue) {
  TranslateFunc en = Init("en_US", FixedDetector("", ""));
  const std::string id = "Key {{.Name}} updated as {{.NewKeyName}}.";
  EXPECT_EQ(en(id, {{"Name", "a"}, {"NewKeyName", "b"}}), "Key a updated as b.");
  EXPECT_EQ(en(id, {{"Name", "a"}}), "Key a updated as <no value>.");
  // Filling is a single pass: a placeholder or "%s" inside a value is printed as it stands, even
  // though NewKeyName has a value here.
  EXPECT_EQ(en(id, {{"Name", "{{.NewKeyName}}%s"}, {"NewKeyName", "b"}}), "Key {{.NewKeyName}}%s updated as b.");
}

TEST(Translations, SetUpMakesTTranslate) {
  wi::plugin::i18n::SetUp("ja_JP");
  // The catalogue is asked by tag, "ja-jp", not by the file's name "ja_JP". Comparing with its
  // entry keeps the Japanese text out of the test.
  auto ja = wi::platform::i18n::ProcessCatalogue().Lookup("ja-jp", "FAILED");
  ASSERT_TRUE(ja.has_value());
  EXPECT_EQ(T("FAILED"), *ja);
  EXPECT_EQ(T("Fault Details"), "Fault Details");
}

// A host locale must name its file exactly. "en_us" fails on case alone, although a detected
// "en_us" would be matched to "en_US".
TEST(Translations, HostLocaleWithoutAFileFails) {
  for (std::string locale : {"ru_RU", "fr-FR", "en_us"}) {
    auto got = tryInitWithLocale(locale);
    ASSERT_FALSE(got.has_value()) << locale;
    EXPECT_EQ(got.error()->Error(), "Asset plugin/i18n/resources/" + locale + ".all.json not found");
  }
  // The exit check runs Init in a child process, so stopping with status 2 does not end the test
  // run. The pattern is matched against standard error and includes the final newline.
  EXPECT_EXIT(Init("fr-FR", FixedDetector("", "")), ::testing::ExitedWithCode(2),
              "^Asset plugin/i18n/resources/fr-FR.all.json not found\n$");
}

TEST(Assets, LookupAndNames) {
  // Backslashes are accepted on every system, not just where they are the separator.
  EXPECT_TRUE(Asset("plugin\\i18n\\resources\\zh_Hant.all.json").has_value());
  EXPECT_EQ(Asset("plugin/i18n/resources/xx.all.json").error()->Error(),
            "Asset plugin/i18n/resources/xx.all.json not found");
  // Ten files, as many as supportedLocaleNames has entries; a new locale changes both.
  EXPECT_EQ(AssetNames().size(), 10u);
}

}  // namespace
}  // namespace wi::plugin::i18n
