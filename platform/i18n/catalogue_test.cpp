/*
 * Exercises the catalogue through its public calls, and the prepared message form both inside the
 * catalogue and alone. The merge rule is checked by comparing a catalogue of mixed layers with one
 * filled by AddMessages only. PreparedFixture builds prepared files in memory; the views it gives
 * out refer to the fixture, so the tests keep it alive as long as they are used.
 */
#include "platform/i18n/catalogue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <thread>
#include <utility>
#include <vector>

namespace wi::platform::i18n {
namespace {

// "OK" goes from "D'accord" to "OK" because the later text is not empty, while "FAILED" keeps
// "ÉCHEC" against a later empty text.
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
  // Here the whole tag is unknown, whereas above only the id was; both give the id back with the
  // braces intact.
  EXPECT_EQ(c.Translate("xx-yy", "Deleting {{.Name}}", {{"Name", "x"}}), "Deleting {{.Name}}");
}

TEST(MessageCatalogue, FillsPlaceholdersMissingValuePrintsNoValue) {
  MessageCatalogue c;
  // The id is the source text with its placeholders, and the blanks inside "{{ .Region }}" must
  // make no difference to the filling.
  c.AddMessages("de-de", {{"Image {{.ID}} in {{.Region}}", "Abbild {{.ID}} in {{ .Region }}"}});
  EXPECT_EQ(c.Translate("de-de", "Image {{.ID}} in {{.Region}}", {{"ID", "7"}, {"Region", "eu"}}), "Abbild 7 in eu");
  EXPECT_EQ(c.Translate("de-de", "Image {{.ID}} in {{.Region}}", {{"ID", "7"}}), "Abbild 7 in <no value>");
}

// The value itself contains "{{.Path}}" and a backslash followed by n. Getting both back unchanged
// shows that inserted values are neither expanded again nor unescaped.
TEST(MessageCatalogue, ValuesAreInsertedLiterally) {
  MessageCatalogue c;
  c.AddMessages("en-us", {{"Path {{.Path}}", "Path {{.Path}}"}, {"Plain %s", "Plain %s"}});
  EXPECT_EQ(c.Translate("en-us", "Path {{.Path}}", {{"Path", "{{.Path}} %s %v \\n"}}), "Path {{.Path}} %s %v \\n");
  // A text without placeholders is not read as a format either.
  EXPECT_EQ(c.Translate("en-us", "Plain %s", {{"X", "y"}}), "Plain %s");
}

// Three outcomes of filling: a placeholder that is not closed and an action that is not supported
// each give the failure's text, and a text that fills to nothing falls back to the id.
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
  // No message was ever added under this tag, so no function is handed out.
  EXPECT_FALSE(c.TranslatorFor("ru-ru").has_value());
}

TEST(MessageCatalogue, LoadMessageFileUsesTheFileNamesLocale) {
  MessageCatalogue c;
  // The directory part is ignored and "zh_Hans" becomes the tag "zh-hans".
  ASSERT_EQ(c.LoadMessageFile("i18n/resources/zh_Hans.all.json", R"([{"id":"OK","translation":"确定"}])"), nullptr);
  EXPECT_EQ(c.Translate("zh-hans", "OK"), "确定");
  EXPECT_NE(c.LoadMessageFile("x/fr_FR.all.json", R"([{"id":"OK","translation":"OK"})"), nullptr);  // unfinished
  EXPECT_NE(c.LoadMessageFile("x/fr_FR.all.json", R"({"id":"OK"})"), nullptr);                      // not an array
  EXPECT_NE(c.LoadMessageFile("x/fr_FR.all.json", R"([{"id":1,"translation":"OK"}])"), nullptr);    // id not text
  EXPECT_NE(c.LoadMessageFile("x/xx_YY.all.json", R"([])"), nullptr);                               // no language
  // The refused loads above must leave no trace, not even an empty tag that HasTag would report.
  EXPECT_FALSE(c.HasTag("fr-fr"));
}

// A prepared file of the messages (id, text) given, one per id.
struct PreparedFixture {
  using Sorted = std::vector<std::pair<std::string, std::string>>;
  // Writes each id directly followed by its text into one block and records offsets and lengths.
  // Taken in this order, {"A","a1"} and {"B",""} give the block "Aa1B" with the entries {0,1,1,2}
  // and {3,1,4,0}: id offset, id length, text offset, text length.
  explicit PreparedFixture(Sorted sorted) {
    // Entries are put in PreparedIdBefore's order, so a test may list its messages in another one.
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const auto& a, const auto& b) { return PreparedIdBefore(a.first, b.first); });
    for (const auto& [id, text] : sorted) {
      entries.push_back({static_cast<std::uint32_t>(block.size()), static_cast<std::uint32_t>(id.size()),
                         static_cast<std::uint32_t>(block.size() + id.size()),
                         static_cast<std::uint32_t>(text.size())});
      block += id + text;
    }
  }
  // The result refers to block and entries, so it is valid only while the fixture lives and stays
  // unchanged.
  PreparedMessages View() const { return {block, entries}; }
  std::string block;
  std::vector<PreparedMessage> entries;
};

