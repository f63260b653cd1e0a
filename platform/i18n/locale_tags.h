#pragma once
// Locale texts as language tags: "fr_FR.UTF-8" -> fr-fr; matching tags from
// the least to the most specific; the locale tag of a message file's name.

#include <string>
#include <string_view>
#include <vector>

#include "platform/errors/error.h"

namespace wi::platform::i18n {

// Lower case, with every "_" replaced by "-".
std::string NormalizeTag(std::string_view text);

// Whether the catalogue knows plural rules for the language of tag (the part
// before its first "-"); only such tags are kept by ParseLocaleTags.
bool KnowsPluralRules(std::string_view tag);

// Splits text at ",", ";" and ".", trims each piece of blanks, normalizes it
// and keeps it when its language has plural rules; repeated tags are dropped.
std::vector<std::string> ParseLocaleTags(std::string_view text);

// The prefixes of tag that end before a "-", then tag itself, shortest first:
// zh-hans-cn -> zh, zh-hans, zh-hans-cn.
std::vector<std::string> MatchingTags(std::string_view tag);

// The locale tag of a message file: the first tag of its base name
// ("i18n/resources/zh_Hans.all.json" -> zh-hans). Fails when the name names
// no language.
Result<std::string> LocaleTagOfFileName(std::string_view path);

}  // namespace wi::platform::i18n
