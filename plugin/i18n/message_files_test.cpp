// Checks the ten message files of the plug-in and of the SDK as embedded.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "platform/i18n/locale_tags.h"
#include "platform/i18n/message_file.h"
#include "plugin/i18n/asset.h"
#include "plugin/i18n/i18n.h"
#include "sdk/i18n/asset.h"

namespace wi::plugin::i18n {
namespace {

using wi::platform::i18n::Message;

// Returns the messages of one embedded file: Load(true, "ko_KR") parses
// "i18n/resources/ko_KR.all.json". A file that is absent or does not parse records a test failure
// and yields an empty vector, so callers run on and need their own check against an empty result.
std::vector<Message> Load(bool sdk, std::string_view locale) {
  const std::string path = (sdk ? "i18n/resources/" : "plugin/i18n/resources/") + std::string(locale) + ".all.json";
  // The unqualified Asset is the plug-in's own, found through the enclosing namespace; the SDK's
  // has to be named in full.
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
  // The search resumes past the two braces just found, so the same pair is not matched twice.
  for (size_t open = text.find("{{"); open != std::string_view::npos; open = text.find("{{", open + 2)) {
    size_t close = text.find("}}", open);
    // An opening without an end adds a marker instead of an action, so a translation that lost its
    // "}}" differs from an id whose action is closed.
    if (close == std::string_view::npos) {
      found.emplace_back("unclosed");
      break;
    }
    // The + 2 takes in the closing braces: in "ID {{.VolumeID}}" open is 3 and close is 14, which
    // gives the 13 characters of "{{.VolumeID}}".
    found.emplace_back(text.substr(open, close + 2 - open));
  }
  // Languages order their words differently, so positions must not count in the comparison.
  // Repeats are kept: an action used twice in an id has to appear twice in its translation.
  std::ranges::sort(found);
  return found;
}

// Takes en_US as the reference and compares each supported locale with it index by index. That
// suffices without a lookup because the ids must also be strictly ascending, which leaves one
// possible order for a given set of ids.
void CheckSet(bool sdk, size_t expected_ids) {
  const std::vector<Message> english = Load(sdk, "en_US");
  // Also ends the check when the reference did not load, since an empty vector misses the expected
  // count.
  ASSERT_EQ(english.size(), expected_ids);
  for (const Message& m : english) EXPECT_EQ(m.translation, m.id);
  for (std::string_view locale : supportedLocaleNames) {
    SCOPED_TRACE(std::string(sdk ? "sdk " : "plug-in ") + std::string(locale));
    const std::vector<Message> messages = Load(sdk, locale);
    // Has to stop on a mismatch: the loop below uses one index for both vectors.
    ASSERT_EQ(messages.size(), english.size());
    for (size_t i = 0; i < messages.size(); ++i) {
      EXPECT_EQ(messages[i].id, english[i].id);
      EXPECT_FALSE(messages[i].translation.empty()) << messages[i].id;
      EXPECT_EQ(Placeholders(messages[i].translation), Placeholders(messages[i].id)) << messages[i].id;
      // Strict ordering catches a misplaced id and a repeated one alike; the first message has no
      // predecessor to compare with.
      if (i > 0) {
        EXPECT_LT(messages[i - 1].id, messages[i].id) << "order or duplicate";
      }
    }
  }
}

// The number changes with each id added or removed, and the edit has to be made in every locale's
// file at the same sorted place.
TEST(MessageFiles, PluginFilesHoldTheSameIdsSortedWithTheSamePlaceholders) { CheckSet(false, 276); }

TEST(MessageFiles, SdkFilesHoldTheSameIdsSortedWithTheSamePlaceholders) { CheckSet(true, 18); }

// Counts ids, not actions: "Volume ID {{.VolumeID}} is attached to instance {{.InstanceID}}." adds
// one to the 51, not two.
TEST(MessageFiles, PlaceholderCountsAndAbsentFaultLabels) {
  const std::vector<Message> english = Load(false, "en_US");
  EXPECT_EQ(std::ranges::count_if(english, [](const Message& m) { return m.id.find("{{") != std::string::npos; }), 51);
  // The comparison is with the whole id, so a longer id that merely contains one of these labels
  // does not count.
  for (const char* label : {"Fault", "Fault Code", "Fault Date", "Fault Message", "Fault Details"}) {
    EXPECT_EQ(std::ranges::count_if(english, [&](const Message& m) { return m.id == label; }), 0) << label;
  }
}

// The SDK's and the plug-in's messages are loaded under the same locale tag, so an id found in
// both sets must have one text, whichever set it is read from.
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
    // Fails as well when the id vanishes from one set or a file did not load, cases in which the
    // loop above would compare nothing.
    EXPECT_EQ(shared, 1) << locale;
  }
}

