#include "plugin/i18n/i18n.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <utility>

#include "platform/i18n/catalogue.h"
#include "platform/i18n/placeholder_fill.h"
#include "plugin/i18n/asset.h"

namespace wi::plugin::i18n {
namespace {

namespace pi = wi::platform::i18n;

constexpr std::string_view kDefaultLocale = "en_US";
constexpr std::string_view kFileSuffix = ".all.json";

bool EqualIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    char x = a[i], y = b[i];
    if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
    if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
    if (x != y) return false;
  }
  return true;
}

std::string LowerCase(std::string_view text) {
  std::string out(text);
  for (char& c : out) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return out;
}

// English while no file is loaded yet: the id is its own English text.
std::string EnglishIdentity(std::string_view id, const Values& values) {
  auto filled = pi::FillPlaceholders(id, values);
  if (!filled) return filled.error()->Error();
  if (filled->empty()) return std::string(id);
  return *filled;
}

TranslateFunc& CurrentT() {
  static TranslateFunc current = EnglishIdentity;
  return current;
}

[[noreturn]] void Stop(const std::string& message) {
  std::cout.flush();
  std::fflush(stdout);
  std::cerr << message << '\n';
  std::cerr.flush();
  std::exit(2);
}

}  // namespace

std::string T(std::string_view id, const Values& values) { return CurrentT()(id, values); }

std::string resourcePath() {
  const std::string sep(1, static_cast<char>(std::filesystem::path::preferred_separator));
  return "plugin" + sep + "i18n" + sep + "resources";
}

std::string normailizeLocale(std::string_view locale) {
  std::string out(locale);
  if (size_t dash = out.find('-'); dash != std::string::npos) out[dash] = '_';
  return LowerCase(out);
}

std::string supportedLocale(std::string_view locale) {
  const std::string n = normailizeLocale(locale);
  for (std::string_view name : supportedLocaleNames) {
    if (EqualIgnoringCase(name, n)) return std::string(name);
  }
  if (n == "zh_cn" || n == "zh_sg") return "zh_Hans";
  if (n == "zh_hk" || n == "zh_tw") return "zh_Hant";
  return "";
}

std::string defaultLocaleForLang(std::string_view language) {
  if (language.empty()) return "";
  const std::string lang = LowerCase(language);
  if (lang.size() != 2) return "";
  for (std::string_view name : supportedLocaleNames) {
    if (name.substr(0, 2) == lang) return std::string(name);
  }
  return "";
}

std::string ChooseLocale(std::string_view host_locale, const detection::Detector& detector) {
  if (!host_locale.empty()) return std::string(host_locale);
  if (std::string locale = supportedLocale(detector.DetectLocale()); !locale.empty()) return locale;
  if (std::string locale = defaultLocaleForLang(detector.DetectLanguage()); !locale.empty()) return locale;
  return std::string(kDefaultLocale);
}

error loadFromAsset(std::string_view locale) {
  const std::string path = resourcePath() + static_cast<char>(std::filesystem::path::preferred_separator) +
                           std::string(locale) + std::string(kFileSuffix);
  auto bytes = Asset(path);
  if (!bytes) return bytes.error();
  return pi::ProcessCatalogue().LoadMessageFile(path, *bytes);
}

Result<TranslateFunc> tryInitWithLocale(std::string_view locale) {
  if (error err = loadFromAsset(locale)) return wi::platform::errors::Fail(err);
  // The tag that loading the file filled: the name in lower case, "-" for "_".
  std::string tag = LowerCase(locale);
  for (char& c : tag) {
    if (c == '_') c = '-';
  }
  return TranslateFunc([tag = std::move(tag)](std::string_view id, const Values& values) {
    return pi::ProcessCatalogue().Translate(tag, id, values);
  });
}

TranslateFunc initWithLocale(std::string_view locale) {
  auto translate = tryInitWithLocale(locale);
  if (!translate) Stop(translate.error()->Error());
  return std::move(*translate);
}

TranslateFunc Init(std::string_view host_locale, const detection::Detector& detector) {
  return initWithLocale(ChooseLocale(host_locale, detector));
}

void SetUp(std::string_view host_locale) { CurrentT() = Init(host_locale, detection::OperatingSystemDetector()); }

}  // namespace wi::plugin::i18n
