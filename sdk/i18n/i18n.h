#pragma once
// The SDK's own translations: the process-wide SDKTranslate, switched once per
// command run to the host configuration's locale with Tfunc.

#include <string>
#include <string_view>
#include <vector>

#include "platform/i18n/values.h"

namespace wi::sdk::i18n {

using wi::platform::i18n::TranslateFunc;
using wi::platform::i18n::Values;

// The SDK's translation function: the text of id in the SDK's current locale
// with its {{.Name}} placeholders filled from values. English until
// SetSDKTranslate replaces it.
std::string SDKTranslate(std::string_view id, const Values& values = {});

// Replaces the function behind SDKTranslate (start-up thread only).
void SetSDKTranslate(TranslateFunc translate);

}  // namespace wi::sdk::i18n
