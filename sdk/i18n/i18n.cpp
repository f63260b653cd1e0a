/*
 * Connects the SDK's embedded message files to the process-wide catalogue and holds the
 * translation function in use. InitSDKI18n must come first, because the English function returned
 * by Tfunc relies on the English file being loaded already. For another locale Tfunc finds a file,
 * loads it and returns a function bound to its key; the caller installs that with SetSDKTranslate,
 * and SDKTranslate calls it from then on.
 */
#include "sdk/i18n/i18n.h"

#include <cstdio>
#include <optional>
#include <utility>

#include "platform/i18n/catalogue.h"
#include "platform/i18n/locale_tags.h"
#include "platform/i18n/placeholder_fill.h"
#include "platform/os/exit.h"
#include "sdk/i18n/asset.h"

namespace wi::sdk::i18n {
namespace {

namespace pi = wi::platform::i18n;

constexpr std::string_view kResourcePrefix = "i18n/resources/";
constexpr std::string_view kFileSuffix = ".all.json";
constexpr std::string_view kEnglishLocale = "en_US";

TranslateFunc& CurrentTranslate() {
  // Until a function is installed, EnglishIdentity answers, so SDKTranslate can be called before
  // InitSDKI18n.
  static TranslateFunc current = pi::EnglishIdentity;
  return current;
}

TranslateFunc TranslatorForTag(std::string tag) {
  // The lambda owns its copy of the tag, so it can outlive the caller's string, and it asks the
  // catalogue at each call instead of holding messages.
  return [tag = std::move(tag)](std::string_view id, const Values& values) {
    return pi::ProcessCatalogue().Translate(tag, id, values);
  };
}

[[noreturn]] void Stop(const std::string& message) { platform::os::PrintAndExit(message, 2); }

// zh-cn and zh-sg stand for simplified Chinese, zh-hk and zh-tw for traditional.
std::string MapChineseRegion(std::string tag) {
  // The files are named by script, not region. Without this step zh-tw would match no key and fall
  // back to bare zh, which picks simplified Chinese.
  if (tag == "zh-cn" || tag == "zh-sg") return "zh-hans";
  if (tag == "zh-hk" || tag == "zh-tw") return "zh-hant";
  return tag;
}

}  // namespace

std::string SDKTranslate(std::string_view id, const Values& values) { return CurrentTranslate()(id, values); }

void SetSDKTranslate(TranslateFunc translate) {
  // An empty function is ignored and the current one stays in place.
  if (translate) CurrentTranslate() = std::move(translate);
}

std::string normalizeLocale(std::string_view locale) { return pi::NormalizeTag(locale); }

std::map<std::string, std::string> supportedLocales() {
  std::map<std::string, std::string> locales;
  for (const std::string& path : AssetNames()) {
    std::string_view base(path);
    // Without a slash find_last_of gives npos, and npos + 1 wraps to 0, so the whole name is kept.
    // "i18n/resources/zh_Hans.all.json" ends up as the key "zh-hans".
    base.remove_prefix(base.find_last_of('/') + 1);
    if (base.ends_with(kFileSuffix)) base.remove_suffix(kFileSuffix.size());
    locales.emplace(normalizeLocale(base), path);
  }
  return locales;
}

error tryLoadAsset(std::string_view path) {
  // The file's prepared form, made from the same bytes at build time, adds
  // the same messages without inflating or parsing them.
  if (const pi::PreparedMessages* prepared = pi::FindPreparedMessages(preparedMessageFiles(), path)) {
    if (error err = pi::ProcessCatalogue().LoadPreparedMessageFile(path, *prepared)) {
      return wi::platform::errors::New("Could not load translations '" + std::string(path) + "': " + err->Error());
    }
    return nullptr;
  }
  // A file without a prepared form is read and parsed here; a null error means success on both
  // ways.
  auto bytes = Asset(path);
  if (!bytes) {
    return wi::platform::errors::New("Could not load asset '" + std::string(path) + "': " + bytes.error()->Error());
  }
  if (error err = pi::ProcessCatalogue().LoadMessageFile(path, *bytes)) {
    return wi::platform::errors::New("Could not load translations '" + std::string(path) + "': " + err->Error());
  }
  return nullptr;
}

void loadAsset(std::string_view path) {
  if (error err = tryLoadAsset(path)) Stop(err->Error());
}

void InitSDKI18n() {
  loadAsset(std::string(kResourcePrefix) + std::string(kEnglishLocale) + std::string(kFileSuffix));
  SetSDKTranslate(Tfunc({std::string(kEnglishLocale)}));
}

TranslateFunc Tfunc(const std::vector<std::string>& locales) {
  TranslateFunc english = TranslatorForTag(normalizeLocale(kEnglishLocale));
  // Listed at the first locale that needs it: English needs no list.
  std::optional<std::map<std::string, std::string>> listed;
  for (const std::string& locale : locales) {
    if (locale.empty()) continue;
    // This returns without loading anything. Other spellings such as "en-US" miss the exact
    // comparison and go through the search, which loads the English file again.
    if (locale == kEnglishLocale) return english;
    if (!listed) listed = supportedLocales();
    const std::map<std::string, std::string>& supported = *listed;
    for (std::string tag : pi::ParseLocaleTags(locale)) {
      tag = MapChineseRegion(std::move(tag));
      std::vector<std::string> matching = pi::MatchingTags(tag);
      // Most specific first. The keys are searched in their sorted order, so
      // a bare "zh" always picks zh-hans.
      for (auto it = matching.rbegin(); it != matching.rend(); ++it) {
        for (const auto& [key, path] : supported) {
          // A shorter tag matches a longer key: fr-ca has no file, but its parent fr is the start
          // of fr-fr.
          if (!key.starts_with(*it)) continue;
          // The file must be in the catalogue before its function is handed out; if loading fails,
          // the process ends here.
          loadAsset(path);
          return TranslatorForTag(key);
        }
      }
    }
  }
  return english;
}

}  // namespace wi::sdk::i18n
