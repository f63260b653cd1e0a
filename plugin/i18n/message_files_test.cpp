// Checks the ten message files of the plug-in and of the SDK as embedded.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "platform/i18n/message_file.h"
#include "plugin/i18n/asset.h"
#include "plugin/i18n/i18n.h"
#include "sdk/i18n/asset.h"

namespace wi::plugin::i18n {
namespace {

using wi::platform::i18n::Message;

std::vector<Message> Load(bool sdk, std::string_view locale) {
  const std::string path = (sdk ? "i18n/resources/" : "plugin/i18n/resources/") + std::string(locale) + ".all.json";
  auto bytes = sdk ? wi::sdk::i18n::Asset(path) : Asset(path);
  EXPECT_TRUE(bytes.has_value()) << path;
  if (!bytes) return {};
  auto messages = wi::platform::i18n::ParseMessageFile(*bytes);
  EXPECT_TRUE(messages.has_value()) << path << ": " << (messages ? "" : messages.error()->Error());
  return messages ? *messages : std::vector<Message>{};
}

// The {{...}} actions of a text, sorted.
std::vector<std::string> Placeholders(std::string_view text) {
  std::vector<std::string> found;
  for (size_t open = text.find("{{"); open != std::string_view::npos; open = text.find("{{", open + 2)) {
    size_t close = text.find("}}", open);
    if (close == std::string_view::npos) {
      found.emplace_back("unclosed");
      break;
    }
    found.emplace_back(text.substr(open, close + 2 - open));
  }
  std::ranges::sort(found);
  return found;
}

void CheckSet(bool sdk, size_t expected_ids) {
  const std::vector<Message> english = Load(sdk, "en_US");
  ASSERT_EQ(english.size(), expected_ids);
  for (const Message& m : english) EXPECT_EQ(m.translation, m.id);
  for (std::string_view locale : supportedLocaleNames) {
    SCOPED_TRACE(std::string(sdk ? "sdk " : "plug-in ") + std::string(locale));
    const std::vector<Message> messages = Load(sdk, locale);
    ASSERT_EQ(messages.size(), english.size());
    for (size_t i = 0; i < messages.size(); ++i) {
      EXPECT_EQ(messages[i].id, english[i].id);
      EXPECT_FALSE(messages[i].translation.empty()) << messages[i].id;
      EXPECT_EQ(Placeholders(messages[i].translation), Placeholders(messages[i].id)) << messages[i].id;
      if (i > 0) {
        EXPECT_LT(messages[i - 1].id, messages[i].id) << "order or duplicate";
      }
    }
  }
}

TEST(MessageFiles, PluginFilesHoldTheSameIdsSortedWithTheSamePlaceholders) { CheckSet(false, 276); }

TEST(MessageFiles, SdkFilesHoldTheSameIdsSortedWithTheSamePlaceholders) { CheckSet(true, 18); }

TEST(MessageFiles, PlaceholderCountsAndAbsentFaultLabels) {
  const std::vector<Message> english = Load(false, "en_US");
  EXPECT_EQ(std::ranges::count_if(english, [](const Message& m) { return m.id.find("{{") != std::string::npos; }), 51);
  for (const char* label : {"Fault", "Fault Code", "Fault Date", "Fault Message", "Fault Details"}) {
    EXPECT_EQ(std::ranges::count_if(english, [&](const Message& m) { return m.id == label; }), 0) << label;
  }
}

TEST(MessageFiles, FailedReadsTheSameInBothSetsAndIsTheOnlySharedId) {
  for (std::string_view locale : supportedLocaleNames) {
    std::map<std::string, std::string> plugin;
    for (const Message& m : Load(false, locale)) plugin[m.id] = m.translation;
    int shared = 0;
    for (const Message& m : Load(true, locale)) {
      auto it = plugin.find(m.id);
      if (it == plugin.end()) continue;
      ++shared;
      EXPECT_EQ(m.id, "FAILED") << locale;
      EXPECT_EQ(it->second, m.translation) << locale;
    }
    EXPECT_EQ(shared, 1) << locale;
  }
}

}  // namespace
}  // namespace wi::plugin::i18n
