/*
 * Tests the SDK's translations against the real embedded files. The fixture loads English once,
 * and its tests then share the process-wide catalogue and the current translation function, so a
 * test that switches the locale has to switch it back. Expected texts for other locales are mostly
 * read with FileText, which goes around the catalogue, so that a changed translation does not
 * break the choice of file being tested. The locale list and asset tests need no start-up and use
 * no fixture.
 */
#include "sdk/i18n/i18n.h"

#include <gtest/gtest.h>

#include "platform/i18n/message_file.h"
#include "sdk/i18n/asset.h"

namespace wi::sdk::i18n {
namespace {

// The translation of id in the embedded file of locale, read straight from it.
std::string FileText(const std::string& locale, const std::string& id) {
  auto bytes = Asset("i18n/resources/" + locale + ".all.json");
  // Problems come back as marker texts, so a failed comparison shows the reason in its output.
  if (!bytes) return "missing file " + locale;
  auto messages = wi::platform::i18n::ParseMessageFile(*bytes);
  if (!messages) return "bad file " + locale;
  for (const auto& m : *messages) {
    if (m.id == id) return m.translation;
  }
  return "missing id";
}

class SdkTranslations : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { InitSDKI18n(); }
};

TEST_F(SdkTranslations, EnglishAfterStartUpFillsPlaceholdersLiterally) {
  EXPECT_EQ(SDKTranslate("FAILED"), "FAILED");
  EXPECT_EQ(SDKTranslate("Please enter a number between 1 to {{.Count}}.", {{"Count", "3"}}),
            "Please enter a number between 1 to 3.");
  // The value itself contains a placeholder and a percent sign; both must appear untouched, which
  // shows that filled text is neither expanded again nor used as a format.
  EXPECT_EQ(SDKTranslate("An error occurred while dumping request:\n{{.Error}}\n", {{"Error", "100% {{.Error}}"}}),
            "An error occurred while dumping request:\n100% {{.Error}}\n");
  // Placeholders without a value turn into <no value> and do not fail the translation.
  EXPECT_EQ(SDKTranslate(
                "Remote server error. Status code: {{.StatusCode}}, error code: {{.ErrorCode}}, message: {{.Message}}",
                {{"StatusCode", "500"}}),
            "Remote server error. Status code: 500, error code: <no value>, message: <no value>");
  // No entry: shown in English, placeholders not filled.
  EXPECT_EQ(SDKTranslate("Invalid grant type: "), "Invalid grant type: ");
  // The value for Who is ignored, because an id without an entry is returned as it stands.
  EXPECT_EQ(SDKTranslate("Hello {{.Who}}", {{"Who", "x"}}), "Hello {{.Who}}");
}

// The functions from Tfunc are called directly and not installed, so SDKTranslate stays English
// throughout. The rows cover other spellings, an encoding suffix, regions served by a sibling file
// such as pt_PT by pt_BR, and the fall back to English for nl_NL.
TEST_F(SdkTranslations, TfuncChoosesTheMatchingFile) {
  const std::string id = "Please enter value.";
  struct Case {
    std::string locale;
    std::string file;
  } cases[] = {
      {"fr_FR", "fr_FR"},     {"fr_CA", "fr_FR"},       {"en_GB", "en_US"},
      {"de-AT", "de_DE"},     {"zh_CN", "zh_Hans"},     {"zh_SG", "zh_Hans"},
      {"zh_TW", "zh_Hant"},   {"zh_HK", "zh_Hant"},     {"zh_Hans", "zh_Hans"},
      {"zh_Hant", "zh_Hant"}, {"ja_JP", "ja_JP"},       {"ko", "ko_KR"},
      {"pt_PT", "pt_BR"},     {"fr_FR.UTF-8", "fr_FR"}, {"en_US", "en_US"},
      {"en_us", "en_US"},     {"en-US", "en_US"},       {"", "en_US"},
      {"nl_NL", "en_US"},     {"it_IT", "it_IT"},       {"es_MX", "es_ES"},
      {"zh", "zh_Hans"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Tfunc({c.locale})(id, {}), FileText(c.file, id)) << c.locale;
  }
  // The first text that matches wins; empty and unknown texts are passed over.
  EXPECT_EQ(Tfunc({"", "xx_YY", "ja_JP", "de_DE"})(id, {}), FileText("ja_JP", id));
}

TEST_F(SdkTranslations, SetSDKTranslateSwitchesTheLocale) {
  SetSDKTranslate(Tfunc({"de_DE"}));
  EXPECT_EQ(SDKTranslate("Please enter a number between 1 to {{.Count}}.", {{"Count", "4"}}),
            "Geben Sie eine Zahl zwischen 1 und 4 ein.");
  // English is put back because the function is process-wide and would otherwise stay German for
  // later tests.
  SetSDKTranslate(Tfunc({"en_US"}));
  EXPECT_EQ(SDKTranslate("OK"), "OK");
}

TEST(SdkLocales, SupportedLocalesAndNormalize) {
  auto locales = supportedLocales();
  // Ten keys for the ten assets counted below mean that no two file names normalise to the same
  // key, since the map would keep just the first.
  ASSERT_EQ(locales.size(), 10u);
  EXPECT_EQ(locales.at("zh-hans"), "i18n/resources/zh_Hans.all.json");
  EXPECT_EQ(locales.at("en-us"), "i18n/resources/en_US.all.json");
  EXPECT_EQ(normalizeLocale("zh_Hans"), "zh-hans");
}

TEST(SdkAssets, LookupAndErrors) {
  auto forward = Asset("i18n/resources/fr_FR.all.json");
  // Backslashes find the same asset as slashes, while the error for a missing one repeats the name
  // exactly as it was passed.
  auto backward = Asset("i18n\\resources\\fr_FR.all.json");
  ASSERT_TRUE(forward.has_value());
  ASSERT_TRUE(backward.has_value());
  EXPECT_EQ(*forward, *backward);
  EXPECT_EQ(forward->front(), '[');
  auto missing = Asset("i18n\\resources\\nl_NL.all.json");
  ASSERT_FALSE(missing.has_value());
  EXPECT_EQ(missing.error()->Error(), "Asset i18n\\resources\\nl_NL.all.json not found");
  EXPECT_EQ(AssetNames().size(), 10u);
}

TEST(SdkAssets, LoadFailureStopsWithStatus2) {
  EXPECT_EQ(tryLoadAsset("i18n/resources/xx.all.json")->Error(),
            "Could not load asset 'i18n/resources/xx.all.json': Asset i18n/resources/xx.all.json not found");
  // The call runs in a child process, so its exit does not end the test run; the text is matched
  // as a pattern against what the child wrote to standard error.
  EXPECT_EXIT(loadAsset("i18n/resources/xx.all.json"), ::testing::ExitedWithCode(2),
              "Could not load asset 'i18n/resources/xx.all.json': Asset i18n/resources/xx.all.json not found");
}

}  // namespace
}  // namespace wi::sdk::i18n
