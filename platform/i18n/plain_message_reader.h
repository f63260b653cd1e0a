#pragma once
// The reader of message files written the usual way, shared by the program
// and by the build-time tool that prepares the embedded files
// (platform/i18n/embed): both must read a file into the same messages.
// It needs nothing beyond the standard library and the UTF-8 check.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/i18n/message.h"
#include "platform/text/utf8/utf8.h"

namespace wi::platform::i18n {

// Reads a message file written the usual way (an array of objects whose
// members are the strings "id" and "translation", each at most once, no \u
// escapes, valid UTF-8) straight into messages, without building a JSON value
// first: every command reads its locale's file at start-up. Anything else
// gives nothing, and the file goes through the JSON reader instead, which
// then decides; so both paths give the same result.
class PlainMessageFileReader {
  // The bytes that end a run copied as it stands: the quotation mark, the
  // backslash and the control characters.
  static constexpr auto kEndsPlainRun = [] {
    std::array<bool, 256> ends{};
    for (int c = 0; c < 0x20; ++c) ends[c] = true;
    ends['"'] = true;
    ends['\\'] = true;
    return ends;
  }();

 public:
  explicit PlainMessageFileReader(std::string_view bytes) : text_(bytes) {}

  std::optional<std::vector<Message>> Read() {
    std::vector<Message> messages;
    SkipBlanks();
    if (!Take('[')) return std::nullopt;
    SkipBlanks();
    if (!Take(']')) {
      for (;;) {
        if (!ReadEntry(messages)) return std::nullopt;
        SkipBlanks();
        if (Take(']')) break;
        if (!Take(',')) return std::nullopt;
        SkipBlanks();
      }
    }
    SkipBlanks();
    if (at_ != text_.size()) return std::nullopt;
    return messages;
  }

 private:
  bool ReadEntry(std::vector<Message>& messages) {
    if (!Take('{')) return false;
    Message message;
    bool has_id = false;
    bool has_translation = false;
    SkipBlanks();
    if (Take('}')) return false;  // no id: the JSON reader's error
    for (;;) {
      std::string key;
      if (!ReadString(key)) return false;
      SkipBlanks();
      if (!Take(':')) return false;
      SkipBlanks();
      if (key == "id" && !has_id) {
        if (!ReadString(message.id)) return false;
        has_id = true;
      } else if (key == "translation" && !has_translation) {
        if (!ReadString(message.translation)) return false;
        has_translation = true;
      } else {
        return false;
      }
      SkipBlanks();
      if (Take('}')) break;
      if (!Take(',')) return false;
      SkipBlanks();
    }
    if (!has_id) return false;
    messages.push_back(std::move(message));
    return true;
  }

  bool ReadString(std::string& out) {
    if (!Take('"')) return false;
    unsigned char high_bits = 0;
    for (;;) {
      const std::size_t start = at_;
      while (at_ < text_.size() && !kEndsPlainRun[static_cast<unsigned char>(text_[at_])]) {
        high_bits |= static_cast<unsigned char>(text_[at_]);
        ++at_;
      }
      out.append(text_.substr(start, at_ - start));
      if (at_ >= text_.size()) return false;
      const char c = text_[at_++];
      if (c == '"') break;
      if (c != '\\' || at_ >= text_.size()) return false;  // a control character
      switch (text_[at_++]) {
        case '"': out += '"'; break;
        case '\\': out += '\\'; break;
        case '/': out += '/'; break;
        case 'b': out += '\b'; break;
        case 'f': out += '\f'; break;
        case 'n': out += '\n'; break;
        case 'r': out += '\r'; break;
        case 't': out += '\t'; break;
        default: return false;  // \u and anything unknown
      }
    }
    return (high_bits & 0x80) == 0 || text::utf8::Valid(out);
  }

  bool Take(char c) {
    if (at_ >= text_.size() || text_[at_] != c) return false;
    ++at_;
    return true;
  }

  void SkipBlanks() {
    while (at_ < text_.size() &&
           (text_[at_] == ' ' || text_[at_] == '\n' || text_[at_] == '\r' || text_[at_] == '\t')) {
      ++at_;
    }
  }

  std::string_view text_;
  std::size_t at_ = 0;
};

}  // namespace wi::platform::i18n
