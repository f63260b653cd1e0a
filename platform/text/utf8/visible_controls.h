#pragma once
// Control characters made visible, for text from elsewhere shown on a
// terminal: a service's text could otherwise move the cursor, retitle the
// window, rewrite what the user sees or show itself reversed.

#include <string>
#include <string_view>

namespace wi::platform::text::utf8 {

// The controls that reorder the text around them: the Arabic letter mark,
// the left-to-right and right-to-left marks, the embeddings, overrides and
// pop, and the isolates.
constexpr bool IsBidiControl(char32_t rune) {
  return rune == 0x061c || rune == 0x200e || rune == 0x200f || (rune >= 0x202a && rune <= 0x202e) ||
         (rune >= 0x2066 && rune <= 0x2069);
}

// Whether VisibleControls writes the character escaped: a C0 control but tab
// and line feed, DEL, a C1 control or a bidirectional control. All of them lie
// below U+10000.
constexpr bool IsHiddenControl(char32_t rune) {
  return (rune < 0x20 && rune != '\t' && rune != '\n') || (rune >= 0x7f && rune <= 0x9f) || IsBidiControl(rune);
}

// The text with every C0 control character but tab and line feed written as
// \xHH, every C1 control (U+0080 to U+009F) as \u00HH, every bidirectional
// control (U+061C, U+200E, U+200F, U+202A to U+202E, U+2066 to U+2069) as
// \uHHHH, and every byte that is no part of valid UTF-8 as \xHH. Other text is
// left as it is.
std::string VisibleControls(std::string_view text);

// VisibleControls of each line of an HTTP dump, keeping the CR LF that ends
// a line (it moves to the next line and hides nothing).
std::string VisibleControlsKeepingCRLF(std::string_view text);

}  // namespace wi::platform::text::utf8