TEST(MessageCatalogue, PreparedFilesAndRunTimeMessagesKeepTheNewestNonEmptyText) {
  // Each step adds under fr-fr either a prepared file or messages at run
  // time; every id must end as adding all the messages in turn leaves it.
  const PreparedFixture first(PreparedFixture::Sorted{{"A", "a1"}, {"B", ""}, {"C", "c1"}, {"E", ""}});
  // Both fixtures are declared before the catalogues and so are destroyed after them, which keeps
  // the referenced bytes valid throughout.
  const PreparedFixture second(PreparedFixture::Sorted{{"A", ""}, {"B", "b2"}, {"D", "d2"}});
  MessageCatalogue c;
  // Receives the same messages in the same order, but through AddMessages alone, so it holds a
  // single map and shows the plain merge result.
  MessageCatalogue reference;
  ASSERT_EQ(c.LoadPreparedMessageFile("x/fr_FR.all.json", first.View()), nullptr);
  reference.AddMessages("fr-fr", {{"A", "a1"}, {"B", ""}, {"C", "c1"}, {"E", ""}});
  // Opens a run-time layer above the first file. The empty "C" in it must not hide "c1" below.
  c.AddMessages("fr-fr", {{"C", ""}, {"D", "d1"}});
  reference.AddMessages("fr-fr", {{"C", ""}, {"D", "d1"}});
  ASSERT_EQ(c.LoadPreparedMessageFile("y/fr_FR.all.json", second.View()), nullptr);
  reference.AddMessages("fr-fr", {{"A", ""}, {"B", "b2"}, {"D", "d2"}});
  // The second file is now on top, so these messages start another map instead of joining the one
  // that holds "d1".
  c.AddMessages("fr-fr", {{"F", ""}, {"C", "c3"}});
  reference.AddMessages("fr-fr", {{"F", ""}, {"C", "c3"}});
  // The first file again, after others: it is the newest now.
  ASSERT_EQ(c.LoadPreparedMessageFile("x/fr_FR.all.json", first.View()), nullptr);
  reference.AddMessages("fr-fr", {{"A", "a1"}, {"B", ""}, {"C", "c1"}, {"E", ""}});
  // "G" was never added, so the comparison also covers an id that neither catalogue holds.
  for (std::string_view id : {"A", "B", "C", "D", "E", "F", "G"}) {
    EXPECT_EQ(c.Lookup("fr-fr", id), reference.Lookup("fr-fr", id)) << id;
    EXPECT_EQ(c.Translate("fr-fr", id), reference.Translate("fr-fr", id)) << id;
  }
  EXPECT_EQ(c.Lookup("fr-fr", "A"), "a1");
  // The reloaded first file holds "B" with an empty text, so the search goes down past the
  // run-time layer to the second file's "b2".
  EXPECT_EQ(c.Lookup("fr-fr", "B"), "b2");
  // "c1" beats the later run-time "c3" only because the first file was loaded again after it.
  EXPECT_EQ(c.Lookup("fr-fr", "C"), "c1");
  EXPECT_EQ(c.Lookup("fr-fr", "D"), "d2");
  EXPECT_EQ(c.Lookup("fr-fr", "E"), "");  // held, with an empty text
  EXPECT_EQ(c.Lookup("fr-fr", "G"), std::nullopt);
  EXPECT_FALSE(c.HasTag("de-de"));
}

// FinalTexts must reduce a list with repeated ids as the catalogue does: "A" passes through "" and
// "a2" to "a3", "B" keeps "b1" against the later empty text, and "C" stays held but empty. The
// empty id is a key like the others.
TEST(MessageCatalogue, FinalTextsAreWhatAddingInTurnKeeps) {
  const std::vector<Message> messages = {{"A", ""}, {"B", "b1"}, {"A", "a2"}, {"B", ""},
                                         {"C", ""}, {"A", "a3"}, {"C", ""},   {"", "x"}};
  MessageCatalogue c;
  // A const vector selects the copying overload; the braced lists elsewhere select the one that
  // moves.
  c.AddMessages("it-it", messages);
  const std::map<std::string, std::string> texts = FinalTexts(messages);
  EXPECT_EQ(texts, (std::map<std::string, std::string>{{"", "x"}, {"A", "a3"}, {"B", "b1"}, {"C", ""}}));
  for (const auto& [id, text] : texts) EXPECT_EQ(c.Lookup("it-it", id), text) << id;
}

