/*
 * Turns a sequence of calls into JSON text, kept in the writer or passed to a sink in batches.
 * open_ holds one state character per open container and after_key_ marks a key that waits for its
 * value; from these two BeforeValue, Key and Close work out commas, line breaks and misuse. The
 * first failure is remembered and does not interrupt the caller; Finish or End reports it. Write
 * feeds a whole Value through the same calls with its own stack, while FormatNumber lays out
 * doubles without needing a writer.
 */
#include "platform/json/writer.h"

#include <array>
#include <charconv>
#include <cmath>
#include <vector>

#include "platform/text/utf8/utf8.h"
#include "platform/text/utf8/visible_controls.h"

namespace wi::platform::json {
namespace {

// Container states kept in Writer::open_, one character per open container.
constexpr char kObjectEmpty = 'O';
// Lower case once something has been written inside: the next entry then needs a comma, and
// indented output a line break before the closing bracket.
constexpr char kObjectFilled = 'o';
constexpr char kArrayEmpty = 'A';
constexpr char kArrayFilled = 'a';

constexpr char kHex[] = "0123456789abcdef";

// The bytes that go out as they stand: printable ASCII but '"' and '\\', with
// HTML escaping not '<', '>' or '&' either, and with control escaping not DEL.
// [escape_html + 2 * escape_controls][byte]
constexpr auto kPlain = [] {
  std::array<std::array<bool, 256>, 4> plain{};
  for (int mode = 0; mode < 4; ++mode) {
    const bool html = (mode & 1) != 0;
    const bool controls = (mode & 2) != 0;
    // Bytes below 0x20 and from 0x80 up stay false, because they need an escape or UTF-8 decoding,
    // which AppendQuoted does one character at a time.
    for (int b = 0x20; b < 0x80; ++b) {
      plain[mode][b] = b != '"' && b != '\\' && !(html && (b == '<' || b == '>' || b == '&')) &&
                       !(controls && text::utf8::IsHiddenControl(static_cast<char32_t>(b)));
    }
  }
  return plain;
}();

// A character of the Basic Multilingual Plane as \uXXXX.
void AppendUnicodeEscape(std::string& out, char32_t rune) {
  out += "\\u";
  // Takes four hex digits from the top down: 0x1F gives 0, 0, 1, f. The rune must fit in 16 bits,
  // as higher bits would be dropped.
  for (int shift = 12; shift >= 0; shift -= 4) out.push_back(kHex[(rune >> shift) & 0xF]);
}

// Keys up to this length are written through a buffer on the stack.
constexpr std::size_t kShortKey = 32;

bool IsObject(char state) { return state == kObjectEmpty || state == kObjectFilled; }
bool IsFilled(char state) { return state == kObjectFilled || state == kArrayFilled; }
char Filled(char state) { return IsObject(state) ? kObjectFilled : kArrayFilled; }

void AppendQuoted(std::string& out, std::string_view text, bool escape_html, bool escape_controls) {
  out.push_back('"');
  // Printable ASCII that needs no escape goes out in runs.
  const std::array<bool, 256>& plain_bytes = kPlain[(escape_html ? 1 : 0) + (escape_controls ? 2 : 0)];
  const auto plain = [&plain_bytes](unsigned char b) { return plain_bytes[b]; };
  std::size_t i = 0;
  while (i < text.size()) {
    if (plain(static_cast<unsigned char>(text[i]))) {
      const std::size_t start = i;
      while (i < text.size() && plain(static_cast<unsigned char>(text[i]))) ++i;
      out.append(text.substr(start, i - start));
      continue;
    }
    const unsigned char b = static_cast<unsigned char>(text[i]);
    if (b < 0x80) {
      ++i;
      switch (b) {
        // continue acts on the outer while loop, so the general escape after the switch is
        // skipped.
        case '"': out += "\\\""; continue;
        case '\\': out += "\\\\"; continue;
        case '\n': out += "\\n"; continue;
        case '\r': out += "\\r"; continue;
        case '\t': out += "\\t"; continue;
        default: break;
      }
      if (b < 0x20 || (escape_html && (b == '<' || b == '>' || b == '&')) ||
          (escape_controls && text::utf8::IsHiddenControl(b))) {
        AppendUnicodeEscape(out, b);
      } else {
        out.push_back(static_cast<char>(b));
      }
      continue;
    }
    const text::utf8::Rune r = text::utf8::DecodeRune(text.substr(i));
    if (!r.valid) {
      // A malformed sequence becomes a replacement character and the scan resumes after r.size
      // bytes. The bytes ED A0 80, an encoded surrogate, give three of them.
      out += "\\ufffd";
    } else if (r.value == 0x2028) {
      // This and U+2029 are escaped in every mode, since JavaScript long treated both as line ends
      // inside string literals.
      out += "\\u2028";
    } else if (r.value == 0x2029) {
      out += "\\u2029";
    } else if (escape_controls && text::utf8::IsHiddenControl(r.value)) {
      AppendUnicodeEscape(out, r.value);
    } else {
      out.append(text.substr(i, r.size));
    }
    i += r.size;
  }
  out.push_back('"');
}

// Whether text is a JSON number literal: -?(0|[1-9][0-9]*)(.[0-9]+)?([eE][+-]?[0-9]+)?
bool IsNumberLiteral(std::string_view t) {
  std::size_t i = 0;
  const auto digits = [&] {
    const std::size_t start = i;
    while (i < t.size() && t[i] >= '0' && t[i] <= '9') ++i;
    // False when no digit was read, which is what rejects "1." and "1e".
    return i > start;
  };
  if (i < t.size() && t[i] == '-') ++i;
  // A leading zero stands alone: for "012" the scan stops after the 0 and the final length check
  // fails.
  if (i < t.size() && t[i] == '0') {
    ++i;
  } else if (i >= t.size() || t[i] < '1' || t[i] > '9' || !digits()) {
    return false;
  }
  if (i < t.size() && t[i] == '.') {
    ++i;
    if (!digits()) return false;
  }
  if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
    ++i;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
    if (!digits()) return false;
  }
  return i == t.size();
}

}  // namespace

