/*
 * Rewrites text one decoded rune at a time, copying ordinary runes and spelling out hidden
 * controls and invalid bytes in hex. The CR LF variant cuts the text at each line end, escapes the
 * pieces and puts the pairs back between them.
 */
#include "platform/text/utf8/visible_controls.h"

#include "platform/text/utf8/utf8.h"

namespace wi::platform::text::utf8 {
namespace {

void AppendHex(std::string& out, std::string_view prefix, unsigned value) {
  static constexpr char kHex[] = "0123456789abcdef";
  out += prefix;
  out += kHex[(value >> 4) & 15];
  out += kHex[value & 15];
}

}  // namespace

std::string VisibleControls(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  while (!text.empty()) {
    const Rune rune = DecodeRune(text);
    const auto first = static_cast<unsigned char>(text.front());
    // Tested first, because an invalid byte decodes as U+FFFD, which is no hidden control and
    // would be copied raw.
    if (!rune.valid) {
      AppendHex(out, "\\x", first);
    } else if (!IsHiddenControl(rune.value)) {
      out.append(text.substr(0, rune.size));
    } else if (rune.value <= 0x7f) {
      AppendHex(out, "\\x", static_cast<unsigned>(rune.value));
    } else if (rune.value <= 0x9f) {
      AppendHex(out, "\\u00", static_cast<unsigned>(rune.value));
    } else {
      AppendHex(out, "\\u", static_cast<unsigned>(rune.value >> 8));
      AppendHex(out, "", static_cast<unsigned>(rune.value & 0xff));
    }
    text.remove_prefix(rune.size);
  }
  return out;
}

std::string VisibleControlsKeepingCRLF(std::string_view text) {
  std::string shown;
  shown.reserve(text.size());
  for (;;) {
    const auto line_end = text.find("\r\n");
    shown += VisibleControls(text.substr(0, line_end));
    if (line_end == std::string_view::npos) return shown;
    shown += "\r\n";
    text.remove_prefix(line_end + 2);
  }
}

}  // namespace wi::platform::text::utf8