TEST(MessageCatalogue, PreparedFileNeedsALanguageAndMessagesForTheTag) {
  const PreparedFixture none(PreparedFixture::Sorted{});
  const PreparedFixture one(PreparedFixture::Sorted{{"OK", "Gut"}});
  MessageCatalogue c;
  EXPECT_NE(c.LoadPreparedMessageFile("x/xx_YY.all.json", one.View()), nullptr);  // no language
  // Loading a file without messages succeeds but leaves only an empty layer, so the tag still
  // counts as absent for HasTag and TranslatorFor.
  ASSERT_EQ(c.LoadPreparedMessageFile("x/de_DE.all.json", none.View()), nullptr);
  EXPECT_FALSE(c.HasTag("de-de"));
  EXPECT_FALSE(c.TranslatorFor("de-de").has_value());
  // A backslash before the file name must separate it from the directory as a slash does.
  ASSERT_EQ(c.LoadPreparedMessageFile("x\\de_DE.all.json", one.View()), nullptr);
  EXPECT_TRUE(c.HasTag("de-de"));
  EXPECT_EQ(c.Translate("de-de", "OK"), "Gut");
}

// The ids include the empty one, a prefix pair ("a" and "ab") and one with bytes above 0x7f, where
// comparing signed and unsigned characters would order them differently.
TEST(PreparedMessages, FindsEveryIdAndNothingElse) {
  const PreparedFixture file(
      PreparedFixture::Sorted{{"", "empty id"}, {"a", "1"}, {"ab", "2"}, {"b", ""}, {"\xc3\xa9", "3"}});
  const PreparedMessages view = file.View();
  for (const auto& [id, text] : std::vector<std::pair<std::string, std::string>>{
           {"", "empty id"}, {"a", "1"}, {"ab", "2"}, {"b", ""}, {"\xc3\xa9", "3"}}) {
    const PreparedMessage* found = view.Find(id);
    ASSERT_NE(found, nullptr) << id;
    EXPECT_EQ(view.Id(*found), id);
    EXPECT_EQ(view.Text(*found), text);
  }
  // Near misses: another case, a neighbour between "a" and "ab", a longer id, one past "b", and
  // the first byte alone of the two-byte id.
  for (std::string_view absent : {"A", "aa", "abc", "c", "\xc3"}) EXPECT_EQ(view.Find(absent), nullptr) << absent;
  // The temporary fixture lives until the end of the full expression, so the view is still valid
  // while Find runs on an empty file.
  EXPECT_EQ(PreparedFixture(PreparedFixture::Sorted{}).View().Find(""), nullptr);
}

TEST(PreparedMessages, FilesAreFoundByStorePathWithEitherSeparator) {
  const PreparedFixture de(PreparedFixture::Sorted{{"OK", "Gut"}});
  const PreparedFixture fr(PreparedFixture::Sorted{{"OK", "Bien"}});
  const PreparedMessageFile files[] = {{"plugin/i18n/resources/de_DE.all.json", de.View()},
                                       {"plugin/i18n/resources/fr_FR.all.json", fr.View()}};
  const PreparedMessages* found = FindPreparedMessages(files, "plugin\\i18n\\resources\\fr_FR.all.json");
  ASSERT_NE(found, nullptr);
  EXPECT_EQ(found->text, fr.block);
  EXPECT_EQ(FindPreparedMessages(files, "plugin/i18n/resources/de_DE.all.json")->text, de.block);
  // Apart from the separator the whole path must match: an unknown language, a name one letter
  // short, an extra leading slash and an empty path find nothing.
  for (std::string_view absent : {"plugin/i18n/resources/it_IT.all.json", "plugin/i18n/resources/de_DE.all.jso",
                                  "/plugin/i18n/resources/de_DE.all.json", ""}) {
    EXPECT_EQ(FindPreparedMessages(files, absent), nullptr) << absent;
  }
}

// The writer keeps inserting into the same map the readers search, so both locks are in use at
// once. It never touches "OK", so each read has one right answer.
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
  // All threads are joined before the last check, which can then rely on the final insert, number
  // 1999, being there.
  writer.join();
  for (auto& t : readers) t.join();
  EXPECT_EQ(c.Translate("de-de", "id1999"), "text");
}

}  // namespace
}  // namespace wi::platform::i18n
