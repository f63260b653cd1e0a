/*
 * Cuts the input at its escape bytes: text goes to the screen as it is met, and a complete
 * sequence ending in 'm' is applied to current_ number by number. The screen hears of attributes
 * only when a whole sequence has changed them. An unfinished sequence waits in pending_ and is put
 * in front of the next input, so one translator must see a stream's writes in order. Colour
 * changes replace one group of four bits and leave the rest, and original_ is the fixed value that
 * resets read from.
 */
#include "platform/term/sgr_translator.h"

#include <charconv>
#include <vector>

namespace wi::platform::term {
namespace {

namespace attr = attributes;

constexpr char kEscape = '\x1b';
// An unfinished sequence longer than this is no sequence a program writes: it is dropped.
constexpr std::size_t kLongestSequence = 64;

// ANSI colour numbers count red as 1, green as 2, blue as 4; Windows the other way round.
std::uint16_t ColourBits(int ansi) {
  // ANSI 3 (red and green) becomes 0x6, and ANSI 6 (green and blue) becomes 0x3.
  return static_cast<std::uint16_t>(((ansi & 1) != 0 ? attr::kRed : 0) | ((ansi & 2) != 0 ? attr::kGreen : 0) |
                                    ((ansi & 4) != 0 ? attr::kBlue : 0));
}

std::uint16_t WithForeground(std::uint16_t current, std::uint16_t colour, bool bright) {
  // A plain colour keeps the intensity already set, so "1;32" and "32;1" both turn 0x07 into 0x0a.
  const std::uint16_t intensity = bright ? attr::kIntensity : (current & attr::kIntensity);
  return static_cast<std::uint16_t>((current & ~attr::kForeground) | colour | intensity);
}

std::uint16_t WithBackground(std::uint16_t current, std::uint16_t colour, bool bright) {
  const std::uint16_t shifted = static_cast<std::uint16_t>(colour << attr::kBackgroundShift);
  const std::uint16_t intensity = static_cast<std::uint16_t>(attr::kIntensity << attr::kBackgroundShift);
  // Unlike the foreground, a plain background colour clears the old intensity. Code 102 turns 0x07
  // into 0xa7, and a following 42 gives 0x27.
  return static_cast<std::uint16_t>((current & ~attr::kBackground) | shifted | (bright ? intensity : 0));
}

// The numbers of "31;1", an empty one counting as 0; nothing when a part is not a number.
bool Numbers(std::string_view text, std::vector<int>& numbers) {
  for (;;) {
    const std::size_t end = text.find(';');
    const std::string_view part = text.substr(0, end);
    // Stays 0 for an empty part, so empty text yields a single 0 and "ESC [ m" acts as a reset.
    int value = 0;
    if (!part.empty()) {
      const auto [ptr, ec] = std::from_chars(part.data(), part.data() + part.size(), value);
      // Rejects values too large for int and parts with trailing characters, such as "3:1".
      if (ec != std::errc() || ptr != part.data() + part.size()) return false;
    }
    numbers.push_back(value);
    if (end == std::string_view::npos) return true;
    text.remove_prefix(end + 1);
  }
}

// Where the escape sequence starting at bytes[0] ends (one past its last byte),
// 0 when bytes holds only its beginning.
std::size_t SequenceEnd(std::string_view bytes) {
  if (bytes.size() < 2) return 0;
  if (bytes[1] != '[') return 2;  // a two-byte escape
  for (std::size_t i = 2; i < bytes.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(bytes[i]);
    if (c >= 0x40 && c <= 0x7e) return i + 1;  // the final byte
    // The byte at i is left out so that it is read afresh: in "ESC [ 3 ESC" the result is 3, and
    // the second escape starts its own sequence.
    if (c < 0x20 || c > 0x3f) return i;        // not a control sequence after all: dropped up to here
  }
  return 0;
}

}  // namespace

void SgrTranslator::Apply(std::string_view parameters) {
  std::vector<int> codes;
  // One bad part discards the whole sequence, even the numbers before it.
  if (!Numbers(parameters, codes)) return;
  for (std::size_t i = 0; i < codes.size(); ++i) {
    const int code = codes[i];
    if (code == 0) {
      current_ = original_;
    } else if (code == 1) {
      current_ |= attr::kIntensity;
    } else if (code == 22) {
      // Goes back to the console's own intensity, which may have been on from the start.
      current_ = static_cast<std::uint16_t>((current_ & ~attr::kIntensity) | (original_ & attr::kIntensity));
    } else if (code == 4) {
      current_ |= attr::kUnderline;
    } else if (code == 24) {
      current_ &= static_cast<std::uint16_t>(~attr::kUnderline);
    } else if (code == 7) {
      current_ |= attr::kReverse;
    } else if (code == 27) {
      current_ &= static_cast<std::uint16_t>(~attr::kReverse);
    } else if (code >= 30 && code <= 37) {
      current_ = WithForeground(current_, ColourBits(code - 30), false);
    } else if (code >= 90 && code <= 97) {
      current_ = WithForeground(current_, ColourBits(code - 90), true);
    } else if (code == 39) {
      // kForeground includes the intensity bit, so that returns to the original along with the
      // colour.
      current_ = static_cast<std::uint16_t>((current_ & ~attr::kForeground) | (original_ & attr::kForeground));
    } else if (code >= 40 && code <= 47) {
      current_ = WithBackground(current_, ColourBits(code - 40), false);
    } else if (code >= 100 && code <= 107) {
      current_ = WithBackground(current_, ColourBits(code - 100), true);
    } else if (code == 49) {
      current_ = static_cast<std::uint16_t>((current_ & ~attr::kBackground) | (original_ & attr::kBackground));
    } else if (code == 38 || code == 48) {
      // 256-colour ("38;5;n") and true-colour ("38;2;r;g;b") forms: the first
      // sixteen palette entries map onto the console's colours, the rest is skipped.
      const bool foreground = code == 38;
      // From 0x07, "38;5;9" takes colour 9 % 8 = 1, red, and is bright because 9 >= 8, giving
      // 0x0c.
      if (i + 2 < codes.size() && codes[i + 1] == 5) {
        const int index = codes[i + 2];
        if (index >= 0 && index < 16) {
          const std::uint16_t colour = ColourBits(index % 8);
          current_ =
              foreground ? WithForeground(current_, colour, index >= 8) : WithBackground(current_, colour, index >= 8);
        }
        // Done for skipped entries too; otherwise the palette number would be read as a code of
        // its own, 31 as red for instance.
        i += 2;
      } else if (i + 1 < codes.size() && codes[i + 1] == 2) {
        // Steps over the 2 and three components, and the loop's own increment moves past them.
        // Running beyond the end just ends the loop.
        i += 4;
      } else {
        // The length of any other form is unknown, so the remaining numbers cannot be told apart
        // from its arguments and are given up.
        i = codes.size();
      }
    }
  }
}

error SgrTranslator::Write(std::string_view input, ConsoleScreen& screen) {
  std::string joined;
  std::string_view bytes = input;
  if (!pending_.empty()) {
    // joined is declared outside this block because bytes points into it for the rest of the call.
    joined = std::move(pending_) + std::string(input);
    pending_.clear();
    bytes = joined;
  }
  while (!bytes.empty()) {
    const std::size_t escape = bytes.find(kEscape);
    // Also true when no escape is left: find then returns npos and substr takes the whole
    // remainder.
    if (escape != 0) {
      const std::string_view text = bytes.substr(0, escape);
      if (error err = screen.WriteText(text)) return err;
      if (escape == std::string_view::npos) break;
      bytes.remove_prefix(escape);
    }
    const std::size_t end = SequenceEnd(bytes);
    if (end == 0) {
      if (bytes.size() <= kLongestSequence) pending_ = std::string(bytes);
      break;
    }
    const std::string_view sequence = bytes.substr(0, end);
    // Three bytes is the shortest form, "ESC [ m", and leaves empty parameters for Apply.
    if (sequence.size() >= 3 && sequence[1] == '[' && sequence.back() == 'm') {
      const std::uint16_t before = current_;
      Apply(sequence.substr(2, sequence.size() - 3));
      if (current_ != before) {
        if (error err = screen.SetAttributes(current_)) return err;
      }
    }
    bytes.remove_prefix(end);
  }
  return nullptr;
}

}  // namespace wi::platform::term
