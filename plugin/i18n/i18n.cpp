/*
 * Picks one locale, loads its message file into the process catalogue and yields a function that
 * translates through that catalogue. SetUp runs this chain with the system's detector and stores
 * the result where T finds it. ChooseLocale only picks a name; whether a file exists for it shows
 * when loadFromAsset runs.
 */
#include "plugin/i18n/i18n.h"

#include <cstdio>
#include <filesystem>
#include <utility>

#include "platform/i18n/catalogue.h"
#include "platform/i18n/placeholder_fill.h"
#include "platform/os/exit.h"
#include "platform/text/ascii/ascii.h"
#include "plugin/i18n/asset.h"

namespace wi::plugin::i18n {
namespace {

namespace pi = wi::platform::i18n;

constexpr std::string_view kDefaultLocale = "en_US";
constexpr std::string_view kFileSuffix = ".all.json";

using platform::text::ascii::EqualFold;

using platform::text::ascii::Lower;

// Holds the function behind T. It starts as EnglishIdentity, so T can be called before SetUp.
// SetUp replaces it without a lock, so no other thread may be translating at that moment.
TranslateFunc& CurrentT() {
  static TranslateFunc current = pi::EnglishIdentity;
  return current;
}

[[noreturn]] void Stop(const std::string& message) { platform::os::PrintAndExit(message, 2); }

}  // namespace

std::string T(std::string_view id, const Values& values) { return CurrentT()(id, values); }

std::string resourcePath() {
  const std::string sep(1, static_cast<char>(std::filesystem::path::preferred_separator));
  return "plugin" + sep + "i18n" + sep + "resources";
}

std::string normailizeLocale(std::string_view locale) {
  std::string out(locale);
  // Later dashes stay: "en-US-x" becomes "en_us-x", which matches no supported name.
  if (size_t dash = out.find('-'); dash != std::string::npos) out[dash] = '_';
  return Lower(out);
}

std::string supportedLocale(std::string_view locale) {
  const std::string n = normailizeLocale(locale);
  for (std::string_view name : supportedLocaleNames) {
    if (EqualFold(name, n)) return std::string(name);
  }
  // Chinese regions map to a script, because the supported names carry the script and not the
  // region.
  if (n == "zh_cn" || n == "zh_sg") return "zh_Hans";
  if (n == "zh_hk" || n == "zh_tw") return "zh_Hant";
  return "";
}

std::string defaultLocaleForLang(std::string_view language) {
  if (language.empty()) return "";
  const std::string lang = Lower(language);
  if (lang.size() != 2) return "";
  for (std::string_view name : supportedLocaleNames) {
    // The first match wins, so the order of supportedLocaleNames matters: "zh" gives "zh_Hans"
    // because it stands before "zh_Hant".
    if (name.substr(0, 2) == lang) return std::string(name);
  }
  return "";
}

std::string ChooseLocale(std::string_view host_locale, const detection::Detector& detector) {
  if (!host_locale.empty()) return std::string(host_locale);
  if (std::string locale = supportedLocale(detector.DetectLocale()); !locale.empty()) return locale;
  // Reached when the full locale has no match: "pt-PT" normalises to "pt_pt", which is not listed,
  // and its language "pt" then gives "pt_BR".
  if (std::string locale = defaultLocaleForLang(detector.DetectLanguage()); !locale.empty()) return locale;
  return std::string(kDefaultLocale);
}

error loadFromAsset(std::string_view locale) {
  const std::string path = resourcePath() + static_cast<char>(std::filesystem::path::preferred_separator) +
                           std::string(locale) + std::string(kFileSuffix);
  // The file's prepared form, made from the same bytes at build time, adds
  // the same messages without inflating or parsing them.
  if (const pi::PreparedMessages* prepared = pi::FindPreparedMessages(preparedMessageFiles(), path)) {
    return pi::ProcessCatalogue().LoadPreparedMessageFile(path, *prepared);
  }
  // On Windows the path has backslashes, which Asset reads as "/".
  auto bytes = Asset(path);
  if (!bytes) return bytes.error();
  return pi::ProcessCatalogue().LoadMessageFile(path, *bytes);
}

Result<TranslateFunc> tryInitWithLocale(std::string_view locale) {
  if (error err = loadFromAsset(locale)) return wi::platform::errors::Fail(err);
  // The tag that loading the file filled: the name in lower case, "-" for "_".
  std::string tag = Lower(locale);
  for (char& c : tag) {
    if (c == '_') c = '-';
  }
  // The closure owns its tag and queries the catalogue on each call, so it can outlive the locale
  // argument.
  return TranslateFunc([tag = std::move(tag)](std::string_view id, const Values& values) {
    return pi::ProcessCatalogue().Translate(tag, id, values);
  });
}

TranslateFunc initWithLocale(std::string_view locale) {
  auto translate = tryInitWithLocale(locale);
  // Stop does not return, so the dereference below is reached only with a value.
  if (!translate) Stop(translate.error()->Error());
  return std::move(*translate);
}

TranslateFunc Init(std::string_view host_locale, const detection::Detector& detector) {
  return initWithLocale(ChooseLocale(host_locale, detector));
}

void SetUp(std::string_view host_locale) { CurrentT() = Init(host_locale, detection::OperatingSystemDetector()); }

}  // namespace wi::plugin::i18n