// out_ refers to own_ here and to the sink's pending bytes in the other constructor, so the write
// methods need not know which. A copied writer would share the reference and write into the first
// one's text.
Writer::Writer(WriterOptions options) : options_(std::move(options)), out_(own_) {}

// The sink must outlive the writer, which keeps both a pointer to it and a reference into it.
Writer::Writer(WriterOptions options, io::BatchedOutput& sink)
    : options_(std::move(options)), sink_(&sink), out_(sink.Pending()) {}

void Writer::SetFailure(std::string text) {
  // Only the first failure is kept, as later ones may just be its consequences.
  if (!failure_) failure_ = errors::New(std::move(text));
}

// Indents by the number of containers open at this moment, so callers must push or pop open_ on
// the right side of this call.
void Writer::Newline() {
  out_.push_back('\n');
  for (std::size_t d = 0; d < open_.size(); ++d) out_ += options_.indent;
}

void Writer::BeforeValue() {
  // The sink can take a batch only here and in Key, so one long string becomes pending as a whole.
  if (sink_ != nullptr) sink_->Batch();
  // Key has already written the comma, line break and colon.
  if (after_key_) {
    after_key_ = false;
    return;
  }
  if (open_.empty()) return;
  char& state = open_.back();
  if (IsObject(state)) {
    // The caller still appends its text after this; the recorded failure makes Finish withhold it.
    SetFailure("json writer: value without key inside an object");
    return;
  }
  if (IsFilled(state)) out_.push_back(',');
  state = Filled(state);
  if (!options_.indent.empty()) Newline();
}

void Writer::Open(char state, char bracket) {
  // Must run before the push: the comma and the change to filled belong to the parent, which is
  // still on top.
  BeforeValue();
  out_.push_back(bracket);
  open_.push_back(state);
}

void Writer::Close(bool object, char bracket) {
  if (open_.empty() || IsObject(open_.back()) != object || after_key_) {
    SetFailure("json writer: unbalanced end of container");
    return;
  }
  const bool filled = IsFilled(open_.back());
  open_.pop_back();
  // Comes after the pop, so the bracket lines up with the line that opened the container. An empty
  // container gets no line break.
  if (filled && !options_.indent.empty()) Newline();
  out_.push_back(bracket);
}

