/*
 * Turns what the system says about the user into a locale such as "de-DE" and a language such as
 * "de". Each detector holds a callable as its source and passes the raw text through a free
 * function that normalises it; the language is then cut from that result. Nothing is cached, so
 * each detection asks the source again.
 */
#include "plugin/i18n/detection/detector.h"

#include <cstdlib>
#include <utility>

#include "platform/os/user_locale.h"

namespace wi::plugin::i18n::detection {

std::string LocaleFromPosixEnvironment(const EnvLookup& lookup) {
  std::string value;
  for (std::string_view name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    std::optional<std::string> v = lookup(name);
    if (v && !v->empty()) {
      value = *v;
      break;
    }
  }
  // Cutting comes before the comparison below, so "C.UTF-8" becomes "C" and counts as no locale.
  value = value.substr(0, value.find_first_of(".@"));
  if (value == "C" || value == "POSIX") return "";
  for (char& c : value) {
    if (c == '_') c = '-';
  }
  return value;
}

std::string LocaleFromWindowsLocaleName(std::string_view name) {
  std::string locale(name);
  for (char& c : locale) {
    if (c == '_') c = '-';
  }
  // The invariant locale has an empty name; "!x-sys-default-locale" names none.
  if (locale.empty() || locale.front() == '!') return "";
  return locale;
}

std::string LanguageOfLocale(std::string_view locale) {
  return std::string(locale.substr(0, locale.find_first_of(".-_")));
}

PosixDetector::PosixDetector(EnvLookup lookup) : lookup_(std::move(lookup)) {}

std::string PosixDetector::DetectLocale() const { return LocaleFromPosixEnvironment(lookup_); }

std::string PosixDetector::DetectLanguage() const { return LanguageOfLocale(DetectLocale()); }

WindowsDetector::WindowsDetector(std::function<std::string()> locale_name) : locale_name_(std::move(locale_name)) {}

std::string WindowsDetector::DetectLocale() const { return LocaleFromWindowsLocaleName(locale_name_()); }

std::string WindowsDetector::DetectLanguage() const { return LanguageOfLocale(DetectLocale()); }

const Detector& OperatingSystemDetector() {
  // A present Windows locale name selects that detector; otherwise the environment is read.
  if (platform::os::WindowsUserLocaleName()) {
    static const WindowsDetector windows_detector(
        [] { return platform::os::WindowsUserLocaleName().value_or(std::string()); });
    return windows_detector;
  }
  static const PosixDetector detector([](std::string_view name) -> std::optional<std::string> {
    // The copy supplies the terminating null that getenv needs and a string_view does not promise.
    const char* v = std::getenv(std::string(name).c_str());
    if (v == nullptr) return std::nullopt;
    return std::string(v);
  });
  return detector;
}

}  // namespace wi::plugin::i18n::detection
