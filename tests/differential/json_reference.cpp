// The JSON reader this project used before its own parser: nlohmann's SAX
// parser with two passes that mend what it refuses (surrogate escapes that are
// not half of a pair, numbers beyond the double range) and messages without
// the text read (numbers included). A NUL byte outside a string fails as a
// stray byte, not as the end of the text, and UTF-16 text is refused as such. Kept for the tests only, as the reference
// the parser of platform/json is compared with.

#include "tests/differential/json_reference.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "platform/text/utf8/utf8.h"

namespace wi::tests::json_reference {
namespace {

namespace errors = platform::errors;
using platform::json::kMaxNesting;
using platform::json::ParseMode;
using platform::json::Value;

namespace utf8 = platform::text::utf8;

constexpr const char* kEndOfInput = "unexpected end of JSON input";

// Builds a Value from parser events without recursion: the open containers
// wait on a stack until their end event.
class ValueBuilder final : public nlohmann::json_sax<nlohmann::json> {
 public:
  bool null() override { return Add(Value::Null()); }
  bool boolean(bool v) override { return Add(Value::Bool(v)); }
  // The parser gives integer literals as values, not texts. JSON integers have
  // no leading zeros, so the value's decimal form is the text, except for -0:
  // only a literal with a minus sign arrives here, and the only one whose value
  // is 0 is "-0".
  bool number_integer(number_integer_t v) override { return AddNumber(v == 0 ? "-0" : std::to_string(v)); }
  bool number_unsigned(number_unsigned_t v) override { return AddNumber(std::to_string(v)); }
  bool number_float(number_float_t, const string_t& text) override { return AddNumber(text); }
  bool string(string_t& v) override { return Add(Value::String(std::move(v))); }
  bool binary(binary_t&) override { return false; }  // not produced by the JSON text parser

  bool start_object(std::size_t) override { return Open(Value::Object()); }
  bool key(string_t& k) override {
    keys_.back() = std::move(k);
    return true;
  }
  bool end_object() override { return Close(); }
  bool start_array(std::size_t) override { return Open(Value::Array()); }
  bool end_array() override { return Close(); }

  bool parse_error(std::size_t position, const std::string& token, const nlohmann::detail::exception& ex) override {
    position_ = position;
    message_ = ex.what();
    // The parser stops at a number beyond the double range (id 406); such a
    // number fails the whole text, free values included.
    if (ex.id == 406) overflow_ = token;
    return false;
  }

  const std::optional<std::string>& overflow() const { return overflow_; }

  // The texts of number literals beyond the double range, by their place among
  // the text's numbers; Parse blanks them out so that the parser can read on.
  void KeepOutOfRange(std::vector<std::pair<std::size_t, std::string>> texts) { out_of_range_ = std::move(texts); }

  bool too_deep() const { return too_deep_; }
  std::size_t position() const { return position_; }
  const std::string& message() const { return message_; }
  Value take() { return std::move(root_); }

 private:
  bool Open(Value container) {
    if (open_.size() >= static_cast<std::size_t>(kMaxNesting)) {
      too_deep_ = true;
      return false;
    }
    open_.push_back(std::move(container));
    keys_.emplace_back();
    return true;
  }
  bool Close() {
    Value done = std::move(open_.back());
    open_.pop_back();
    keys_.pop_back();
    return Add(std::move(done));
  }
  bool AddNumber(std::string text) {
    const std::size_t ordinal = numbers_seen_++;
    if (next_out_of_range_ < out_of_range_.size() && out_of_range_[next_out_of_range_].first == ordinal) {
      text = std::move(out_of_range_[next_out_of_range_++].second);
    }
    return Add(Value::NumberText(std::move(text)));
  }
  bool Add(Value v) {
    if (open_.empty()) {
      root_ = std::move(v);
    } else if (open_.back().kind() == Value::Kind::Array) {
      open_.back().Items().push_back(std::move(v));
    } else {
      open_.back().Members().emplace_back(std::move(keys_.back()), std::move(v));
    }
    return true;
  }