void Writer::BeginObject() { Open(kObjectEmpty, '{'); }
void Writer::EndObject() { Close(true, '}'); }
void Writer::BeginArray() { Open(kArrayEmpty, '['); }
void Writer::EndArray() { Close(false, ']'); }

void Writer::Key(std::string_view key) {
  if (open_.empty() || !IsObject(open_.back()) || after_key_) {
    SetFailure("json writer: key outside an object");
    return;
  }
  if (sink_ != nullptr) sink_->Batch();
  char& state = open_.back();
  const bool comma = IsFilled(state);
  // Overwrites the state that comma was read from, so the order matters. Both fields are set
  // before the short path can return.
  state = kObjectFilled;
  after_key_ = true;
  // Compact output and a short key of plain printable ASCII (nearly every
  // key): the separator, the quoted key and the colon go out in one append.
  if (options_.indent.empty() && key.size() <= kShortKey) {
    // Four extra bytes for the comma, two quotes and the colon.
    char buffer[kShortKey + 4];
    std::size_t n = 0;
    if (comma) buffer[n++] = ',';
    buffer[n++] = '"';
    // Bytes plain in the strictest mode are written the same in every mode.
    for (char c : key) {
      if (!kPlain[3][static_cast<unsigned char>(c)]) {
        // Zero signals that the key needs the general path. Nothing has reached out_ yet, so that
        // path starts afresh, comma included; otherwise n is at least 1 from the opening quote.
        n = 0;
        break;
      }
      buffer[n++] = c;
    }
    if (n != 0) {
      buffer[n++] = '"';
      buffer[n++] = ':';
      out_.append(buffer, n);
      return;
    }
  }
  if (comma) out_.push_back(',');
  if (!options_.indent.empty()) Newline();
  AppendQuoted(out_, key, options_.escape_html, options_.escape_controls);
  out_.push_back(':');
  if (!options_.indent.empty()) out_.push_back(' ');
}

void Writer::String(std::string_view text) {
  BeforeValue();
  AppendQuoted(out_, text, options_.escape_html, options_.escape_controls);
}

void Writer::Number(double value) {
  if (!std::isfinite(value)) {
    // Recorded before BeforeValue, so this message is kept even when the number also lacks a key.
    SetFailure("json: unsupported value: " + FormatNumber(value));
    BeforeValue();
    out_.push_back('0');  // keeps the text well formed; the write has failed anyway
    return;
  }
  BeforeValue();
  out_ += FormatNumber(value);
}

void Writer::NumberText(std::string_view text) {
  // These are the texts Value::Number stores for non-finite doubles, so they fail with the same
  // message as Number does.
  if (text == "+Inf" || text == "-Inf" || text == "NaN") {
    SetFailure("json: unsupported value: " + std::string(text));
  } else if (!IsNumberLiteral(text)) {
    SetFailure("json: invalid number literal " + Quote(text, false));
  }
  BeforeValue();
  out_.append(text);
}

void Writer::Int(std::int64_t value) {
  BeforeValue();
  // The longest value, -9223372036854775808, takes 20 characters.
  char buf[24];
  const auto result = std::to_chars(buf, buf + sizeof buf, value);
  out_.append(buf, result.ptr);
}

void Writer::Bool(bool value) {
  BeforeValue();
  out_ += value ? "true" : "false";
}

void Writer::Null() {
  BeforeValue();
  out_ += "null";
}

void Writer::Write(const Value& root) {
  // An explicit stack instead of recursion, so any depth can be written.
  struct Frame {
    const Value* value;
    std::size_t next;
  };
  std::vector<Frame> stack;
  const auto emit = [&](const Value& v) {
    switch (v.kind()) {
      case Value::Kind::Null: Null(); break;
      case Value::Kind::Bool: Bool(v.AsBool()); break;
      case Value::Kind::Number: NumberText(v.Text()); break;
      case Value::Kind::String: String(v.Text()); break;
      case Value::Kind::Array:
        BeginArray();
        stack.push_back({&v, 0});
        break;
      case Value::Kind::Object:
        BeginObject();
        stack.push_back({&v, 0});
        break;
    }
  };
  emit(root);
  while (!stack.empty()) {
    const Value& v = *stack.back().value;
    // Advanced before emit, which may push a frame and reallocate the stack. Afterwards only v and
    // index are used, and neither refers to a frame.
    const std::size_t index = stack.back().next++;
    if (v.kind() == Value::Kind::Array) {
      if (index < v.Items().size()) {
        emit(v.Items()[index]);
      } else {
        stack.pop_back();
        EndArray();
      }
    } else {
      if (index < v.Members().size()) {
        Key(v.Members()[index].first);
        emit(v.Members()[index].second);
      } else {
        stack.pop_back();
        EndObject();
      }
    }
  }
}

