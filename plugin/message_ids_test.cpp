// Every message id the code asks for is an id of every message file, and the
// message files of one set hold the same ids. The ids are read from the
// sources: the texts passed to the translation functions, the other texts of
// the plug-in's own code that read as words (those it passes on to T through
// a constant or a helper), and, from the command table itself, the command and
// flag descriptions, usage lines and argument help texts.

#include <gtest/gtest.h>
#include <re2/re2.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/i18n/message_file.h"
#include "plugin/metadata/command_table.h"

namespace wi::plugin {
namespace {

namespace fs = std::filesystem;

// Ids that the code asks for although no message file of their set holds
// them: they show in English in every locale. The plug-in's five instance
// labels, and one text of the SDK's token clients.
const std::set<std::string> kPluginIdsWithoutMessages = {"Fault", "Fault Code", "Fault Date", "Fault Message",
                                                         "Fault Details"};
const std::set<std::string> kSdkIdsWithoutMessages = {"Invalid grant type: "};

// Texts of the plug-in's code that read as words but are shown as they are:
// trace lines, error texts, the application's help name.
const std::set<std::string> kTextsShownAsTheyAre = {
    "Current region is not supported:",
    "No tenant set.",
    "No token set.",
    "Unable to unmarshal JSON response:\n",
    "the volume list holds an entry without a volume id",
    "entry without an id",
    "not enough memory to finish the command",
    "FAILED\nnot enough memory to finish the command\n\n",  // written when nothing can be allocated
    "ruziruzidare wendric-iaas",
};

fs::path SourceDir() {
  const char* dir = std::getenv("WI_SOURCE_DIR");
  return dir != nullptr ? fs::path(dir) : fs::path(".");
}

std::string FileText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The ids of each message file of a folder, by file name.
std::map<std::string, std::set<std::string>> MessageFileIds(const fs::path& folder) {
  std::map<std::string, std::set<std::string>> files;
  for (const auto& entry : fs::directory_iterator(folder)) {
    if (!entry.path().filename().string().ends_with(".all.json")) continue;
    auto messages = platform::i18n::ParseMessageFile(FileText(entry.path()));
    EXPECT_TRUE(messages.has_value()) << entry.path();
    if (!messages) continue;
    std::set<std::string>& ids = files[entry.path().filename().string()];
    for (const auto& message : *messages) ids.insert(message.id);
  }
  EXPECT_EQ(files.size(), 10u) << folder;
  return files;
}

// One string literal of a source (adjacent literals joined), its escapes
// read, and the function whose first argument it is ("" if none).
struct SourceText {
  std::string text;
  std::string first_argument_of;
  int line = 0;
};

// The text of the literal starting at source[at] (after its opening quote for
// a plain literal), advancing at past it.
std::string ReadLiteral(std::string_view source, std::size_t& at) {
  std::string text;
  if (source[at] == 'R') {  // R"delimiter( ... )delimiter"
    const std::size_t open = source.find('(', at);
    const std::string end = ")" + std::string(source.substr(at + 2, open - at - 2)) + "\"";
    const std::size_t close = source.find(end, open);
    text = std::string(source.substr(open + 1, close - open - 1));
    at = close + end.size();
    return text;
  }
  for (++at; at < source.size() && source[at] != '"'; ++at) {
    if (source[at] != '\\') {
      text += source[at];
      continue;
    }
    const char escaped = source[++at];
    text += escaped == 'n' ? '\n' : escaped == 't' ? '\t' : escaped;
  }
  ++at;
  return text;
}

// The string literals of a C++ source outside comments, character literals
// and #include lines.
std::vector<SourceText> SourceTexts(std::string_view source) {
  std::vector<SourceText> texts;
  std::string code_before;  // the code since the last literal, comments left out
  bool joining = false;     // only blanks since the last literal: the next one continues it
  int line = 1;
  for (std::size_t at = 0; at < source.size();) {
    const char c = source[at];
    const bool line_start = at == 0 || source[at - 1] == '\n';
    if (line_start && source.substr(at).starts_with("#include")) {
      at = source.find('\n', at);
      continue;
    }
    if (source.substr(at).starts_with("//")) {
      at = source.find('\n', at);
      continue;
    }
    if (source.substr(at).starts_with("/*")) {
      const std::size_t end = source.find("*/", at);
      line += static_cast<int>(std::count(source.begin() + at, source.begin() + end, '\n'));
      at = end + 2;
      continue;
    }
    if (c == '\'') {
      at = source.find('\'', at + (source[at + 1] == '\\' ? 3 : 2)) + 1;
      joining = false;
      continue;
    }
    const bool raw = c == 'R' && source.substr(at + 1).starts_with("\"") &&
                     (at == 0 || !(std::isalnum(static_cast<unsigned char>(source[at - 1])) || source[at - 1] == '_'));
    if (c == '"' || raw) {
      const std::size_t begin = at;
      std::string text = ReadLiteral(source, at);
      const int lines = static_cast<int>(std::count(source.begin() + begin, source.begin() + at, '\n'));
      if (joining) {
        texts.back().text += text;
      } else {
        static const RE2 kCallOpen(R"(([A-Za-z_][A-Za-z_0-9]*)\s*\(\s*$)");
        std::string callee;
        SourceText found{std::move(text), "", line};
        if (RE2::PartialMatch(code_before, kCallOpen, &callee)) found.first_argument_of = callee;
        texts.push_back(std::move(found));
      }
      line += lines;
      code_before.clear();
      joining = true;
      continue;
    }
    if (c == '\n') ++line;
    if (!std::isspace(static_cast<unsigned char>(c))) joining = false;
    code_before += c;
    if (code_before.size() > 200) code_before.erase(0, code_before.size() - 100);
    ++at;
  }
  return texts;
}

// A text that reads as words: two letters, a blank, a letter.
bool ReadsAsWords(const std::string& text) {
  static const RE2 kWords("[A-Za-z]{2} +[A-Za-z]");
  return RE2::PartialMatch(text, kWords);
}

// The non-test sources of a folder of the tree.
std::vector<fs::path> CodeFiles(const fs::path& folder) {
  std::vector<fs::path> files;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    const std::string name = entry.path().filename().string();
    const std::string path = entry.path().generic_string();
    if (!entry.is_regular_file() || path.find("/testing/") != std::string::npos || name.ends_with("_test.cpp"))
      continue;
    if (name.ends_with(".cpp") || name.ends_with(".h") || name.ends_with(".h.in")) files.push_back(entry.path());
  }
  std::ranges::sort(files);
  return files;
}

// Where the code asks for an id: "file:line" per id.
using IdUses = std::map<std::string, std::string>;

// The ids the code of a folder passes to the translation function, and with
// every_text also its other texts that read as words.
IdUses IdsInCode(const fs::path& folder, std::string_view translate, bool every_text) {
  IdUses ids;
  for (const fs::path& file : CodeFiles(folder)) {
    for (const SourceText& text : SourceTexts(FileText(file))) {
      const bool asked = text.first_argument_of == translate;
      if (!asked && !(every_text && ReadsAsWords(text.text) && !kTextsShownAsTheyAre.contains(text.text))) continue;
      ids.emplace(text.text, fs::relative(file, SourceDir()).generic_string() + ":" + std::to_string(text.line));
    }
  }
  return ids;
}

// The texts of the command table that message files hold: descriptions, flag
// descriptions, usage lines (without the host CLI's prefix) and argument help.
IdUses IdsOfTheCommandTable() {
  metadata::InitCommandTable();
  IdUses ids;
  const std::string prefix = metadata::cliprefix();
  for (const platform::cli::Command& command : metadata::commandTable()) {
    const std::string where = "command table: " + command.Name;
    ids.emplace(command.Description, where);
    for (const platform::cli::Flag& flag : command.Flags) ids.emplace(flag.Usage, where + " --" + flag.Name);
    EXPECT_TRUE(command.Usage.starts_with(prefix)) << command.Name;
    ids.emplace(command.Usage.substr(prefix.size()), where + " usage");
    if (!command.UsageText.empty()) {
      const std::size_t text = command.UsageText.find_first_not_of("\n ");
      ids.emplace(command.UsageText.substr(text), where + " argument help");
    }
  }
  return ids;
}

void ExpectEveryIdInEveryFile(const IdUses& ids, const std::map<std::string, std::set<std::string>>& files,
                              const std::set<std::string>& without_messages) {
  ASSERT_FALSE(ids.empty());
  for (const auto& [id, where] : ids) {
    for (const auto& [file, file_ids] : files) {
      if (without_messages.contains(id)) {
        EXPECT_FALSE(file_ids.contains(id)) << file << " holds \"" << id << "\", a text shown in English";
      } else {
        EXPECT_TRUE(file_ids.contains(id)) << where << " asks for \"" << id << "\", which " << file << " lacks";
      }
    }
  }
}

void ExpectTheSameIds(const std::map<std::string, std::set<std::string>>& files) {
  std::set<std::string> all;
  for (const auto& [file, ids] : files) all.insert(ids.begin(), ids.end());
  for (const auto& [file, ids] : files) {
    for (const std::string& id : all) EXPECT_TRUE(ids.contains(id)) << file << " lacks \"" << id << "\"";
  }
}

TEST(MessageIds, ThePluginsIdsAreInEveryPluginMessageFile) {
  const auto files = MessageFileIds(SourceDir() / "plugin/i18n/resources");
  const IdUses in_code = IdsInCode(SourceDir() / "plugin", "T", true);
  EXPECT_GT(in_code.size(), 150u);
  for (const std::string& id : kPluginIdsWithoutMessages) EXPECT_TRUE(in_code.contains(id)) << id;
  ExpectEveryIdInEveryFile(in_code, files, kPluginIdsWithoutMessages);
  ExpectEveryIdInEveryFile(IdsOfTheCommandTable(), files, {});
}

TEST(MessageIds, TheSdksIdsAreInEverySdkMessageFile) {
  const IdUses in_code = IdsInCode(SourceDir() / "sdk", "SDKTranslate", false);
  EXPECT_GT(in_code.size(), 10u);
  for (const std::string& id : kSdkIdsWithoutMessages) EXPECT_TRUE(in_code.contains(id)) << id;
  ExpectEveryIdInEveryFile(in_code, MessageFileIds(SourceDir() / "sdk/resources"), kSdkIdsWithoutMessages);
}

TEST(MessageIds, TheFilesOfASetHoldTheSameIds) {
  ExpectTheSameIds(MessageFileIds(SourceDir() / "plugin/i18n/resources"));
  ExpectTheSameIds(MessageFileIds(SourceDir() / "sdk/resources"));
}

// The list of texts shown as they are names texts the code still has.
TEST(MessageIds, EveryTextShownAsItIsIsInTheCode) {
  std::set<std::string> texts;
  for (const fs::path& file : CodeFiles(SourceDir() / "plugin")) {
    for (const SourceText& text : SourceTexts(FileText(file))) texts.insert(text.text);
  }
  for (const std::string& text : kTextsShownAsTheyAre) EXPECT_TRUE(texts.contains(text)) << text;
}

}  // namespace
}  // namespace wi::plugin