  std::vector<Value> open_;
  std::vector<std::string> keys_;
  Value root_;
  bool too_deep_ = false;
  std::optional<std::string> overflow_;
  std::vector<std::pair<std::size_t, std::string>> out_of_range_;
  std::size_t next_out_of_range_ = 0;
  std::size_t numbers_seen_ = 0;
  std::size_t position_ = 0;
  std::string message_;
};

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// Invalid UTF-8 bytes become U+FFFD, as strings read from replies keep them.
// Returns an empty optional when the text is valid and can be used as it is.
std::optional<std::string> ReplaceInvalidUtf8(std::string_view text) {
  if (utf8::Valid(text)) return std::nullopt;
  std::string out;
  out.reserve(text.size() + 8);
  while (!text.empty()) {
    const utf8::Rune r = utf8::DecodeRune(text);
    if (r.valid) {
      out.append(text.substr(0, r.size));
    } else {
      utf8::AppendRune(out, utf8::kReplacement);
    }
    text.remove_prefix(r.size);
  }
  return out;
}

// The parser's message without its internal prefix and without the text it
// last read: that text is part of the value (a token in a broken file or
// reply), so the message names only the place and what was expected there.
std::string Describe(const std::string& what) {
  std::string_view m = what;
  if (const auto close = m.find("] "); m.starts_with("[json.exception") && close != std::string_view::npos) {
    m.remove_prefix(close + 2);
  }
  if (m.starts_with("parse error at ")) m.remove_prefix(15);
  // "...; last read: '<text>'[; expected <token kind>]": the kinds are the
  // parser's fixed names, so the expectation is found from the end.
  std::string_view expected;
  if (const auto last_read = m.find("; last read: '"); last_read != std::string_view::npos) {
    if (const auto tail = m.rfind("; expected "); tail != std::string_view::npos && tail > last_read) {
      const std::string_view kind = m.substr(tail + 11);
      static constexpr std::string_view kKinds[] = {"<uninitialized>",
                                                    "true literal",
                                                    "false literal",
                                                    "null literal",
                                                    "string literal",
                                                    "number literal",
                                                    "'['",
                                                    "'{'",
                                                    "']'",
                                                    "'}'",
                                                    "':'",
                                                    "','",
                                                    "<parse error>",
                                                    "end of input",
                                                    "'[', '{', or a literal",
                                                    "unknown token"};
      for (std::string_view known : kKinds) {
        if (kind == known) expected = m.substr(tail);
      }
    }
    m = m.substr(0, last_read);
  }
  return "invalid JSON at " + std::string(m) + std::string(expected);
}

// The power of ten of a number literal's leading digit (123 -> 2, 0.05 -> -2,
// 1e400 -> 400), saturated; only its sign matters to the caller.
long long DecimalMagnitude(std::string_view t) {
  std::size_t i = t.starts_with('-') ? 1 : 0;
  long long leading = 0;
  bool found = false;
  long long int_digits = 0;
  for (; i < t.size() && t[i] >= '0' && t[i] <= '9'; ++i) {
    if (!found && t[i] != '0') {
      found = true;
      leading = int_digits;
    }
    ++int_digits;
  }
  long long magnitude = found ? int_digits - leading - 1 : 0;
  if (i < t.size() && t[i] == '.') {
    long long position = 0;
    for (++i; i < t.size() && t[i] >= '0' && t[i] <= '9'; ++i) {
      ++position;
      if (!found && t[i] != '0') {
        found = true;
        magnitude = -position;
      }
    }
  }
  if (!found) return -1;  // zero
  if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
    ++i;
    const bool negative = i < t.size() && t[i] == '-';
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
    long long exponent = 0;
    for (; i < t.size() && t[i] >= '0' && t[i] <= '9'; ++i)
      exponent = std::min(exponent * 10 + (t[i] - '0'), 1LL << 40);
    magnitude += negative ? -exponent : exponent;
  }
  return magnitude;
}

// Whether a number literal's magnitude is too large for a double (too small
// ones read as zero).
bool IsBeyondDoubleRange(std::string_view literal) {
  double value = 0;
  const auto result = std::from_chars(literal.data(), literal.data() + literal.size(), value);
  return (result.ec == std::errc::result_out_of_range && DecimalMagnitude(literal) >= 0) ||
         (result.ec == std::errc() && !std::isfinite(value));
}

// Whether t is a number literal by the JSON grammar.
bool IsNumberLiteral(std::string_view t) {
  std::size_t i = t.starts_with('-') ? 1 : 0;
  const auto digits = [&] {
    const std::size_t from = i;
    while (i < t.size() && t[i] >= '0' && t[i] <= '9') ++i;
    return i - from;
  };
  const std::size_t start = i;
  const std::size_t int_digits = digits();
  if (int_digits == 0 || (int_digits > 1 && t[start] == '0')) return false;
  if (i < t.size() && t[i] == '.') {
    ++i;
    if (digits() == 0) return false;
  }
  if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
    ++i;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
    if (digits() == 0) return false;
  }
  return i == t.size();
}

bool IsNumberChar(char c) { return (c >= '0' && c <= '9') || c == '-' || c == '+' || c == '.' || c == 'e' || c == 'E'; }

// The UTF-16 unit of the escape \uXXXX at text[at], or -1 when there is none.
int EscapedUnit(std::string_view text, std::size_t at) {
  if (at + 6 > text.size() || text[at] != '\\' || text[at + 1] != 'u') return -1;
  int unit = 0;
  for (std::size_t i = at + 2; i < at + 6; ++i) {
    const char c = text[i];
    const int digit = c >= '0' && c <= '9'   ? c - '0'
                      : c >= 'a' && c <= 'f' ? c - 'a' + 10
                      : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                             : -1;
    if (digit < 0) return -1;
    unit = unit * 16 + digit;
  }
  return unit;
}

