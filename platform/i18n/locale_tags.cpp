/*
 * Turns locale texts and message file names into normalized language tags. ParseLocaleTags cuts a
 * text into pieces, passes each through NormalizeTag and keeps those KnowsPluralRules accepts, in
 * order of first appearance. LocaleTagOfFileName applies it to a base name and takes the first
 * tag, and MatchingTags expands one tag into its prefixes. Normalizing has to come before the
 * language check, because the table is lower case and the language is cut at "-".
 */
#include "platform/i18n/locale_tags.h"

#include <algorithm>
#include <array>

#include "platform/text/ascii/ascii.h"

namespace wi::platform::i18n {
namespace {

// Languages with plural rules in the Unicode CLDR, sorted.
constexpr std::array<std::string_view, 223> kPluralLanguages = {
    "af",  "ak",  "am",  "an",  "ar",  "ars", "as",  "asa", "ast", "az",  "bal", "be",  "bem", "bez", "bg",  "bho",
    "blo", "bm",  "bn",  "bo",  "br",  "brx", "bs",  "ca",  "ce",  "ceb", "cgg", "chr", "ckb", "cs",  "csw", "cy",
    "da",  "de",  "doi", "dsb", "dv",  "dz",  "ee",  "el",  "en",  "eo",  "es",  "et",  "eu",  "fa",  "ff",  "fi",
    "fil", "fo",  "fr",  "fur", "fy",  "ga",  "gd",  "gl",  "gsw", "gu",  "guw", "gv",  "ha",  "haw", "he",  "hi",
    "hnj", "hr",  "hsb", "hu",  "hy",  "ia",  "id",  "ig",  "ii",  "in",  "io",  "is",  "it",  "iu",  "iw",  "ja",
    "jbo", "jgo", "ji",  "jmc", "jv",  "jw",  "ka",  "kab", "kaj", "kcg", "kde", "kea", "kk",  "kkj", "kl",  "km",
    "kn",  "ko",  "kok", "ks",  "ksb", "ksh", "ku",  "kw",  "ky",  "lag", "lb",  "lg",  "lij", "lkt", "lld", "ln",
    "lo",  "lt",  "lv",  "mas", "mg",  "mgo", "mk",  "ml",  "mn",  "mo",  "mr",  "ms",  "mt",  "my",  "nah", "naq",
    "nb",  "nd",  "ne",  "nl",  "nn",  "nnh", "no",  "nqo", "nr",  "nso", "ny",  "nyn", "om",  "or",  "os",  "osa",
    "pa",  "pap", "pcm", "pl",  "prg", "ps",  "pt",  "rm",  "ro",  "rof", "ru",  "rwk", "sah", "saq", "sat", "sc",
    "scn", "sd",  "sdh", "se",  "seh", "ses", "sg",  "sgs", "sh",  "shi", "si",  "sk",  "sl",  "sma", "smi", "smj",
    "smn", "sms", "sn",  "so",  "sq",  "sr",  "ss",  "ssy", "st",  "su",  "sv",  "sw",  "syr", "ta",  "te",  "teo",
    "th",  "ti",  "tig", "tk",  "tl",  "tn",  "to",  "tpi", "tr",  "ts",  "tzm", "ug",  "uk",  "und", "ur",  "uz",
    "ve",  "vec", "vi",  "vo",  "vun", "wa",  "wae", "wo",  "xh",  "xog", "yi",  "yo",  "yue", "zh",  "zu",
};

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

std::string_view Trim(std::string_view s) {
  while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
  return s;
}

}  // namespace

// Works one character for one, so the length never changes; blanks and other characters stay, and
// trimming is left to the caller.
std::string NormalizeTag(std::string_view text) {
  std::string out(text);
  for (char& c : out) {
    c = c == '_' ? '-' : text::ascii::ToLower(c);
  }
  return out;
}

bool KnowsPluralRules(std::string_view tag) {
  // Without a "-" find gives npos and the whole tag is the language. The tag must already be
  // normalized: "fr_FR" would be looked up as it stands and not found.
  std::string_view language = tag.substr(0, tag.find('-'));
  // binary_search needs sorted data; an entry added out of order stops the build here instead of
  // being missed at run time.
  static_assert(std::ranges::is_sorted(kPluralLanguages));
  return std::ranges::binary_search(kPluralLanguages, language);
}

std::vector<std::string> ParseLocaleTags(std::string_view text) {
  std::vector<std::string> tags;
  // A text without any separator is taken whole, blanks included, as one tag.
  if (text.find_first_of(",;.") == std::string_view::npos) {
    // Without trimming, " de_DE" has the language " de" and is dropped, while "de_DE " passes and
    // keeps its trailing blank.
    std::string tag = NormalizeTag(text);
    if (!tag.empty() && KnowsPluralRules(tag)) tags.push_back(std::move(tag));
    return tags;
  }
  size_t start = 0;
  // With <=, a text ending in a separator gives one last empty piece, which the checks below drop.
  // end is at most text.size(), so start then passes it and the loop stops.
  while (start <= text.size()) {
    size_t end = text.find_first_of(",;.", start);
    if (end == std::string_view::npos) end = text.size();
    std::string tag = NormalizeTag(Trim(text.substr(start, end - start)));
    // The linear search for repeats keeps the first occurrence, so the order of the text is
    // preserved.
    if (!tag.empty() && KnowsPluralRules(tag) && std::ranges::find(tags, tag) == tags.end()) {
      tags.push_back(std::move(tag));
    }
    start = end + 1;
  }
  return tags;
}

std::vector<std::string> MatchingTags(std::string_view tag) {
  std::vector<std::string> tags;
  for (size_t dash = tag.find('-'); dash != std::string_view::npos; dash = tag.find('-', dash + 1)) {
    // A tag starting with "-" would otherwise give an empty prefix.
    if (dash > 0) tags.emplace_back(tag.substr(0, dash));
  }
  tags.emplace_back(tag);
  return tags;
}

Result<std::string> LocaleTagOfFileName(std::string_view path) {
  size_t slash = path.find_last_of("/\\");
  // Directories are cut off first, so a folder named after a language cannot supply the tag.
  std::string_view base = slash == std::string_view::npos ? path : path.substr(slash + 1);
  std::vector<std::string> tags = ParseLocaleTags(base);
  if (tags.empty()) {
    return errors::Fail("no language found in \"" + std::string(base) + "\"");
  }
  // Pieces that are no known language are already gone: "zh_Hans.all.json" leaves only zh-hans, as
  // "all" and "json" are not in the table.
  return tags.front();
}

}  // namespace wi::platform::i18n
