#include "sdk/i18n/i18n.h"

#include <utility>

#include "platform/i18n/placeholder_fill.h"

namespace wi::sdk::i18n {
namespace {

// English without a loaded file: the id is its own English text.
std::string EnglishIdentity(std::string_view id, const Values& values) {
  auto filled = wi::platform::i18n::FillPlaceholders(id, values);
  if (!filled) return filled.error()->Error();
  if (filled->empty()) return std::string(id);
  return *filled;
}

TranslateFunc& CurrentTranslate() {
  static TranslateFunc current = EnglishIdentity;
  return current;
}

}  // namespace

std::string SDKTranslate(std::string_view id, const Values& values) { return CurrentTranslate()(id, values); }

void SetSDKTranslate(TranslateFunc translate) {
  if (translate) CurrentTranslate() = std::move(translate);
}

}  // namespace wi::sdk::i18n
