#include "platform/i18n/catalogue.h"

#include <gtest/gtest.h>

#include <thread>

namespace wi::platform::i18n {
namespace {

TEST(MessageCatalogue, LaterNonEmptyTextReplacesEarlierEmptyKeepsIt) {
  MessageCatalogue c;
  c.AddMessages("fr-fr", {{"OK", "D'accord"}, {"FAILED", "ÉCHEC"}});
  c.AddMessages("fr-fr", {{"OK", "OK"}, {"FAILED", ""}});
  c.AddMessages("de-de", {{"OK", "Gut"}});
  EXPECT_EQ(c.Translate("fr-fr", "OK"), "OK");
  EXPECT_EQ(c.Translate("fr-fr", "FAILED"), "ÉCHEC");
  EXPECT_EQ(c.Translate("de-de", "OK"), "Gut");  // other tags untouched
}

TEST(MessageCatalogue, MissingIdComesBackUnchangedWithPlaceholdersUnfilled) {
  MessageCatalogue c;
  c.AddMessages("de-de", {{"OK", "OK"}});
  EXPECT_EQ(c.Translate("de-de", "Deleting {{.Name}}", {{"Name", "x"}}), "Deleting {{.Name}}");
  EXPECT_EQ(c.Translate("xx-yy", "Deleting {{.Name}}", {{"Name", "x"}}), "Deleting {{.Name}}");
}

TEST(MessageCatalogue, FillsPlaceholdersMissingValuePrintsNoValue) {
  MessageCatalogue c;
  c.AddMessages("de-de", {{"Image {{.ID}} in {{.Region}}", "Abbild {{.ID}} in {{ .Region }}"}});
  EXPECT_EQ(c.Translate("de-de", "Image {{.ID}} in {{.Region}}", {{"ID", "7"}, {"Region", "eu"}}), "Abbild 7 in eu");
  EXPECT_EQ(c.Translate("de-de", "Image {{.ID}} in {{.Region}}", {{"ID", "7"}}), "Abbild 7 in <no value>");
}

TEST(MessageCatalogue, ValuesAreInsertedLiterally) {
  MessageCatalogue c;
  c.AddMessages("en-us", {{"Path {{.Path}}", "Path {{.Path}}"}, {"Plain %s", "Plain %s"}});
  EXPECT_EQ(c.Translate("en-us", "Path {{.Path}}", {{"Path", "{{.Path}} %s %v \\n"}}), "Path {{.Path}} %s %v \\n");
  // A text without placeholders is not read as a format either.
  EXPECT_EQ(c.Translate("en-us", "Plain %s", {{"X", "y"}}), "Plain %s");
}

TEST(MessageCatalogue, BrokenTemplateGivesFailureTextEmptyResultGivesId) {
  MessageCatalogue c;
  c.AddMessages("en-us", {{"a {{.X", "a {{.X"}, {"{{.E}}", "{{.E}}"}, {"b {{.X | printf}}", "b {{.X | printf}}"}});
  EXPECT_NE(c.Translate("en-us", "a {{.X").find("unclosed action"), std::string::npos);
  EXPECT_NE(c.Translate("en-us", "b {{.X | printf}}").find("unsupported action"), std::string::npos);
  EXPECT_EQ(c.Translate("en-us", "{{.E}}", {{"E", ""}}), "{{.E}}");
}

TEST(MessageCatalogue, TranslatorForNeedsMessagesUnderTheTag) {
  MessageCatalogue c;
  c.AddMessages("ja-jp", {{"OK", "OK-ja"}});
  auto ok = c.TranslatorFor("ja-jp");
  ASSERT_TRUE(ok.has_value());
  EXPECT_EQ((*ok)("OK", {}), "OK-ja");
  // Later additions are seen, since the id is looked up at each call.
  c.AddMessages("ja-jp", {{"OK", "了解"}});
  EXPECT_EQ((*ok)("OK", {}), "了解");
  EXPECT_FALSE(c.TranslatorFor("ru-ru").has_value());
}

TEST(MessageCatalogue, LoadMessageFileUsesTheFileNamesLocale) {
  MessageCatalogue c;
  ASSERT_EQ(c.LoadMessageFile("i18n/resources/zh_Hans.all.json", R"([{"id":"OK","translation":"确定"}])"), nullptr);
  EXPECT_EQ(c.Translate("zh-hans", "OK"), "确定");
  EXPECT_NE(c.LoadMessageFile("x/fr_FR.all.json", R"([{"id":"OK","translation":"OK"})"), nullptr);  // unfinished
  EXPECT_NE(c.LoadMessageFile("x/fr_FR.all.json", R"({"id":"OK"})"), nullptr);                       // not an array
  EXPECT_NE(c.LoadMessageFile("x/fr_FR.all.json", R"([{"id":1,"translation":"OK"}])"), nullptr);     // id not text
  EXPECT_NE(c.LoadMessageFile("x/xx_YY.all.json", R"([])"), nullptr);                                // no language
  EXPECT_FALSE(c.HasTag("fr-fr"));
}

TEST(MessageCatalogue, ConcurrentReadersAndOneWriter) {
  MessageCatalogue c;
  c.AddMessages("de-de", {{"OK", "OK"}});
  std::thread writer([&] {
    for (int i = 0; i < 2000; ++i) c.AddMessages("de-de", {{"id" + std::to_string(i), "text"}});
  });
  std::vector<std::thread> readers;
  for (int r = 0; r < 3; ++r) {
    readers.emplace_back([&] {
      for (int i = 0; i < 2000; ++i) EXPECT_EQ(c.Translate("de-de", "OK"), "OK");
    });
  }
  writer.join();
  for (auto& t : readers) t.join();
  EXPECT_EQ(c.Translate("de-de", "id1999"), "text");
}

}  // namespace
}  // namespace wi::platform::i18n
