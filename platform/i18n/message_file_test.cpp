// The message-file reader against the JSON reader: a file in the usual form is
// read directly, every other one through the JSON reader, with the same result.
#include "platform/i18n/message_file.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/json/reader.h"

namespace wi::platform::i18n {
namespace {

// The messages the JSON reader gives, or nothing when the file is refused.
std::optional<std::vector<std::pair<std::string, std::string>>> ThroughTheJsonReader(std::string_view bytes) {
  // Only acceptance is modelled here: text that does not parse and a root that is not an array
  // both become nullopt, so the comparison never looks at error texts.
  auto doc = json::Parse(bytes);
  if (!doc || doc->kind() != json::Value::Kind::Array) return std::nullopt;
  std::vector<std::pair<std::string, std::string>> messages;
  for (const json::Value& entry : doc->Items()) {
    if (entry.kind() != json::Value::Kind::Object) return std::nullopt;
    const json::Value* id = entry.Find("id");
    // An entry without an "id", or with one that is not a string, refuses the whole file, not just
    // that entry: [{}] and [{"id":1,"translation":"b"}] both end here.
    if (id == nullptr || id->kind() != json::Value::Kind::String) return std::nullopt;
    const json::Value* translation = entry.Find("translation");
    // A missing translation is allowed and becomes an empty text below, but one that is present
    // must be a string, so "translation":null refuses the file.
    if (translation != nullptr && translation->kind() != json::Value::Kind::String) return std::nullopt;
    messages.emplace_back(id->Text(), translation != nullptr ? translation->Text() : "");
  }
  return messages;
}

void ExpectSameAsTheJsonReader(std::string_view bytes, const std::string& label) {
  const auto expected = ThroughTheJsonReader(bytes);
  const auto read = ParseMessageFile(bytes);
  // This has to be an assertion that returns: once it holds, both sides have a value or neither
  // does, which makes the use of *expected below valid.
  ASSERT_EQ(read.has_value(), expected.has_value()) << label;
  if (!read) return;
  std::vector<std::pair<std::string, std::string>> got;
  // Copying into pairs in reading order makes the comparison cover the order and any repeated ids
  // as well as the texts.
  for (const Message& m : *read) got.emplace_back(m.id, m.translation);
  EXPECT_EQ(got, *expected) << label;
}

TEST(ParseMessageFile, EveryShippedFileReadsAsTheJsonReaderReadsIt) {
  const char* source = std::getenv("WI_SOURCE_DIR");
  // Stops the test before a null pointer could be turned into a path.
  ASSERT_NE(source, nullptr) << "WI_SOURCE_DIR names the source tree";
  int files = 0;
  for (const char* folder : {"plugin/i18n/resources", "sdk/resources"}) {
    for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(source) / folder)) {
      // Binary mode hands both readers the bytes on disk, with no line-ending translation.
      std::ifstream in(entry.path(), std::ios::binary);
      std::stringstream bytes;
      bytes << in.rdbuf();
      const std::string text = bytes.str();
      ExpectSameAsTheJsonReader(text, entry.path().string());
      auto read = ParseMessageFile(text);
      // Agreement alone would also hold if both readers refused the file, so a shipped file must
      // in addition be accepted and hold at least one message.
      ASSERT_TRUE(read) << entry.path();
      EXPECT_FALSE(read->empty()) << entry.path();
      ++files;
    }
  }
  // Keeps the test from passing when the folders hold next to nothing and the loop had little to
  // compare.
  EXPECT_GE(files, 2);
}

TEST(ParseMessageFile, UnusualFilesReadAsTheJsonReaderReadsThem) {
  const std::vector<std::string> cases = {
      R"([])",
      " \r\n\t[ ] \n",
      R"([{"id":"a","translation":"b"}])",
      R"([{"translation":"b","id":"a"},{"id":"only id"}])",
      R"([{"id":"esc \" \\ \/ \b \f \n \r \t","translation":"x"}])",
      R"([{"id":"\u00e9\u20ac \ud83d\ude00","translation":"\u0041"}])",
      R"([{"id":"lone \ud800","translation":""}])",
      "[{\"id\":\"caf\xc3\xa9\",\"translation\":\"\xe2\x82\xac\"}]",
      "[{\"id\":\"bad \xff utf-8\",\"translation\":\"x\"}]",
      "[{\"id\":\"cut \xe2\x82\",\"translation\":\"x\"}]",
      "[{\"id\":\"raw\ttab\",\"translation\":\"x\"}]",
      R"([{"id":"a","translation":"b","modified":false}])",
      R"([{"id":"a","translation":"b","extra":{"nested":[1,2,{"id":"x"}]}}])",
      R"([{"id":"first","id":"second","translation":"t"}])",
      R"([{"ID":"upper","Translation":"case"}])",
      R"([{"id":"a","ID":"b","translation":"t"}])",
      R"([{"id":"a","translation":"one","translation":"two"}])",
      R"([{"id":1,"translation":"b"}])",
      R"([{"id":"a","translation":null}])",
      R"([{"translation":"no id"}])",
      R"([{}])",
      R"(["text"])",
      R"({"id":"a"})",
      R"([{"id":"a","translation":"b"},])",
      R"([{"id":"a","translation":"b"}] trailing)",
      R"([{"id":"a","translation":"b"})",
      R"([{"id":"a","translation":"b)",
      R"([{"id":"a" "translation":"b"}])",
      R"([{"id":"bad escape \x","translation":"b"}])",
      "",
      "\xef\xbb\xbf[]",
  };
  // The text doubles as its own label, so a failure shows which case it was.
  for (const std::string& bytes : cases) ExpectSameAsTheJsonReader(bytes, bytes);
}

}  // namespace
}  // namespace wi::platform::i18n
