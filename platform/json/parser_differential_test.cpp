// The parser against the reader it replaced (nlohmann's parser with its
// mending passes, tests/differential): for every text both give the same
// value or the same failure text. One difference is allowed: a syntax error
// found after a number beyond the double range, in a place where no value may
// stand, is placed after the whole number; the reader before placed it after
// the number's first digit, as it had blanked the rest out to get past it.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "platform/json/reader.h"
#include "platform/json/writer.h"
#include "tests/differential/json_reference.h"

namespace wi::platform::json {
namespace {

// The text after "column N" of a syntax error, or the whole text.
std::string_view AfterPlace(std::string_view message) {
  // The colon is searched from the column onwards, so the result starts at the colon behind the
  // column number, and both line and column are left out of the comparison.
  const auto column = message.find(", column ");
  // A message without a place comes back unchanged. Disagreement relies on this to tell a placed
  // syntax error from any other failure.
  if (!message.starts_with("invalid JSON at line ") || column == std::string_view::npos) return message;
  const auto colon = message.find(':', column);
  return colon == std::string_view::npos ? message : message.substr(colon);
}

// A rough scan, not a parse: it tries each run of number characters, also inside strings, and so
// may say yes too often. It only opens the way for the one allowed difference, which has further
// conditions of its own.
bool HoldsNumberBeyondDoubleRange(std::string_view text) {
  for (std::size_t i = 0; i < text.size();) {
    if (text[i] != '-' && (text[i] < '0' || text[i] > '9')) {
      ++i;
      continue;
    }
    std::size_t end = i + 1;
    while (end < text.size() && ((text[end] >= '0' && text[end] <= '9') || text[end] == '.' || text[end] == 'e' ||
                                 text[end] == 'E' || text[end] == '+' || text[end] == '-')) {
      ++end;
    }
    // strtod needs a terminated string, which a slice of a string_view is not. It reads the
    // longest valid prefix, so "1e400.5" still gives infinity, while "1e-400" does not.
    const std::string literal(text.substr(i, end - i));
    const double d = std::strtod(literal.c_str(), nullptr);
    if (std::isinf(d)) return true;
    // Jumps over the whole run, so that the digits at the end of "1e400" are not tried again as a
    // number of their own.
    i = end;
  }
  return false;
}

// Empty when both readers agree on text in mode, else what differs.
std::string Disagreement(std::string_view text, ParseMode mode) {
  const auto ours = Parse(text, mode);
  const auto before = tests::json_reference::Parse(text, mode);
  // One side accepting what the other refuses is the gravest difference, so it is settled first;
  // after it, both have a value or both have an error.
  if (ours.has_value() != before.has_value()) {
    return ours ? "only the reference fails: " + before.error()->Error() : "only ours fails: " + ours.error()->Error();
  }
  if (ours) {
    if (*ours == *before) return "";
    // Marshal only serves the failure text here. The values have already been found unequal, and
    // "?" stands in for one that cannot be written out.
    return "values differ: " + Marshal(*ours).value_or("?") + " against " + Marshal(*before).value_or("?");
  }
  const std::string a = ours.error()->Error();
  const std::string b = before.error()->Error();
  if (a == b) return "";
  // Three things must hold for the allowed difference: the same text after the place, a message
  // that has a place at all, and a number beyond the double range in the input. Without the
  // second, a failure text with no place would be let through by the rule for places.
  if (AfterPlace(a) == AfterPlace(b) && AfterPlace(a) != a && HoldsNumberBeyondDoubleRange(text)) return "";
  return "failures differ: " + a + " | " + b;
}

// Each text runs in both modes, because what follows the first value, as in "[1] x", is where they
// can part ways.
void ExpectAgreement(std::string_view text) {
  for (ParseMode mode : {ParseMode::Whole, ParseMode::FirstValue}) {
    const std::string d = Disagreement(text, mode);
    // PrintToString escapes control characters and quotes, so a failing text can be read in the
    // log and copied back as a case.
    EXPECT_EQ(d, "") << "text: " << ::testing::PrintToString(std::string(text))
                     << (mode == ParseMode::Whole ? " (whole)" : " (first value)");
  }
}

TEST(ParserDifferentialTest, TrickyTexts) {
  // Texts holding a NUL are built with an explicit length, since the plain conversion stops at the
  // first NUL: "\0" alone is just another empty text. The literal ending in a byte order mark is
  // split before "1" because the digit would otherwise be read as part of the hex escape. Integer
  // cases come in pairs around the 64-bit limits, such as 18446744073709551615 and the number
  // after it.
  const std::string cases[] = {
      "",
      " ",
      "\t\r\n",
      "\0",
      std::string("\0", 1),
      std::string("1\0", 2),
      std::string("[1,\0]", 5),
      std::string("{\"a\":1}\0trailing", 16),
      "null",
      "true",
      "false",
      "nul",
      "tru",
      "fals",
      "nulx",
      "trUe",
      "t",
      "n\n",
      "0",
      "-0",
      "-",
      "--1",
      "-a",
      "01",
      "00",
      "1.",
      "1.e5",
      ".5",
      "1e",
      "1e+",
      "1e-",
      "1E5",
      "1e+5x",
      "-0.0e-0",
      "1.5e",
      "+1",
      "123456789012345678901234567890",
      "18446744073709551615",
      "18446744073709551616",
      "-9223372036854775808",
      "-9223372036854775809",
      "1e400",
      "-1e400",
      "1e-400",
      "[1e400]",
      "[1e400,1e-400,-1e309]",
      "1e400.5",
      "1e400e",
      "[1e400-]",
      "[1e400 1]",
      "[true1e400]",
      "{\"a\":1e400 \"b\"}",
      "{\"a\" 1e400}",
      std::string(400, '9'),
      "[" + std::string(400, '9') + ".]",
      "\"\"",
      "\"abc",
      "\"a\\\"b\"",
      "\"\\\"",
      "\"\\q\"",
      "\"\\u\"",
      "\"\\u12\"",
      "\"\\u12",
      "\"\\u00e9\"",
      "\"\\uD83D\\uDE00\"",
      "\"\\ud83d\"",
      "\"\\ude00\"",
      "\"\\ud83d\\u0041\"",
      "\"\\ud83d\\ud83d\\ude00\"",
      "\"\\ud83dx\"",
      "\"\\ud83d\\\"",
      "\"\\ud83d\\u00\"",
      "\"\\ud83d\\uzzzz\"",
      "\"\\ud83d\\",
      "\"\\u0000\"",
      "\"\x01\"",
      "\"\x1f\"",
      "\"a\nb\"",
      "\"\t\"",
      "\"\x7f\"",
      "\"\xc3\xa9\"",
      "\"\xff\"",
      "\"a\xffz\"",
      "\"\xc3\"",
      "\"\xed\xa0\x80\"",
      "\"\xf4\x90\x80\x80\"",
      "\"\xe2\x82\"",
      "\xff",
      "\xff\xff",
      " \xff",
      "[\xff]",
      "[1,\xff]",
      "\xc3\xa9",
      "\xef",
      "\xef\xbb",
      "\xef\xbb\xbf",
      "\xef\xbb\xbf 1",
      "\xef\xbb\xbf\xef\xbb\xbf"
      "1",
      "\xef\x80\x80",
      "\xef\xbb\x80",
      "\xef\xbb\xbf[\xff]",
      "\"\xff\"\n\xff",
      "[\"\xff\xff\",\n  \xe2\x82\xac x]",
      "\n\n  x",
      "[1,\n2,\n3\n",
      "[1\n,2 x]",
      "{\"a\":\n\x01}",
      "\"line\nbreak\"",
      "[\n\"\x01\"]",
      "{}",
      "[]",
      "{ }",
      "[ ]",
      "{,}",
      "[,]",
      "[1,]",
      "[,1]",
      "[1 2]",
      "[1:2]",
      "{\"a\"}",
      "{\"a\":}",
      "{\"a\":1,}",
      "{\"a\":1 \"b\":2}",
      "{\"a\":1,\"a\":2}",
      "{1:2}",
      "{\"a\":1]",
      "[1}",
      "{\"a\":[1,{\"b\":null}],\"c\":\"d\"}",
      "{\"a\"::1}",
      "{\"a\":1,,}",
      "{\"a\" \"b\"}",
      "{\"a\":1 x}",
      "{\"a\":\"\\x\"}",
      "{\"\\x\":1}",
      "{\"a\x01\":1}",
      "[1 \"\\x\"]",
      "{\"a\":1 \"\\x\"}",
      "[1 -]",
      "[1 1.]",
      "[1 tru]",
      "{\"a\":1 nul}",
      "[1] [2]",
      "[1] x",
      "1 2",
      "{} {}",
      "\"a\" \"b\"",
      "1 -",
      "1 \"\\x",
      "[1, 2, 3, [4, [5, [6]]], {\"k\": {\"k\": {}}}]",
      "[\"\\/\\b\\f\\n\\r\\t\\\\\"]",
      "\"\\u0041\\u00DF\\u6771\"",
      "{\"k\\udc00\": [\"\\ud800\", 1e999]}",
      "[\"\\ud83d\\u00\"",
      "{\"IAMToken\": SeCrEt}",
      "[-01e999]",
  };
  for (const std::string& text : cases) ExpectAgreement(text);
}

TEST(ParserDifferentialTest, NestingLimit) {
  // Exactly the limit, then one level more: the readers must agree on both sides of the boundary.
  ExpectAgreement(std::string(kMaxNesting, '[') + std::string(kMaxNesting, ']'));
  ExpectAgreement(std::string(kMaxNesting + 1, '[') + std::string(kMaxNesting + 1, ']'));
  // This text has two faults, too deep a nesting and a stray "x", so it checks that both readers
  // report the same one. The next line has the same "x" at a depth within the limit.
  ExpectAgreement(std::string(kMaxNesting + 1, '[') + "x");
  ExpectAgreement(std::string(kMaxNesting, '[') + "x");
  std::string objects;
  // Builds kMaxNesting open objects, each waiting for the value of "a". Closing them around 1
  // stays at the limit, while an inner {} adds one level.
  for (int i = 0; i < kMaxNesting; ++i) objects += "{\"a\":";
  ExpectAgreement(objects + "1" + std::string(kMaxNesting, '}'));
  ExpectAgreement(objects + "{}" + std::string(kMaxNesting, '}'));
  ExpectAgreement(objects + "\"\\ud800\" x");
}

// splitmix64, so that every run tries the same texts.
class Random {
 public:
  explicit Random(std::uint64_t seed) : state_(seed) {}
  std::uint64_t Next() {
    // The state moves on by a fixed step and wraps modulo 2^64, which is well defined for unsigned
    // numbers. The lines below mix a copy, so the state itself stays a plain counter.
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  // Gives 0 to bound - 1. The bound must not be zero, as the remainder would be undefined; the
  // slight bias of the remainder does not matter for picking test texts.
  std::size_t Below(std::size_t bound) { return static_cast<std::size_t>(Next() % bound); }

 private:
  std::uint64_t state_;
};

// Texts made of JSON pieces, a few of them broken: mostly near-valid JSON,
// where the readers' paths through a text are long.
std::string RandomText(Random& random) {
  static const std::string_view pieces[] = {
      "{",
      "}",
      "[",
      "]",
      ":",
      ",",
      " ",
      "\n",
      "\"a\"",
      "\"k\"",
      "\"\"",
      "true",
      "false",
      "null",
      "0",
      "-0",
      "12",
      "-3.5e+2",
      "1e400",
      "-1e309",
      "1e-400",
      "1.",
      "-",
      "e",
      "\"\\ud800\"",
      "\"\\udc00\"",
      "\"\\ud83d\\ude00\"",
      "\"\\u00",
      "\\",
      "\"\\n\"",
      "\"\x01\"",
      "\xff",
      "\xc3\xa9",
      "\xef\xbb\xbf",
      "\"\xe2\x82\xac\"",
      "x",
      "\"",
      std::string_view("\0", 1),
      "tru",
      "nul",
      "\"\\ud83d\\u0041\"",
      "\"a\\\"b\"",
      "\t",
      "\r",
  };
  std::string text;
  // Between 1 and 24 pieces, so the empty text does not come up here; TrickyTexts has it.
  const std::size_t count = 1 + random.Below(24);
  for (std::size_t i = 0; i < count; ++i) {
    // About one piece in twenty is a single byte from the full range 0 to 255, which brings in
    // bytes the table does not list.
    if (random.Below(20) == 0) {
      text.push_back(static_cast<char>(random.Below(256)));
    } else {
      text += pieces[random.Below(std::size(pieces))];
    }
  }
  return text;
}

TEST(ParserDifferentialTest, RandomTexts) {
  // The fixed seed makes a failure repeatable: the same text comes up at the same step in the next
  // run.
  Random random(17);
  for (int i = 0; i < 100000; ++i) {
    const std::string text = RandomText(random);
    for (ParseMode mode : {ParseMode::Whole, ParseMode::FirstValue}) {
      const std::string d = Disagreement(text, mode);
      // An assertion, unlike the expectation in ExpectAgreement: the first disagreement ends the
      // test, where a common fault could otherwise print up to 200000 failures.
      ASSERT_EQ(d, "") << "text: " << ::testing::PrintToString(text)
                       << (mode == ParseMode::Whole ? " (whole)" : " (first value)");
    }
  }
}

// Valid texts with a few bytes changed, put in or taken out.
TEST(ParserDifferentialTest, MutatedTexts) {
  const std::string seeds[] = {
      R"({"APIEndpoint": "https://api.example", "Tokens": ["\u00e9", -0, 1.5e3, true, null], "n": {"a": [{}, []]}})",
      "[\"\\ud83d\\ude00\", \"\\ud800\", 1e400, \"\xc3\xa9\", \"a\\\"b\", 123456789012345678901234567890]",
      "{\n  \"IAMToken\": \"Bearer abc\",\n  \"List\": [0,1,2,3],\n  \"Deep\": [[[[{\"k\": false}]]]]\n}\n",
  };
  // Mostly characters that mean something in JSON, so that an edit tends to change the structure,
  // an escape or a number. The bytes at the end can break or form UTF-8 sequences and byte order
  // marks.
  static constexpr char kBytes[] = "{}[]:,\" \\/u0123456789abcdefABCDEF.eE+-tfnrl\n\t\x01\xff\xc3\xa9\xef\xbb\xbf";
  Random random(4711);
  for (int i = 0; i < 30000; ++i) {
    std::string text = seeds[random.Below(std::size(seeds))];
    // One to three edits; the count is drawn once, before the loop, and each edit works on the
    // result of the one before.
    for (std::size_t edits = 1 + random.Below(3); edits > 0; --edits) {
      // The position may equal the size. An insertion then appends, while a change or removal does
      // nothing, which is why those two check it. The added 1 also keeps the bound above zero if
      // the text is ever empty.
      const std::size_t at = random.Below(text.size() + 1);
      // sizeof counts the literal's terminating NUL, so 1 is taken off to keep it from being
      // drawn.
      const char byte = kBytes[random.Below(sizeof kBytes - 1)];
      switch (random.Below(3)) {
        case 0:
          if (at < text.size()) text[at] = byte;
          break;
        case 1: text.insert(at, 1, byte); break;
        default:
          if (at < text.size()) text.erase(at, 1);
          break;
      }
    }
    for (ParseMode mode : {ParseMode::Whole, ParseMode::FirstValue}) {
      const std::string d = Disagreement(text, mode);
      ASSERT_EQ(d, "") << "text: " << ::testing::PrintToString(text)
                       << (mode == ParseMode::Whole ? " (whole)" : " (first value)");
    }
  }
}

// Every seed of the JSON fuzz corpora (and of the reply and host file
// readers), whole and cut at every tenth byte.
TEST(ParserDifferentialTest, FuzzCorpora) {
  const char* source = std::getenv("WI_SOURCE_DIR");
  ASSERT_NE(source, nullptr);
  std::size_t seen = 0;
  for (const char* corpus : {"json_parse", "model_reader", "models", "host_config", "plugin_config", "reply_reader"}) {
    const std::filesystem::path folder = std::filesystem::path(source) / "tests/fuzz/corpus" / corpus;
    // A corpus folder that is absent is passed over without failing; the count at the end notices
    // if too few files were found in all.
    if (!std::filesystem::is_directory(folder)) continue;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
      // Corpus files can hold any bytes, so they are read in binary mode and not altered on the
      // way.
      std::ifstream in(entry.path(), std::ios::binary);
      const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
      ++seen;
      ExpectAgreement(text);
      // A file of 95 bytes is cut in steps of 10, at 0, 10 and so on up to 90. The added 1 keeps
      // the step above zero for files shorter than 10 bytes, where the loop would otherwise never
      // end.
      for (std::size_t cut = 0; cut < text.size(); cut += 1 + text.size() / 10) ExpectAgreement(text.substr(0, cut));
    }
  }
  // Guards against passing on missing or nearly empty folders; only whole files are counted, not
  // their cuts.
  EXPECT_GT(seen, 16u);
}

}  // namespace
}  // namespace wi::platform::json
