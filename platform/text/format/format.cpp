/*
 * Turns single values into text for messages; the functions keep no state and return new strings.
 * Quote decodes its text one rune at a time, lets through what IsPrint accepts, and writes the
 * rest as short escapes or through AppendHex. Float has std::to_chars choose the shortest digits,
 * reads the exponent back from them and picks exponent or plain form by it.
 */
#include "platform/text/format/format.h"

#include <utf8proc.h>

#include <charconv>
#include <cmath>

#include "platform/text/utf8/utf8.h"

namespace wi::platform::text::format {
namespace {

constexpr char kHex[] = "0123456789abcdef";

// Writes the low 4 * digits bits, highest first, with leading zeros kept: 0xa0 with 4 digits goes
// through shifts 12, 8, 4 and 0 and gives 00a0.
void AppendHex(std::string& out, std::uint32_t value, int digits) {
  for (int shift = 4 * (digits - 1); shift >= 0; shift -= 4) out.push_back(kHex[(value >> shift) & 0xF]);
}

}  // namespace

bool IsPrint(char32_t rune) {
  // The ASCII blank needs its own test because the switch leaves out the space separator category,
  // which also makes a no-break space unprintable.
  if (rune == ' ') return true;
  if (rune > 0x10FFFF) return false;
  switch (utf8proc_category(static_cast<utf8proc_int32_t>(rune))) {
    case UTF8PROC_CATEGORY_LU:
    case UTF8PROC_CATEGORY_LL:
    case UTF8PROC_CATEGORY_LT:
    case UTF8PROC_CATEGORY_LM:
    case UTF8PROC_CATEGORY_LO:
    case UTF8PROC_CATEGORY_MN:
    case UTF8PROC_CATEGORY_MC:
    case UTF8PROC_CATEGORY_ME:
    case UTF8PROC_CATEGORY_ND:
    case UTF8PROC_CATEGORY_NL:
    case UTF8PROC_CATEGORY_NO:
    case UTF8PROC_CATEGORY_PC:
    case UTF8PROC_CATEGORY_PD:
    case UTF8PROC_CATEGORY_PS:
    case UTF8PROC_CATEGORY_PE:
    case UTF8PROC_CATEGORY_PI:
    case UTF8PROC_CATEGORY_PF:
    case UTF8PROC_CATEGORY_PO:
    case UTF8PROC_CATEGORY_SM:
    case UTF8PROC_CATEGORY_SC:
    case UTF8PROC_CATEGORY_SK:
    case UTF8PROC_CATEGORY_SO: return true;
    default: return false;
  }
}

std::string Quote(std::string_view text) {
  std::string out = "\"";
  while (!text.empty()) {
    const utf8::Rune r = utf8::DecodeRune(text);
    const std::string_view bytes = text.substr(0, r.size);
    text.remove_prefix(r.size);
    if (!r.valid) {
      out += "\\x";
      AppendHex(out, static_cast<unsigned char>(bytes[0]), 2);
      continue;
    }
    const char32_t c = r.value;
    // Both are punctuation, so IsPrint would accept them; testing them first keeps them from going
    // out without a backslash.
    if (c == '"' || c == '\\') {
      out.push_back('\\');
      out.push_back(static_cast<char>(c));
    } else if (IsPrint(c)) {
      out.append(bytes);
    } else if (c == '\a') {
      out += "\\a";
    } else if (c == '\b') {
      out += "\\b";
    } else if (c == '\f') {
      out += "\\f";
    } else if (c == '\n') {
      out += "\\n";
    } else if (c == '\r') {
      out += "\\r";
    } else if (c == '\t') {
      out += "\\t";
    } else if (c == '\v') {
      out += "\\v";
    } else if (c < ' ' || c == 0x7F) {
      out += "\\x";
      AppendHex(out, c, 2);
    } else if (c < 0x10000) {
      out += "\\u";
      AppendHex(out, c, 4);
    } else {
      out += "\\U";
      AppendHex(out, c, 8);
    }
  }
  out.push_back('"');
  return out;
}

std::string Join(const std::vector<std::string>& items) {
  std::string out = "[";
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (i > 0) out.push_back(' ');
    out += items[i];
  }
  out.push_back(']');
  return out;
}

std::string List(const std::vector<std::string>& items) { return Join(items); }

std::string Float(double value) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "+Inf" : "-Inf";
  char buf[64];
  const auto sci = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific);
  const std::string_view text(buf, sci.ptr);
  const std::size_t e = text.find('e');
  int exponent = 0;
  // std::from_chars takes a minus sign but no plus, so a plus is stepped over: 1e+06 is read from
  // 06 as 6, 1.5e-05 from -05 as -5.
  std::from_chars(text.data() + e + (text[e + 1] == '+' ? 2 : 1), text.data() + text.size(), exponent);
  if (value != 0 && (exponent < -4 || exponent >= 6)) {
    std::string out(text.substr(0, e));
    out += exponent < 0 ? "e-" : "e+";
    const int magnitude = exponent < 0 ? -exponent : exponent;
    if (magnitude < 10) out.push_back('0');
    out += std::to_string(magnitude);
    return out;
  }
  // Plain form: below 1e6 the fixed form's shortest digits are exact.
  const auto fixed = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed);
  // Only exponents from -4 to 5 get here, so the text fits buf; 1e300 in this form would need 301
  // digits.
  return std::string(buf, fixed.ptr);
}

std::string Bool(bool value) { return value ? "true" : "false"; }

std::string Int(std::int64_t value) { return std::to_string(value); }

}  // namespace wi::platform::text::format
