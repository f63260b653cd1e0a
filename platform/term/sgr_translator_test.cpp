/*
 * Runs the translator against a fake screen that logs shown text and attribute changes in one
 * list, so comparing lists checks their order as well as their content. A table covers single
 * inputs from a grey-on-black start. Further tests cover a coloured start, a sequence cut at each
 * possible position, one that never ends, and a screen that fails. Each run gets a fresh
 * translator and screen, because both keep state between writes.
 */
#include "platform/term/sgr_translator.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace wi::platform::term {
namespace {

namespace attr = attributes;

// A console that records what it is asked to do: "text" for shown text,
// "@0x0c" for a change of attributes.
class FakeScreen final : public ConsoleScreen {
 public:
  error WriteText(std::string_view text) override {
    if (fail_writes) return errors::New("write: broken console");
    // Stores a copy, since the view may point into a buffer that lives only as long as the
    // translator's Write.
    log.emplace_back(text);
    return nullptr;
  }
  error SetAttributes(std::uint16_t attributes) override {
    // Just large enough for the longest entry: "@0x8007" is seven characters plus the terminator.
    char hex[8];
    std::snprintf(hex, sizeof hex, "@0x%02x", static_cast<unsigned>(attributes));
    log.emplace_back(hex);
    current = attributes;
    return nullptr;
  }

