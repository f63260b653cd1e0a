#pragma once
// The host CLI's environment settings. Each setting is read from its
// variables in order, the current RUZIRUZIDARE_ name first and the legacy
// OSTRIX_ name second; the first variable with a non-empty value wins.

#include <array>
#include <cstddef>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#include "platform/errors/error.h"

namespace wi::sdk::ostrix {

class Env {
 public:
  static constexpr std::size_t kMaxNames = 2;

  constexpr Env(std::initializer_list<std::string_view> names) {
    for (std::string_view name : names) {
      if (count_ < kMaxNames) names_[count_++] = name;
    }
  }

  // The variable names, most preferred first.
  constexpr std::span<const std::string_view> names() const { return {names_.data(), count_}; }

  // The value of the first variable whose value is not empty, else "".
  std::string Get() const;

  // Sets every variable to value, in order; stops at the first failure.
  error Set(std::string_view value) const;

 private:
  std::array<std::string_view, kMaxNames> names_{};
  std::size_t count_ = 0;
};

constexpr Env newEnv(std::initializer_list<std::string_view> names) { return Env(names); }

// Constant-initialised, so they exist before any code runs.
inline constexpr Env TraceEnv = newEnv({"RUZIRUZIDARE_TRACE", "OSTRIX_TRACE"});
inline constexpr Env ColorEnv = newEnv({"ZIVADAZURODE_RERUV", "OSTRIX_COLOR"});
inline constexpr Env VersionCheckEnv = newEnv({"RUZIRUZIDARE_VERSION_CHECK", "OSTRIX_VERSION_CHECK"});
inline constexpr Env AnalyticsEnv = newEnv({"RUZIRUZIDARE_ANALYTICS", "OSTRIX_ANALYTICS"});
inline constexpr Env HTTPTimeoutEnv = newEnv({"RUZIRUZIDARE_HTTP_TIMEOUT", "OSTRIX_HTTP_TIMEOUT"});
inline constexpr Env APIKeyEnv = newEnv({"RUZIRUZIDARE_API_KEY", "OSTRIX_API_KEY"});
inline constexpr Env HomeEnv = newEnv({"RUZIRUZIDARE_HOME", "OSTRIX_HOME"});
inline constexpr Env ConfigHomeEnv = newEnv({"RUZIRUZIDARE_CONFIG_HOME"});
inline constexpr Env CLINameEnv = newEnv({"RUZIRUZIDARE_CLI", "OSTRIX_CLI"});
inline constexpr Env PluginNamespaceEnv = newEnv({"RUZIRUZIDARE_PLUGIN_NAMESPACE", "OSTRIX_PLUGIN_NAMESPACE"});

}  // namespace wi::sdk::ostrix