error Writer::Incomplete() const {
  // Reported first, because a refused Close leaves its container open and the unclosed message
  // would hide the cause.
  if (failure_) return failure_;
  if (!open_.empty() || after_key_) return errors::New("json writer: unclosed container");
  return nullptr;
}

Result<std::string> Writer::Finish() && {
  if (error err = Incomplete()) return errors::Fail(err);
  return std::move(out_);
}

error Writer::End() {
  // After a failure the pending rest is not flushed, though earlier batches may already have gone
  // out.
  if (error err = Incomplete()) return err;
  if (sink_ != nullptr) sink_->Flush();
  return nullptr;
}

std::string FormatNumber(double value) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "+Inf" : "-Inf";
  // The shortest round-trip digits come from the scientific form; the plain
  // form is then laid out from them (fixed to_chars would print every exact
  // digit of a large integer instead).
  char buf[64];
  // The longest result has 17 digits, a sign, a point and an exponent such as e-308, 24 characters
  // in all.
  const auto result = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific);
  const std::string_view sci(buf, result.ptr);
  const std::size_t e = sci.find('e');
  const bool negative = sci.front() == '-';
  std::string digits;
  // Collects the digits without sign and point: -2.5e+00 leaves "25".
  for (char c : sci.substr(negative ? 1 : 0, e - (negative ? 1 : 0))) {
    if (c != '.') digits.push_back(c);
  }
  int exponent = 0;
  // std::from_chars accepts a minus but no plus, so only the plus is skipped: e+21 reads as 21,
  // e-07 as -7.
  std::from_chars(sci.data() + e + (sci[e + 1] == '+' ? 2 : 1), sci.data() + sci.size(), exponent);

  const double magnitude = std::fabs(value);
  if (magnitude != 0 && (magnitude < 1e-6 || magnitude >= 1e21)) {
    std::string text(sci.substr(0, e));
    text += exponent < 0 ? "e-" : "e+";
    text += std::to_string(exponent < 0 ? -exponent : exponent);  // no leading zeros: 1e-7
    return text;
  }
  std::string text = negative ? "-" : "";
  // The sign was taken from the text, so negative zero gives "-0".
  if (value == 0) return text + "0";
  const int point = exponent + 1;  // digits before the decimal point
  if (point <= 0) {
    // 0.000001 has the digit 1 and exponent -6, so point is -5: "0.", five zeros, then 1.
    text += "0.";
    text.append(static_cast<std::size_t>(-point), '0');
    text += digits;
  } else if (static_cast<std::size_t>(point) >= digits.size()) {
    // 123456789e12 has nine digits and point 21, so twelve zeros follow.
    text += digits;
    text.append(static_cast<std::size_t>(point) - digits.size(), '0');
  } else {
    // 2.25 has digits "225" and point 1, which splits them into 2 and 25.
    text += digits.substr(0, static_cast<std::size_t>(point));
    text += '.';
    text += digits.substr(static_cast<std::size_t>(point));
  }
  return text;
}

// Control escaping is off, so DEL goes out raw, unlike in a writer with escape_controls set.
std::string Quote(std::string_view text, bool escape_html) {
  std::string out;
  out.reserve(text.size() + 2);
  AppendQuoted(out, text, escape_html, false);
  return out;
}

// Write balances its containers and gives each member a key, so what can fail here is a number: a
// non-finite or malformed literal anywhere in the tree.
Result<std::string> Marshal(const Value& value, WriterOptions options) {
  Writer writer(std::move(options));
  writer.Write(value);
  return std::move(writer).Finish();
}

}  // namespace wi::platform::json