  std::vector<std::string> log;
  std::uint16_t current = 0;
  bool fail_writes = false;
};

// Light grey on black, the usual console default.
constexpr std::uint16_t kGrey = attr::kRed | attr::kGreen | attr::kBlue;

TEST(SgrTranslator, TheColoursTheProgramWritesBecomeAttributes) {
  struct Case {
    const char* name;
    std::string bytes;
    std::vector<std::string> want;
  };
  // Each sequence logs at most one change, however many numbers it holds: "91;102" gives 0x0c for
  // the foreground and 0xa0 for the background, logged once as 0xac. Two sequences log separately:
  // "32;41" gives 0x42, then 39 puts grey back for 0x47. In "38;5;200;4" the palette part is
  // passed over and the 4 still adds underline, 0x8000 to 0x07.
  const std::vector<Case> cases = {
      {"plain text passes through", "hello\n", {"hello\n"}},
      {"bold is the bright foreground", "\x1b[1mH\x1b[0m", {"@0x0f", "H", "@0x07"}},
      {"yellow bold (commands)", "\x1b[33;1mwi\x1b[0m.", {"@0x0e", "wi", "@0x07", "."}},
      {"red bold (failures)", "\x1b[31;1mFAILED\x1b[0m", {"@0x0c", "FAILED", "@0x07"}},
      {"green bold (success)", "\x1b[32;1mOK\x1b[0m", {"@0x0a", "OK", "@0x07"}},
      {"cyan bold (names)", "\x1b[36;1mvm-1\x1b[0m", {"@0x0b", "vm-1", "@0x07"}},
      {"magenta bold (warnings)", "\x1b[35;1mW\x1b[0m", {"@0x0d", "W", "@0x07"}},
      {"the empty reset", "\x1b[31mx\x1b[m", {"@0x04", "x", "@0x07"}},
      {"blue background", "\x1b[44mx", {"@0x17", "x"}},
      {"bright foreground and background", "\x1b[91;102mx", {"@0xac", "x"}},
      {"default foreground keeps the background", "\x1b[32;41m\x1b[39mx", {"@0x42", "@0x47", "x"}},
      {"default background keeps the foreground", "\x1b[32;41m\x1b[49mx", {"@0x42", "@0x02", "x"}},
      {"normal intensity undoes bold", "\x1b[1;32m\x1b[22mx", {"@0x0a", "@0x02", "x"}},
      {"256-colour palette, first sixteen", "\x1b[38;5;9mx", {"@0x0c", "x"}},
      {"256-colour beyond sixteen is skipped", "\x1b[38;5;200;4mx", {"@0x8007", "x"}},
      {"true colour is skipped, what follows applies", "\x1b[38;2;1;2;3;31mx", {"@0x04", "x"}},
      {"other control sequences are dropped", "a\x1b[2Kb\x1b[10;20Hc", {"a", "b", "c"}},
      {"a two-byte escape is dropped",
       "a\x1b"
       "7b",
       {"a", "b"}},
      {"an unchanged colour sets nothing", "\x1b[0mx", {"x"}},
      {"parameters that are not numbers are ignored", "\x1b[3:1mx", {"x"}},
  };
  for (const auto& c : cases) {
    SgrTranslator translator(kGrey);
    FakeScreen screen;
    EXPECT_EQ(translator.Write(c.bytes, screen), nullptr) << c.name;
    EXPECT_EQ(screen.log, c.want) << c.name;
  }
}

// The start value is 0x16, so a reset to a fixed grey would show up as a difference. On the way,
// 31 gives 0x14, 1 gives 0x1c and 42 gives 0x2c.
TEST(SgrTranslator, TheResetRestoresTheAttributesTheConsoleHadAtTheStart) {
  // Yellow on blue when the writer was made.
  const std::uint16_t original = attr::kRed | attr::kGreen | (attr::kBlue << attr::kBackgroundShift);
  SgrTranslator translator(original);
  FakeScreen screen;
  ASSERT_EQ(translator.Write("\x1b[31;1;42mx\x1b[0my", screen), nullptr);
  EXPECT_EQ(screen.log, (std::vector<std::string>{"@0x2c", "x", "@0x16", "y"}));
  EXPECT_EQ(translator.Attributes(), original);
}

TEST(SgrTranslator, ASequenceSplitAcrossWritesIsCompletedByTheNext) {
  const std::string bytes = "ab\x1b[31;1mcd\x1b[0mef";
  // Both ends are included, so an empty first write and an empty second write are tried as well.
  for (std::size_t cut = 0; cut <= bytes.size(); ++cut) {
    SgrTranslator translator(kGrey);
    FakeScreen screen;
    ASSERT_EQ(translator.Write(bytes.substr(0, cut), screen), nullptr);
    ASSERT_EQ(translator.Write(bytes.substr(cut), screen), nullptr);
    std::string shown;
    std::vector<std::string> changes;
    // A cut inside text splits it into two log entries, so the raw log depends on the cut. Joining
    // the text and noting how much was shown before each change gives a result that must be the
    // same for every cut.
    for (const auto& entry : screen.log) {
      if (entry.starts_with("@")) {
        changes.push_back(entry + " after " + shown);
      } else {
        shown += entry;
      }
    }
    EXPECT_EQ(shown, "abcdef") << "cut at " << cut;
    EXPECT_EQ(changes, (std::vector<std::string>{"@0x0c after ab", "@0x07 after abcd"})) << "cut at " << cut;
  }
}

// The unfinished sequence is 102 bytes, over the limit of 64. Had it been held, the "y" would have
// been taken as its final byte and not shown.
TEST(SgrTranslator, AnEndlessSequenceIsDroppedRatherThanHeld) {
  SgrTranslator translator(kGrey);
  FakeScreen screen;
  ASSERT_EQ(translator.Write("x\x1b[" + std::string(100, '1'), screen), nullptr);
  ASSERT_EQ(translator.Write("y", screen), nullptr);
  EXPECT_EQ(screen.log, (std::vector<std::string>{"x", "y"}));
}

TEST(SgrTranslator, AFailedWriteIsTheResult) {
  SgrTranslator translator(kGrey);
  FakeScreen screen;
  screen.fail_writes = true;
  // The change to bold succeeds on this screen; it is the "x" after it that fails, and its error
  // must come back unchanged.
  const error err = translator.Write("\x1b[1mx", screen);
  ASSERT_NE(err, nullptr);
  EXPECT_EQ(err->Error(), "write: broken console");
}

}  // namespace
}  // namespace wi::platform::term
