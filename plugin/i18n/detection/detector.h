#pragma once
// Asking the operating system for the user's locale and language.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace wi::plugin::i18n::detection {

class Detector {
 public:
  virtual ~Detector() = default;
  // The user's locale as language "-" territory ("de-DE"), or empty.
  virtual std::string DetectLocale() const = 0;
  // The language part of the locale ("de"), or empty.
  virtual std::string DetectLanguage() const = 0;
};

// An environment variable's value, or nothing when it is not set.
using EnvLookup = std::function<std::optional<std::string>(std::string_view name)>;

// The locale from the first non-empty of LC_ALL, LC_MESSAGES and LANG: the
// codeset (".UTF-8") and modifier ("@euro") dropped and "_" written "-";
// empty for the portable "C" and "POSIX" locales.
std::string LocaleFromPosixEnvironment(const EnvLookup& lookup);

// A Windows user locale name ("de-DE", "zh-Hant-TW") in the detector's form;
// empty for an empty name or the invariant locale.
std::string LocaleFromWindowsLocaleName(std::string_view name);

// The text of locale before its first ".", "-" or "_".
std::string LanguageOfLocale(std::string_view locale);

// A detector over POSIX environment variables.
class PosixDetector final : public Detector {
 public:
  explicit PosixDetector(EnvLookup lookup);
  std::string DetectLocale() const override;
  std::string DetectLanguage() const override;

 private:
  EnvLookup lookup_;
};

// A detector over the Windows user locale name that locale_name gives.
class WindowsDetector final : public Detector {
 public:
  explicit WindowsDetector(std::function<std::string()> locale_name);
  std::string DetectLocale() const override;
  std::string DetectLanguage() const override;

 private:
  std::function<std::string()> locale_name_;
};

// The detector of the running system: on Windows the user's locale name, on
// POSIX the process environment.
const Detector& OperatingSystemDetector();

}  // namespace wi::plugin::i18n::detection
