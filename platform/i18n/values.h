#pragma once
// The named values a message's placeholders are filled from.

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace wi::platform::i18n {

using Values = std::map<std::string, std::string, std::less<>>;

// A translation function: a message id and its values in, the text out.
using TranslateFunc = std::function<std::string(std::string_view id, const Values& values)>;

}  // namespace wi::platform::i18n
