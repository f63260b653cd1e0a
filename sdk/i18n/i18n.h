#pragma once
// The SDK's own translations: the process-wide SDKTranslate, English from
// start-up (InitSDKI18n) and switched once per command run to the host
// configuration's locale with Tfunc.

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/errors/error.h"
#include "platform/i18n/values.h"

namespace wi::sdk::i18n {

using wi::platform::i18n::TranslateFunc;
using wi::platform::i18n::Values;

// The SDK's translation function: the text of id in the SDK's current locale
// with its {{.Name}} placeholders filled from values (inserted literally). An id
// without a translation, or whose filled text is empty, comes back as the id.
std::string SDKTranslate(std::string_view id, const Values& values = {});

// Replaces the function behind SDKTranslate (start-up thread only).
void SetSDKTranslate(TranslateFunc translate);

// Start-up: loads the English file into the process catalogue and makes
// SDKTranslate English. Call once, first of all translation set-up.
void InitSDKI18n();

// The SDK's translation function for the first of locales that matches one of
// its files (that file is loaded first); English when none matches.
TranslateFunc Tfunc(const std::vector<std::string>& locales);

// Supported locale key (normalizeLocale of the file's locale) -> store path.
std::map<std::string, std::string> supportedLocales();

// "_" -> "-", then lower case: zh_Hans -> zh-hans.
std::string normalizeLocale(std::string_view locale);

// Reads the file with Asset and adds it to the process catalogue; a failure
// stops the process with status 2 ("Could not load asset '%s': %s" or
// "Could not load translations '%s': %s").
void loadAsset(std::string_view path);

// loadAsset without stopping: the error text that loadAsset would print.
error tryLoadAsset(std::string_view path);

}  // namespace wi::sdk::i18n
