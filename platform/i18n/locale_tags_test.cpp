/*
 * Tests how locale texts and file names become language tags, including what is dropped: unknown
 * languages, repeats and, for texts without a separator, those starting with a blank.
 */
#include "platform/i18n/locale_tags.h"

#include <gtest/gtest.h>

namespace wi::platform::i18n {
namespace {

TEST(LocaleTags, ParseSplitsTrimsNormalizesAndKeepsKnownLanguages) {
  using V = std::vector<std::string>;
  // "UTF-8" becomes a piece of its own and is dropped, because "utf" is not in the language table.
  EXPECT_EQ(ParseLocaleTags("fr_FR.UTF-8"), V{"fr-fr"});
  EXPECT_EQ(ParseLocaleTags(" de_AT , en-US;de_AT"), (V{"de-at", "en-us"}));
  EXPECT_EQ(ParseLocaleTags("zh_Hans"), V{"zh-hans"});
  EXPECT_EQ(ParseLocaleTags("fr_FR.all.json"), V{"fr-fr"});
  EXPECT_EQ(ParseLocaleTags(""), V{});
  EXPECT_EQ(ParseLocaleTags("xx_YY"), V{});
  EXPECT_EQ(ParseLocaleTags("nl_NL"), V{"nl-nl"});
}

// Blanks are trimmed from the pieces between separators; a text without any
// separator is one tag as it stands.
TEST(LocaleTags, TextWithoutSeparatorsIsOneWholeTag) {
  using V = std::vector<std::string>;
  struct Case {
    const char* text;
    V tags;
  } cases[] = {
      {"de_DE", {"de-de"}}, {" de_DE", {}}, {"de_DE ", {"de-de "}}, {"de_DE ,", {"de-de"}}, {" ", {}}, {"\tja", {}},
  };
  // "de_DE " and "de_DE ," differ only in the comma, yet only the second is trimmed, since the
  // comma sends it through the splitting path.
  for (const auto& c : cases) EXPECT_EQ(ParseLocaleTags(c.text), c.tags) << "[" << c.text << "]";
}

TEST(LocaleTags, MatchingTagsShortestFirst) {
  using V = std::vector<std::string>;
  EXPECT_EQ(MatchingTags("zh-hans-cn"), (V{"zh", "zh-hans", "zh-hans-cn"}));
  EXPECT_EQ(MatchingTags("fr"), V{"fr"});
}

TEST(LocaleTags, FileNameGivesLocaleTag) {
  EXPECT_EQ(LocaleTagOfFileName("plugin/i18n/resources/zh_Hant.all.json").value(), "zh-hant");
  EXPECT_EQ(LocaleTagOfFileName("i18n\\resources\\en_US.all.json").value(), "en-us");
  // Neither "all" nor "json" is a known language, so no tag is left and the call fails.
  EXPECT_FALSE(LocaleTagOfFileName("i18n/resources/all.json").has_value());
}

}  // namespace
}  // namespace wi::platform::i18n
