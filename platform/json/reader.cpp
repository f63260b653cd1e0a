#include "platform/json/reader.h"

#include <utf8proc.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "platform/json/blank.h"
#include "platform/text/utf8/utf8.h"

namespace wi::platform::json {
namespace {

namespace utf8 = text::utf8;

constexpr const char* kEndOfInput = "unexpected end of JSON input";
// Neither text quotes the number: it is part of what is being read.
constexpr const char* kBeyondDoubleRange =
    "json: number out of the double range; expected a magnitude of at most 1.7976931348623157e308";
constexpr const char* kNotUtf8 = "invalid JSON: the text is not UTF-8 (it reads as UTF-16 without a byte order mark)";

class EndOfInputError final : public errors::ErrorValue {
 public:
  std::string Error() const override { return kEndOfInput; }
};

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsNumberChar(char c) { return IsDigit(c) || c == '-' || c == '+' || c == '.' || c == 'e' || c == 'E'; }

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

enum class Token {
  None,  // no token expected (a failure in a value's own text)
  BeginArray,
  EndArray,
  BeginObject,
  EndObject,
  NameSeparator,
  ValueSeparator,
  True,
  False,
  Null,
  String,
  Number,
  EndOfInput,
  LiteralOrValue,  // only as what was expected
  Error,           // the token's text is malformed
};

// The names the messages give the tokens (those of the nlohmann parser this
// reader replaced, so that the messages read as before).
const char* TokenName(Token t) {
  switch (t) {
    case Token::None: return "<uninitialized>";
    case Token::True: return "true literal";
    case Token::False: return "false literal";
    case Token::Null: return "null literal";
    case Token::String: return "string literal";
    case Token::Number: return "number literal";
    case Token::BeginArray: return "'['";
    case Token::BeginObject: return "'{'";
    case Token::EndArray: return "']'";
    case Token::EndObject: return "'}'";
    case Token::NameSeparator: return "':'";
    case Token::ValueSeparator: return "','";
    case Token::Error: return "<parse error>";
    case Token::EndOfInput: return "end of input";
    case Token::LiteralOrValue: return "'[', '{', or a literal";
  }
  return "unknown token";
}

const char* ControlCharacterMessage(unsigned char c) {
  static constexpr const char* kMessages[32] = {
      "invalid string: control character U+0000 (NUL) must be escaped to \\u0000",
      "invalid string: control character U+0001 (SOH) must be escaped to \\u0001",
      "invalid string: control character U+0002 (STX) must be escaped to \\u0002",
      "invalid string: control character U+0003 (ETX) must be escaped to \\u0003",
      "invalid string: control character U+0004 (EOT) must be escaped to \\u0004",
      "invalid string: control character U+0005 (ENQ) must be escaped to \\u0005",
      "invalid string: control character U+0006 (ACK) must be escaped to \\u0006",
      "invalid string: control character U+0007 (BEL) must be escaped to \\u0007",
      "invalid string: control character U+0008 (BS) must be escaped to \\u0008 or \\b",
      "invalid string: control character U+0009 (HT) must be escaped to \\u0009 or \\t",
      "invalid string: control character U+000A (LF) must be escaped to \\u000A or \\n",
      "invalid string: control character U+000B (VT) must be escaped to \\u000B",
      "invalid string: control character U+000C (FF) must be escaped to \\u000C or \\f",
      "invalid string: control character U+000D (CR) must be escaped to \\u000D or \\r",
      "invalid string: control character U+000E (SO) must be escaped to \\u000E",
      "invalid string: control character U+000F (SI) must be escaped to \\u000F",
      "invalid string: control character U+0010 (DLE) must be escaped to \\u0010",
      "invalid string: control character U+0011 (DC1) must be escaped to \\u0011",
      "invalid string: control character U+0012 (DC2) must be escaped to \\u0012",
      "invalid string: control character U+0013 (DC3) must be escaped to \\u0013",
      "invalid string: control character U+0014 (DC4) must be escaped to \\u0014",
      "invalid string: control character U+0015 (NAK) must be escaped to \\u0015",
      "invalid string: control character U+0016 (SYN) must be escaped to \\u0016",
      "invalid string: control character U+0017 (ETB) must be escaped to \\u0017",
      "invalid string: control character U+0018 (CAN) must be escaped to \\u0018",
      "invalid string: control character U+0019 (EM) must be escaped to \\u0019",
      "invalid string: control character U+001A (SUB) must be escaped to \\u001A",
      "invalid string: control character U+001B (ESC) must be escaped to \\u001B",
      "invalid string: control character U+001C (FS) must be escaped to \\u001C",
      "invalid string: control character U+001D (GS) must be escaped to \\u001D",
      "invalid string: control character U+001E (RS) must be escaped to \\u001E",
      "invalid string: control character U+001F (US) must be escaped to \\u001F",
  };
  return kMessages[c];
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

bool IsHighSurrogate(int unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool IsLowSurrogate(int unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

// The bytes the UTF-8 form of a code point takes.
std::size_t Utf8Size(char32_t r) { return r < 0x80 ? 1 : r < 0x800 ? 2 : r < 0x10000 ? 3 : 4; }

// A single pass over the text, without recursion: open containers wait as
// frames, and their finished children on one scratch stack per kind, moved
// into a vector of exact size when the container closes. Strings are measured
// up to their closing quote first and then decoded into a string of exactly
// their size, so a long string is held once.
//
// The grammar, the token names, the messages and the places they give are
// those of the nlohmann parser this replaced, with three readings of texts it
// refused: a surrogate escape that is not half of a pair reads as U+FFFD, a
// number keeps its literal text whatever its size, and a byte that is not
// valid UTF-8 reads as U+FFFD (places are counted as though it were the
// three bytes of U+FFFD, as they were when such text was replaced first).
//
// Given a selection, the members and items it leaves out are read to their
// end (so they fail as they would otherwise) without being built: their
// strings are checked, not decoded, and nothing is gathered.
class Parser {
 public:
  Parser(std::string_view text, ParseMode mode, const Selection& selection)
      : in_(text), mode_(mode), selection_(&selection) {}

  Result<Value> Run();
  bool beyond_double_range() const { return beyond_double_range_; }

 private:
  struct Frame {
    bool object = false;
    const Selection* build = nullptr;        // this container's selection; null: not kept
    const Selection* build_child = nullptr;  // the item or member being read; null: not kept
    std::size_t start = 0;                   // its first child on the scratch stack
    std::string key;                         // an object's key of the member being read
  };

  // Lexing. Next reads the next token; a string is decoded into string_ when
  // decode is set (otherwise only checked), a number's text is number_.
  Token Next(bool decode);
  Token ScanLiteral(std::string_view literal, Token token);
  Token ScanNumber();
  Token ScanString(bool decode);
  template <bool kWrite>
  bool WalkString(std::size_t& i, std::string* out, std::size_t* size);
  Token Fail(std::size_t at, const char* message, int consumed = 1);
  Token FailAtEnd(const char* message);

  // Building.
  const Selection* NextSelection() const { return frames_.empty() ? selection_ : frames_.back().build_child; }
  bool BuildsNextValue() const { return NextSelection() != nullptr; }
  void Add(Value v);
  void Close();
  void ReadKey();

  // Failures.
  std::unexpected<error> Syntax(Token got, Token expected, const char* context) const;
  std::string Place(std::size_t at, int consumed) const;

  std::string_view in_;
  ParseMode mode_;
  const Selection* selection_;
  std::size_t pos_ = 0;  // the next byte to read
  bool started_ = false;

  // The token read last.
  std::size_t token_end_ = 0;
  std::string string_;
  std::string_view number_;
  bool number_has_exponent_ = false;
  // Its failure: the message, and the byte it was found at with how many of
  // that byte's (counted) bytes were read, or that it ran past the end.
  const char* lex_message_ = "";
  std::size_t fail_at_ = 0;
  int fail_consumed_ = 1;
  bool past_end_ = false;

  std::vector<Frame> frames_;
  std::vector<Value> items_;
  std::vector<Value::Member> members_;
  Value root_;
  bool beyond_double_range_ = false;
};

Token Parser::Fail(std::size_t at, const char* message, int consumed) {
  lex_message_ = message;
  fail_at_ = at;
  fail_consumed_ = consumed;
  past_end_ = false;
  return Token::Error;
}

Token Parser::FailAtEnd(const char* message) {
  lex_message_ = message;
  past_end_ = true;
  return Token::Error;
}

Token Parser::Next(bool decode) {
  if (!started_) {
    started_ = true;
    // A UTF-8 byte order mark may open the text.
    if (!in_.empty() && static_cast<unsigned char>(in_[0]) >= 0x80) {
      constexpr const char* kBom = "invalid BOM; must be 0xEF 0xBB 0xBF if given";
      const utf8::Rune first = utf8::DecodeRune(in_);
      if (!first.valid) return Fail(0, kBom, 2);  // counted as EF BF BD
      if (static_cast<unsigned char>(in_[0]) == 0xEF) {
        if (static_cast<unsigned char>(in_[1]) != 0xBB) return Fail(1, kBom);
        if (static_cast<unsigned char>(in_[2]) != 0xBF) return Fail(2, kBom);
        pos_ = 3;
      }
    }
  }
  past_end_ = false;
  while (pos_ < in_.size() && IsBlank(in_[pos_])) ++pos_;
  if (pos_ == in_.size()) {
    past_end_ = true;
    return Token::EndOfInput;
  }
  const char c = in_[pos_];
  const auto single = [&](Token t) {
    token_end_ = ++pos_;
    return t;
  };
  switch (c) {
    case '[': return single(Token::BeginArray);
    case ']': return single(Token::EndArray);
    case '{': return single(Token::BeginObject);
    case '}': return single(Token::EndObject);
    case ':': return single(Token::NameSeparator);
    case ',': return single(Token::ValueSeparator);
    case 't': return ScanLiteral("true", Token::True);
    case 'f': return ScanLiteral("false", Token::False);
    case 'n': return ScanLiteral("null", Token::Null);
    case '"': return ScanString(decode);
    default:
      if (c == '-' || IsDigit(c)) return ScanNumber();
      return Fail(pos_, "invalid literal");
  }
}

Token Parser::ScanLiteral(std::string_view literal, Token token) {
  for (std::size_t k = 1; k < literal.size(); ++k) {
    if (pos_ + k >= in_.size()) return FailAtEnd("invalid literal");
    if (in_[pos_ + k] != literal[k]) return Fail(pos_ + k, "invalid literal");
  }
  pos_ += literal.size();
  token_end_ = pos_;
  return token;
}

Token Parser::ScanNumber() {
  std::size_t i = pos_;
  const auto digit_at = [&](std::size_t at, const char* message) -> Token {
    if (at >= in_.size()) return FailAtEnd(message);
    if (!IsDigit(in_[at])) return Fail(at, message);
    return Token::Number;
  };
  if (in_[i] == '-') {
    if (digit_at(++i, "invalid number; expected digit after '-'") == Token::Error) return Token::Error;
  }
  if (in_[i] == '0') {
    ++i;
  } else {
    while (i < in_.size() && IsDigit(in_[i])) ++i;
  }
  if (i < in_.size() && in_[i] == '.') {
    if (digit_at(++i, "invalid number; expected digit after '.'") == Token::Error) return Token::Error;
    while (i < in_.size() && IsDigit(in_[i])) ++i;
  }
  number_has_exponent_ = i < in_.size() && (in_[i] == 'e' || in_[i] == 'E');
  if (number_has_exponent_) {
    ++i;
    if (i < in_.size() && (in_[i] == '+' || in_[i] == '-')) {
      if (digit_at(++i, "invalid number; expected digit after exponent sign") == Token::Error) return Token::Error;
    } else if (digit_at(i, "invalid number; expected '+', '-', or digit after exponent") == Token::Error) {
      return Token::Error;
    }
    while (i < in_.size() && IsDigit(in_[i])) ++i;
  }
  number_ = in_.substr(pos_, i - pos_);
  pos_ = token_end_ = i;
  return Token::Number;
}

Token Parser::ScanString(bool decode) {
  std::size_t i = pos_ + 1;
  std::size_t size = 0;
  if (!WalkString<false>(i, nullptr, &size)) return Token::Error;
  if (decode) {
    string_.clear();
    string_.reserve(size);
    std::size_t j = pos_ + 1;
    WalkString<true>(j, &string_, nullptr);
  }
  pos_ = token_end_ = i;
  return Token::String;
}

// Walks a string's text from i (after the opening quote) to after its closing
// quote. The first walk (kWrite false) checks the text and counts the decoded
// size; the second appends the decoded bytes to out.
template <bool kWrite>
bool Parser::WalkString(std::size_t& i, std::string* out, std::size_t* size) {
  const std::size_t n = in_.size();
  std::size_t counted = 0;
  const auto unit_at = [&](std::size_t at) {
    // The UTF-16 unit of four hex digits at at, or -1.
    if (at + 4 > n) return -1;
    int unit = 0;
    for (std::size_t k = at; k < at + 4; ++k) {
      const int d = HexDigit(in_[k]);
      if (d < 0) return -1;
      unit = unit * 16 + d;
    }
    return unit;
  };
  const auto emit = [&](char32_t r) {
    if constexpr (kWrite) {
      utf8::AppendRune(*out, r);
    } else {
      counted += Utf8Size(r);
    }
  };
  while (true) {
    // A run of plain bytes at once.
    const std::size_t run = i;
    while (i < n) {
      const unsigned char b = static_cast<unsigned char>(in_[i]);
      if (b < 0x20 || b >= 0x80 || b == '"' || b == '\\') break;
      ++i;
    }
    if constexpr (kWrite) {
      out->append(in_.data() + run, i - run);
    } else {
      counted += i - run;
    }
    if (i >= n) {
      FailAtEnd("invalid string: missing closing quote");
      return false;
    }
    const unsigned char b = static_cast<unsigned char>(in_[i]);
    if (b == '"') {
      ++i;
      if constexpr (!kWrite) *size = counted;
      return true;
    }
    if (b < 0x20) {
      Fail(i, ControlCharacterMessage(b));
      return false;
    }
    if (b >= 0x80) {
      const utf8::Rune r = utf8::DecodeRune(in_.substr(i));
      if (r.valid) {
        if constexpr (kWrite) {
          out->append(in_.data() + i, r.size);
        } else {
          counted += r.size;
        }
      } else {
        emit(utf8::kReplacement);
      }
      i += r.size;
      continue;
    }
    // An escape.
    if (i + 1 >= n) {
      FailAtEnd("invalid string: forbidden character after backslash");
      return false;
    }
    const char e = in_[i + 1];
    char plain = 0;
    switch (e) {
      case '"': plain = '"'; break;
      case '\\': plain = '\\'; break;
      case '/': plain = '/'; break;
      case 'b': plain = '\b'; break;
      case 'f': plain = '\f'; break;
      case 'n': plain = '\n'; break;
      case 'r': plain = '\r'; break;
      case 't': plain = '\t'; break;
      case 'u': break;
      default: Fail(i + 1, "invalid string: forbidden character after backslash"); return false;
    }
    if (e != 'u') {
      if constexpr (kWrite) {
        out->push_back(plain);
      } else {
        ++counted;
      }
      i += 2;
      continue;
    }
    const int unit = unit_at(i + 2);
    if (unit < 0) {
      constexpr const char* kHex = "invalid string: '\\u' must be followed by 4 hex digits";
      std::size_t bad = i + 2;
      while (bad < n && bad < i + 6 && HexDigit(in_[bad]) >= 0) ++bad;
      if (bad >= n) {
        FailAtEnd(kHex);
      } else {
        Fail(bad, kHex);
      }
      return false;
    }
    if (IsHighSurrogate(unit) && i + 8 <= n && in_[i + 6] == '\\' && in_[i + 7] == 'u' &&
        IsLowSurrogate(unit_at(i + 8))) {
      const int low = unit_at(i + 8);
      emit(0x10000 + ((static_cast<char32_t>(unit) - 0xD800) << 10) + (static_cast<char32_t>(low) - 0xDC00));
      i += 12;
      continue;
    }
    // A surrogate that is not half of a pair reads as U+FFFD.
    emit(IsHighSurrogate(unit) || IsLowSurrogate(unit) ? utf8::kReplacement : static_cast<char32_t>(unit));
    i += 6;
  }
}

void Parser::Add(Value v) {
  if (frames_.empty()) {
    root_ = std::move(v);
  } else if (Frame& top = frames_.back(); top.object) {
    members_.emplace_back(std::move(top.key), std::move(v));
  } else {
    // After an item its reader refuses, the others are only checked.
    if (top.build_child != nullptr && !v.IsNull() && top.build_child->Refuses(v.kind())) top.build_child = nullptr;
    items_.push_back(std::move(v));
  }
}

void Parser::Close() {
  Frame done = std::move(frames_.back());
  frames_.pop_back();
  if (done.build == nullptr) return;
  Value v;
  if (done.object) {
    std::vector<Value::Member> members;
    members.reserve(members_.size() - done.start);
    const auto first = members_.begin() + static_cast<std::ptrdiff_t>(done.start);
    members.insert(members.end(), std::make_move_iterator(first), std::make_move_iterator(members_.end()));
    members_.erase(first, members_.end());
    v = Value::Object(std::move(members));
  } else {
    std::vector<Value> items;
    items.reserve(items_.size() - done.start);
    const auto first = items_.begin() + static_cast<std::ptrdiff_t>(done.start);
    items.insert(items.end(), std::make_move_iterator(first), std::make_move_iterator(items_.end()));
    items_.erase(first, items_.end());
    v = Value::Array(std::move(items));
  }
  Add(std::move(v));
}

void Parser::ReadKey() {
  Frame& top = frames_.back();
  top.build_child = nullptr;
  if (top.build == nullptr) return;
  top.build_child = top.build->Member(string_);
  if (top.build_child != nullptr) top.key = std::move(string_);
}

std::string Parser::Place(std::size_t at, int consumed) const {
  // Lines and columns count bytes as the parser before counted them: a byte
  // that is not valid UTF-8 as the three bytes of U+FFFD, a line feed read
  // last as the start of a new line.
  const std::string_view before = in_.substr(0, at);
  std::size_t line = 1 + static_cast<std::size_t>(std::count(before.begin(), before.end(), '\n'));
  const std::size_t line_start = before.rfind('\n') == std::string_view::npos ? 0 : before.rfind('\n') + 1;
  std::size_t column = 0;
  for (std::size_t i = line_start; i < at;) {
    const unsigned char b = static_cast<unsigned char>(in_[i]);
    if (b < 0x80) {
      ++column;
      ++i;
      continue;
    }
    const utf8::Rune r = utf8::DecodeRune(in_.substr(i));
    column += r.valid ? std::min(r.size, at - i) : 3;
    i += r.size;
  }
  if (consumed > 0 && at < in_.size() && in_[at] == '\n') {
    ++line;
    column = 0;
  } else {
    column += static_cast<std::size_t>(consumed);
  }
  return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

std::unexpected<error> Parser::Syntax(Token got, Token expected, const char* context) const {
  if (past_end_) return errors::Fail(kEndOfInput);
  std::string message = "invalid JSON at ";
  if (got == Token::Error) {
    message += Place(fail_at_, fail_consumed_);
  } else if (got == Token::Number && token_end_ < in_.size() && in_[token_end_] == '\n') {
    // The parser before read a number's end by reading the byte after it and
    // putting it back; a line feed put back left the column at 0.
    const std::string place = Place(token_end_, 0);
    message += place.substr(0, place.rfind(' ') + 1) + "0";
  } else {
    message += Place(token_end_, 0);
  }
  message += ": syntax error while parsing ";
  message += context;
  message += " - ";
  if (got == Token::Error) {
    message += lex_message_;
  } else {
    message += "unexpected ";
    message += TokenName(got);
  }
  if (expected != Token::None) {
    message += "; expected ";
    message += TokenName(expected);
  }
  return errors::Fail(message);
}

Result<Value> Parser::Run() {
  Token t = Next(true);
  while (true) {
    // t is the token where a value must start.
    const Selection* selection = NextSelection();
    const bool build = selection != nullptr;
    switch (t) {
      case Token::BeginArray:
      case Token::BeginObject: {
        if (frames_.size() >= static_cast<std::size_t>(kMaxNesting)) {
          return errors::Fail("invalid JSON: nesting exceeds " + std::to_string(kMaxNesting) + " levels");
        }
        const bool object = t == Token::BeginObject;
        const Selection* child = build && !object ? selection->Item() : nullptr;
        frames_.push_back(Frame{object, selection, child, object ? members_.size() : items_.size(), {}});
        // An object's first key is decoded when its members may be kept.
        t = Next(object ? build : child != nullptr);
        if (!object) {
          if (t == Token::EndArray) {
            Close();
            break;
          }
          continue;  // the first item
        }
        if (t == Token::EndObject) {
          Close();
          break;
        }
        if (t != Token::String) return Syntax(t, Token::String, "object key");
        ReadKey();
        if (t = Next(false); t != Token::NameSeparator) return Syntax(t, Token::NameSeparator, "object separator");
        t = Next(BuildsNextValue());
        continue;
      }
      case Token::String:
        if (build) Add(Value::String(std::move(string_)));
        break;
      case Token::Number: {
        // A number too large for a double reads as its text, except where
        // the text goes on with a number's characters (the parser before
        // failed there, not knowing where such a number ends).
        // Only an exponent or some 309 digits make a number that large.
        if ((number_has_exponent_ || number_.size() > 300) && IsBeyondDoubleRange(number_)) {
          if (pos_ < in_.size() && IsNumberChar(in_[pos_])) return errors::Fail(kBeyondDoubleRange);
          beyond_double_range_ = true;
        }
        if (build) Add(Value::NumberText(std::string(number_)));
        break;
      }
      case Token::True:
      case Token::False:
        if (build) Add(Value::Bool(t == Token::True));
        break;
      case Token::Null:
        if (build) Add(Value::Null());
        break;
      case Token::Error: return Syntax(t, Token::None, "value");
      default: return Syntax(t, Token::LiteralOrValue, "value");
    }
    // A value ended: read on in the containers it closes.
    while (!frames_.empty()) {
      Frame& top = frames_.back();
      t = Next(false);
      if (t == Token::ValueSeparator) {
        if (!top.object) {
          t = Next(top.build_child != nullptr);
          break;
        }
        if (t = Next(top.build != nullptr); t != Token::String) return Syntax(t, Token::String, "object key");
        ReadKey();
        if (t = Next(false); t != Token::NameSeparator) return Syntax(t, Token::NameSeparator, "object separator");
        t = Next(BuildsNextValue());
        break;
      }
      if (t == (top.object ? Token::EndObject : Token::EndArray)) {
        Close();
        continue;
      }
      return top.object ? Syntax(t, Token::EndObject, "object") : Syntax(t, Token::EndArray, "array");
    }
    if (frames_.empty()) break;
  }
  if (mode_ == ParseMode::Whole) {
    if (t = Next(false); t != Token::EndOfInput) return Syntax(t, Token::EndOfInput, "value");
  }
  return std::move(root_);
}

char32_t Fold(char32_t r) { return static_cast<char32_t>(utf8proc_tolower(static_cast<utf8proc_int32_t>(r))); }

bool IsBlankOnly(std::string_view text) { return std::all_of(text.begin(), text.end(), IsBlank); }

class EverythingSelection final : public Selection {
 public:
  const Selection* Member(std::string_view) const override { return this; }
  const Selection* Item() const override { return this; }
};

class KindOnlySelection final : public Selection {
 public:
  const Selection* Member(std::string_view) const override { return nullptr; }
  const Selection* Item() const override { return nullptr; }
};

// The members of a top-level object whose key keep accepts, whole; anything
// else whole.
class TopLevelMembers final : public Selection {
 public:
  explicit TopLevelMembers(const std::function<bool(std::string_view)>& keep) : keep_(keep) {}
  const Selection* Member(std::string_view key) const override { return keep_(key) ? &Everything() : nullptr; }
  const Selection* Item() const override { return &Everything(); }

 private:
  const std::function<bool(std::string_view)>& keep_;
};

// UTF-16 text of JSON starts with two ASCII characters, each with a zero byte
// before it (big-endian) or after it (little-endian).
bool LooksLikeUtf16(std::string_view text) {
  if (text.size() < 4) return false;
  const auto zero = [&](std::size_t i) { return text[i] == '\0'; };
  return (zero(0) && !zero(1) && zero(2) && !zero(3)) || (!zero(0) && zero(1) && !zero(2) && zero(3));
}

// What fails before a parse begins: no value at all, or text in another encoding.
std::optional<std::unexpected<error>> RefusedBeforeParsing(std::string_view text) {
  if (IsBlankOnly(text)) return errors::Fail(std::make_shared<EndOfInputError>());
  if (LooksLikeUtf16(text)) return errors::Fail(kNotUtf8);
  return std::nullopt;
}

}  // namespace

const Selection& Everything() {
  static const EverythingSelection instance;
  return instance;
}

const Selection& KindOnly() {
  static const KindOnlySelection instance;
  return instance;
}

Result<Value> Parse(std::string_view text, ParseMode mode) {
  if (auto refused = RefusedBeforeParsing(text)) return *refused;
  return Parser(text, mode, Everything()).Run();
}

Result<SelectedMembers> ParseSelected(std::string_view text, ParseMode mode, const Selection& selection) {
  if (auto refused = RefusedBeforeParsing(text)) return *refused;
  Parser parser(text, mode, selection);
  auto value = parser.Run();
  if (!value) return errors::Fail(value.error());
  return SelectedMembers{std::move(*value), parser.beyond_double_range()};
}

Result<SelectedMembers> ParseMembers(std::string_view text, const std::function<bool(std::string_view)>& keep) {
  const TopLevelMembers selection(keep);
  return ParseSelected(text, ParseMode::Whole, selection);
}

bool IsEndOfInput(const error& err) { return errors::As<EndOfInputError>(err) != nullptr; }

Result<double> ToDouble(std::string_view number_text) {
  double value = 0;
  const char* begin = number_text.data();
  const char* end = begin + number_text.size();
  const auto result = std::from_chars(begin, end, value);
  if (result.ec == std::errc::result_out_of_range) {
    // from_chars reports overflow and underflow alike; underflow reads as zero.
    if (DecimalMagnitude(number_text) < 0) return number_text.starts_with('-') ? -0.0 : 0.0;
    return errors::Fail(kBeyondDoubleRange);
  }
  if (result.ec != std::errc() || result.ptr != end || !std::isfinite(value)) {
    return errors::Fail("json: invalid number; expected a JSON number literal");
  }
  return value;
}

bool KeysEqualFold(std::string_view a, std::string_view b) {
  while (!a.empty() && !b.empty()) {
    const utf8::Rune ra = utf8::DecodeRune(a);
    const utf8::Rune rb = utf8::DecodeRune(b);
    a.remove_prefix(ra.size);
    b.remove_prefix(rb.size);
    if (ra.value == rb.value) continue;
    if (Fold(ra.value) != Fold(rb.value)) return false;
  }
  return a.empty() && b.empty();
}

}  // namespace wi::platform::json