// Terms a fluent speaker expects, and the ones that read as translated word
// for word.
TEST(MessageFiles, TranslationsUseTheIdiomaticTerms) {
  // One requirement on one translation. The id must match in full, trailing blanks included, as in
  // "Failing with error: ".
  struct Case {
    bool sdk;
    const char* locale;
    const char* id;
    const char* contains;  // nullptr: no requirement
    // The search is a plain, case-sensitive substring match: "service" does not hit the "Service"
    // of a product name, and the blanks in " als " keep it from matching inside a longer word.
    const char* lacks;     // nullptr: no requirement
  } cases[] = {
      {true, "pt_BR", "Please enter a valid floating number.", "ponto flutuante", "vírgula"},
      {false, "pt_BR", "Soft Restart the operating system of an instance", "suave", "forma normal"},
      {false, "de_DE", "IMAGE_ID: The unique identifier of the image", "des Images", nullptr},
      {false, "de_DE", "Create a copy of an image from the image catalog in this account", "eines Images", nullptr},
      {false, "de_DE", "Operating system image ID", "Betriebssystemimages", nullptr},
      {false, "de_DE", "Failing with error: ", "Abbruch mit Fehler", "Fehlschlag"},
      {true, "zh_Hant", "Elapsed:", "經過時間", nullptr},
      {false, "zh_Hant", "Unable to fetch details for image {{.ImageID}}", "擷取", "提取"},
      {true, "zh_Hant", "Unable to save plugin config: ", "設定", "配置"},
      {false, "zh_Hans", "List all images for this account", "账户", "帐户"},
      {true, "zh_Hans", "OK", "成功", "确定"},
      {true, "zh_Hant", "OK", "成功", "確定"},
      {true, "ko_KR", "OK", "성공", "확인"},
      {false, "es_ES", "The operation is only supported in Veltrom public cloud.", "admitida", "soportada"},
      {false, "ja_JP", "Listing images under account {{.AccountName}} as user {{.Username}}...", "一覧表示しています",
       nullptr},
      {false, "fr_FR", "Unable to fetch details for volume {{.VolumeID}}", "récupérer", "extraire"},
      {false, "it_IT", "Getting volume {{.VolumeName}} under account {{.AccountName}} as user {{.Username}}...",
       "Recupero", "Richiamo"},
      {false, "ko_KR", "Failed to perform requested action.", "작업", "조치"},
      {false, "ko_KR", "Create a volume", "생성", "작성"},
      {false, "ko_KR", "Image creation failure, no image returned", "반환된", "리턴된"},
      // The volume's disk type, not a configuration file.
      {false, "zh_Hans", "Profile", "存储配置", "配置文件"},
      {false, "zh_Hant", "Profile", "儲存配置", "設定檔"},
      // The object with that id was deleted or attached, not the id.
      {false, "de_DE", "Network ID {{.NetworkID}} is deleted.", "Das Netz mit der ID", "Netz-ID"},
      {false, "de_DE", "Volume ID {{.VolumeID}} is detached from instance {{.InstanceID}}.",
       "Der Datenträger mit der ID", "Datenträger-ID"},
      {false, "ko_KR", "Volume ID {{.VolumeID}} is deleted.", "ID가 {{.VolumeID}}인 볼륨", nullptr},
      {false, "ja_JP", "Volume ID {{.VolumeID}} is attached to instance {{.InstanceID}}.",
       "ID が {{.VolumeID}} のボリューム", nullptr},
      {false, "fr_FR", "Volume ID {{.VolumeID}} is deleted.", "ayant l'ID", "d'ID"},
      {false, "es_ES", "Key {{.Name}} updated as {{.NewKeyName}}.", "con el nombre", "como"},
      {false, "de_DE", "Key {{.Name}} updated as {{.NewKeyName}}.", "heißt jetzt", " als "},
      {false, "it_IT", "Image from image {{.ImageID}} already exists.", "creata dall'immagine", nullptr},
      {false, "zh_Hans", "Please pass at least one parameter to update.", "指定", "传递"},
      {false, "ko_KR", "Please pass at least one parameter to update.", "지정", "전달"},
      // The product's name stays whole.
      {false, "es_ES", "Timed out trying to connect to Veltrom Cloud Wendric Infrastructure Service.",
       "Veltrom Cloud Wendric Infrastructure Service", "servicio"},
      {false, "fr_FR", "Timed out trying to connect to Veltrom Cloud Wendric Infrastructure Service.",
       "Veltrom Cloud Wendric Infrastructure Service", "service"},
      {false, "it_IT", "Timed out trying to connect to Veltrom Cloud Wendric Infrastructure Service.",
       "Veltrom Cloud Wendric Infrastructure Service", "servizio"},
      {false, "fr_FR", "Status", "État", "Statut"},
      {false, "ko_KR", "Created", "일시", "날짜"},
  };
  for (const Case& c : cases) {
    std::map<std::string, std::string> translations;
    for (const Message& m : Load(c.sdk, c.locale)) translations[m.id] = m.translation;
    const auto found = translations.find(c.id);
    // Ends the whole test, not just this case, because the iterator is dereferenced below.
    ASSERT_NE(found, translations.end()) << c.locale << ": " << c.id;
    if (c.contains != nullptr) {
      EXPECT_NE(found->second.find(c.contains), std::string::npos) << c.locale << ": " << found->second;
    }
    if (c.lacks != nullptr) {
      EXPECT_EQ(found->second.find(c.lacks), std::string::npos) << c.locale << ": " << found->second;
    }
  }
}

