#pragma once
// ANSI colour sequences turned into console text attributes, for consoles that
// do not interpret the sequences themselves (Windows consoles without
// virtual-terminal processing). The console is reached through ConsoleScreen,
// so the translation is the same code on every system and is tested anywhere.

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/errors/error.h"

namespace wi::platform::term {

// Console text attributes as Windows keeps them: the foreground's blue, green,
// red and intensity in bits 0 to 3, the background's likewise in bits 4 to 7,
// reverse video and underline in bits 14 and 15.
namespace attributes {
inline constexpr std::uint16_t kBlue = 0x1;
inline constexpr std::uint16_t kGreen = 0x2;
inline constexpr std::uint16_t kRed = 0x4;
inline constexpr std::uint16_t kIntensity = 0x8;
inline constexpr int kBackgroundShift = 4;
inline constexpr std::uint16_t kForeground = 0x000f;
inline constexpr std::uint16_t kBackground = 0x00f0;
inline constexpr std::uint16_t kReverse = 0x4000;
inline constexpr std::uint16_t kUnderline = 0x8000;
}  // namespace attributes

// Where the translated output goes.
class ConsoleScreen {
 public:
  virtual ~ConsoleScreen() = default;
  // Shows text (UTF-8, no escape sequences) with the current attributes.
  virtual error WriteText(std::string_view text) = 0;
  // Makes the attributes current for the text that follows.
  virtual error SetAttributes(std::uint16_t attributes) = 0;
};

class SgrTranslator {
 public:
  // original: the console's attributes when the writer was made; the reset
  // ("ESC [ 0 m", "ESC [ m") and the default colours (39, 49) go back to them.
  explicit SgrTranslator(std::uint16_t original) : original_(original), current_(original) {}

  // Passes text through and turns each SGR sequence ("ESC [ 31;1 m") into a
  // change of attributes; other escape and control sequences are dropped, so
  // none shows as garbage. A sequence cut by the end of bytes is completed by
  // the bytes of the next call.
  error Write(std::string_view bytes, ConsoleScreen& screen);

  std::uint16_t Attributes() const { return current_; }

 private:
  void Apply(std::string_view parameters);

  std::uint16_t original_;
  std::uint16_t current_;
  std::string pending_;  // the start of an escape sequence not yet complete
};

}  // namespace wi::platform::term
