#include "platform/text/utf8/white_space.h"

#include "platform/text/utf8/utf8.h"

namespace wi::platform::text::utf8 {
namespace {

// The size of the white-space rune at the start of text, or 0.
std::size_t WhiteSpaceAtStart(std::string_view text) {
  const Rune r = DecodeRune(text);
  return r.valid && IsWhiteSpace(r.value) ? r.size : 0;
}

// The size of the white-space rune at the end of text, or 0. A rune has at
// most four bytes; the shortest suffix that decodes whole is the last rune.
std::size_t WhiteSpaceAtEnd(std::string_view text) {
  for (std::size_t size = 1; size <= 4 && size <= text.size(); ++size) {
    const Rune r = DecodeRune(text.substr(text.size() - size));
    if (r.valid && r.size == size) return IsWhiteSpace(r.value) ? size : 0;
  }
  return 0;
}

}  // namespace

bool IsWhiteSpace(char32_t rune) {
  switch (rune) {
    case U'\t':
    case U'\n':
    case U'\v':
    case U'\f':
    case U'\r':
    case U' ':
    case 0x85:
    case 0xA0:
    case 0x1680:
    case 0x2028:
    case 0x2029:
    case 0x202F:
    case 0x205F:
    case 0x3000: return true;
    default: return rune >= 0x2000 && rune <= 0x200A;
  }
}

std::string_view TrimWhiteSpace(std::string_view text) {
  while (!text.empty()) {
    const std::size_t size = WhiteSpaceAtStart(text);
    if (size == 0) break;
    text.remove_prefix(size);
  }
  while (!text.empty()) {
    const std::size_t size = WhiteSpaceAtEnd(text);
    if (size == 0) break;
    text.remove_suffix(size);
  }
  return text;
}

std::vector<std::string> SplitAtWhiteSpace(std::string_view text) {
  std::vector<std::string> words;
  std::string word;
  while (!text.empty()) {
    const Rune r = DecodeRune(text);
    if (r.valid && IsWhiteSpace(r.value)) {
      if (!word.empty()) words.push_back(std::move(word));
      word.clear();
    } else {
      word.append(text.substr(0, r.size));
    }
    text.remove_prefix(r.size);
  }
  if (!word.empty()) words.push_back(std::move(word));
  return words;
}

}  // namespace wi::platform::text::utf8