// A term that a file uses throughout: zh_Hant calls a volume 磁碟區 (磁區 reads
// as a disk sector).
TEST(MessageFiles, TraditionalChineseNamesAVolumeTheUsualWay) {
  int volume_texts = 0;
  for (const Message& m : Load(false, "zh_Hant")) {
    // The unwanted term is not a substring of the wanted one, which has a character in between, so
    // the two searches do not disturb each other.
    EXPECT_EQ(m.translation.find("磁區"), std::string::npos) << m.id << ": " << m.translation;
    if (m.translation.find("磁碟區") != std::string::npos) ++volume_texts;
  }
  // Without this floor an empty result from Load would pass, as the loop would have nothing to
  // reject. It counts messages, not occurrences.
  EXPECT_GT(volume_texts, 40);
}

}  // namespace
}  // namespace wi::plugin::i18n

namespace wi::plugin::i18n {
namespace {

// Start-up adds the prepared form of a file instead of the file itself: for
// every locale, the SDK's file and then the plug-in's under the same tag, each
// way, must give every id the same text.
TEST(MessageFiles, PreparedFormsAddWhatTheFilesAdd) {
  namespace pi = wi::platform::i18n;
  for (std::string_view locale : supportedLocaleNames) {
    const std::string sdk_path = "i18n/resources/" + std::string(locale) + ".all.json";
    const std::string plugin_path = "plugin/i18n/resources/" + std::string(locale) + ".all.json";
    const pi::PreparedMessages* sdk_prepared =
        pi::FindPreparedMessages(wi::sdk::i18n::preparedMessageFiles(), sdk_path);
    const pi::PreparedMessages* plugin_prepared = pi::FindPreparedMessages(preparedMessageFiles(), plugin_path);
    // Both pointers are dereferenced below, so a file without a prepared form must end the test
    // here.
    ASSERT_NE(sdk_prepared, nullptr) << sdk_path;
    ASSERT_NE(plugin_prepared, nullptr) << plugin_path;

    // Fresh for each locale and filled in the same order, so a difference in a lookup can only
    // come from the form that was loaded.
    pi::MessageCatalogue from_files;
    pi::MessageCatalogue from_prepared;
    auto sdk_bytes = wi::sdk::i18n::Asset(sdk_path);
    auto plugin_bytes = Asset(plugin_path);
    ASSERT_TRUE(sdk_bytes && plugin_bytes) << locale;
    ASSERT_EQ(from_files.LoadMessageFile(sdk_path, *sdk_bytes), nullptr);
    ASSERT_EQ(from_files.LoadMessageFile(plugin_path, *plugin_bytes), nullptr);
    ASSERT_EQ(from_prepared.LoadPreparedMessageFile(sdk_path, *sdk_prepared), nullptr);
    ASSERT_EQ(from_prepared.LoadPreparedMessageFile(plugin_path, *plugin_prepared), nullptr);

    std::vector<Message> all = Load(true, locale);
    std::vector<Message> plugin_messages = Load(false, locale);
    all.insert(all.end(), plugin_messages.begin(), plugin_messages.end());
    ASSERT_GT(all.size(), 200u) << locale;
    // An id that neither catalogue holds must also be answered alike by both.
    all.push_back({"an id no file has", ""});
    // Lookups go by the tag derived from the file name, not by the locale name as spelled in the
    // path.
    const std::string tag = *pi::LocaleTagOfFileName(plugin_path);
    for (const Message& message : all) {
      EXPECT_EQ(from_prepared.Lookup(tag, message.id), from_files.Lookup(tag, message.id))
          << locale << ": " << message.id;
    }
    // The lookups ask only for ids the files hold, so a surplus prepared entry would show up only
    // in this count.
    EXPECT_EQ(plugin_prepared->messages.size(), plugin_messages.size()) << locale;  // one entry per id
  }
}

}  // namespace
}  // namespace wi::plugin::i18n
