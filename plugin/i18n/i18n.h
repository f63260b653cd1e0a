#pragma once
// The plug-in's translations: the locale chosen once at start-up, its message
// file loaded into the process catalogue, and the translation function T.

#include <array>
#include <string>
#include <string_view>

#include "platform/errors/error.h"
#include "platform/i18n/values.h"
#include "plugin/i18n/detection/detector.h"

namespace wi::plugin::i18n {

using wi::platform::i18n::TranslateFunc;
using wi::platform::i18n::Values;

// The locales that detection can choose, in this order.
inline constexpr std::array<std::string_view, 10> supportedLocaleNames = {
    "de_DE", "en_US", "es_ES", "fr_FR", "it_IT", "ja_JP", "ko_KR", "pt_BR", "zh_Hans", "zh_Hant",
};

// The plug-in's translation function: the text of id in the locale chosen at
// start-up with its placeholders filled from values. An id the locale's file
// lacks comes back unchanged, placeholders not filled; a placeholder without a
// value prints "<no value>".
std::string T(std::string_view id, const Values& values = {});

// Start-up: T := Init(host_locale, the operating system's detector). Call once,
// after wi::sdk::i18n::InitSDKI18n and before anything translates through T.
// host_locale is the host configuration's Locale (empty when it is not set or
// the configuration cannot be loaded).
void SetUp(std::string_view host_locale);

// The locale name to load: host_locale unchanged when not empty; else what
// supportedLocale gives for the detected locale; else the default locale of
// the detected language; else "en_US".
std::string ChooseLocale(std::string_view host_locale, const detection::Detector& detector);

// initWithLocale(ChooseLocale(host_locale, detector)).
TranslateFunc Init(std::string_view host_locale, const detection::Detector& detector);

// Loads the locale's file and returns the translation function for its tag;
// a load error stops the process with the error text and status 2.
TranslateFunc initWithLocale(std::string_view locale);

// initWithLocale without stopping.
Result<TranslateFunc> tryInitWithLocale(std::string_view locale);

// Reads resourcePath()/<locale>.all.json through Asset and adds it to the
// process catalogue.
error loadFromAsset(std::string_view locale);

// "plugin", "i18n" and "resources" joined with the system's path separator.
std::string resourcePath();

// The supported locale name that a detected locale stands for, or empty.
std::string supportedLocale(std::string_view locale);

// The first "-" replaced by "_", then lower case.
std::string normailizeLocale(std::string_view locale);

// The first supported locale of a two-letter language, or empty.
std::string defaultLocaleForLang(std::string_view language);

}  // namespace wi::plugin::i18n