bool IsHighSurrogate(int unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool IsLowSurrogate(int unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

// What the parser refuses but a JSON text may hold: a surrogate escape that is
// not half of a pair (it reads as U+FFFD), and a number beyond the double range
// (it keeps its text; a reader that needs its double fails there). Both are
// rewritten in place with texts of the same length, so the parser's positions
// stay those of the original text: the escape becomes \ufffd, the number a 0
// followed by blanks, its text kept by its place among the text's numbers.
struct MendedText {
  std::string text;
  std::vector<std::pair<std::size_t, std::string>> out_of_range;
  bool changed = false;
};

MendedText MendForParser(std::string_view in) {
  MendedText mended{std::string(in), {}, false};
  std::size_t ordinal = 0;
  std::size_t i = 0;
  while (i < in.size()) {
    const char c = in[i];
    if (c == '"') {
      for (++i; i < in.size() && in[i] != '"';) {
        if (in[i] != '\\') {
          ++i;
          continue;
        }
        const int unit = EscapedUnit(in, i);
        if (unit < 0) {
          i += 2;  // any other escape, including an escaped quote
          continue;
        }
        if (IsHighSurrogate(unit) && IsLowSurrogate(EscapedUnit(in, i + 6))) {
          i += 12;
          continue;
        }
        if (IsHighSurrogate(unit) || IsLowSurrogate(unit)) {
          mended.text.replace(i, 6, "\\ufffd");
          mended.changed = true;
        }
        i += 6;
      }
      ++i;
    } else if (c == '-' || (c >= '0' && c <= '9')) {
      std::size_t end = i;
      while (end < in.size() && IsNumberChar(in[end])) ++end;
      const std::string_view literal = in.substr(i, end - i);
      if (IsNumberLiteral(literal) && IsBeyondDoubleRange(literal)) {
        mended.out_of_range.emplace_back(ordinal, std::string(literal));
        mended.text.replace(i, literal.size(), "0" + std::string(literal.size() - 1, ' '));
        mended.changed = true;
      }
      ++ordinal;
      i = end;
    } else {
      ++i;
    }
  }
  return mended;
}

// The error of a parse that builder saw fail on a text of input_size bytes.
std::unexpected<error> Failure(const ValueBuilder& builder, std::size_t input_size) {
  if (builder.too_deep()) {
    return errors::Fail("invalid JSON: nesting exceeds " + std::to_string(kMaxNesting) + " levels");
  }
  if (builder.overflow()) {
    return errors::Fail("json: number out of the double range; expected a magnitude of at most 1.7976931348623157e308");
  }
  if (builder.position() > input_size) {  // the text ended inside a value
    return errors::Fail(kEndOfInput);
  }
  return errors::Fail(Describe(builder.message()));
}

// The parser reads a NUL byte as the end of its input; a JSON text holds none
// outside its strings. Each such byte becomes a byte the parser refuses at the
// same place ('#'), so that it fails there as on any stray byte.
void NulOutsideStringsAsStrayByte(std::string& text) {
  bool in_string = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (in_string) {
      if (c == '\\') {
        ++i;
      } else if (c == '"') {
        in_string = false;
      }
    } else if (c == '"') {
      in_string = true;
    } else if (c == '\0') {
      text[i] = '#';
    }
  }
}

// UTF-16 text of JSON: two ASCII characters, each with a zero byte before or after it.
bool LooksLikeUtf16(std::string_view t) {
  if (t.size() < 4) return false;
  const auto zero = [&](std::size_t i) { return t[i] == '\0'; };
  return (zero(0) && !zero(1) && zero(2) && !zero(3)) || (!zero(0) && zero(1) && !zero(2) && zero(3));
}

}  // namespace

Result<Value> Parse(std::string_view text, ParseMode mode) {
  std::optional<std::string> replaced = ReplaceInvalidUtf8(text);
  std::size_t first = 0;
  while (first < text.size() && IsBlank(text[first])) ++first;
  if (first == text.size()) return errors::Fail(kEndOfInput);
  if (LooksLikeUtf16(text)) {
    return errors::Fail("invalid JSON: the text is not UTF-8 (it reads as UTF-16 without a byte order mark)");
  }
  if (text.find('\0') != std::string_view::npos) {
    if (!replaced) replaced.emplace(text);
    NulOutsideStringsAsStrayByte(*replaced);
  }
  const std::string_view input = replaced ? std::string_view(*replaced) : text;

  ValueBuilder builder;
  bool ok = false;
  const auto run = [&](std::string_view source, ValueBuilder& sink) -> error {
    try {
      ok = nlohmann::json::sax_parse(source.begin(), source.end(), &sink, nlohmann::json::input_format_t::json,
                                     mode == ParseMode::Whole);
    } catch (const std::exception& ex) {
      const std::string what = ex.what();
      return errors::New(what.starts_with("[json.exception") ? Describe(what) : "invalid JSON: " + what);
    }
    return nullptr;
  };
  if (error err = run(input, builder)) return errors::Fail(err);
  if (ok) return builder.take();
  // Rare texts the parser refuses are mended and read once more.
  if (!builder.too_deep()) {
    MendedText mended = MendForParser(input);
    if (mended.changed) {
      ValueBuilder again;
      again.KeepOutOfRange(std::move(mended.out_of_range));
      if (error err = run(mended.text, again)) return errors::Fail(err);
      if (ok) return again.take();
      return Failure(again, mended.text.size());
    }
  }
  return Failure(builder, input.size());
}

}  // namespace wi::tests::json_reference
