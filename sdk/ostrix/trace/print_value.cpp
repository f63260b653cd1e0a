/*
 * Formats trace values as text in the manner of Go's fmt package. FormatPrint and FormatPrintln
 * join the plain forms of their values, while FormatPrintf walks a format string, gathers flags,
 * width and precision into a Spec, and passes it with the next value to FormatVerb, which picks a
 * formatter by the value's type. A mistake in the format is no failure: it leaves a marker
 * beginning with "%!" in the output and formatting goes on where it can. The code here keeps no
 * state between calls.
 */
#include "sdk/ostrix/trace/print_value.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <optional>

#include "platform/text/format/format.h"
#include "platform/text/utf8/utf8.h"

namespace wi::sdk::ostrix::trace {
namespace {

// Ends only because each decoded character takes at least one byte off the text; a size of zero
// would loop for ever.
std::size_t CountRunes(std::string_view text) {
  std::size_t count = 0;
  while (!text.empty()) {
    text.remove_prefix(platform::text::utf8::DecodeRune(text).size);
    ++count;
  }
  return count;
}

// The numbers follow the order of the types in the value's variant, so a change of that order must
// be made here too. The names are Go's: a 64-bit signed integer shows as int.
std::string TypeName(const PrintValue& value) {
  switch (value.value().index()) {
    case 0: return "string";
    case 1: return "int";
    case 2: return "uint";
    case 3: return "float64";
    default: return "bool";
  }
}

// Shows the verb, type and value, so nothing is lost: %d given the text hi becomes %!d(string=hi).
std::string BadVerb(char32_t verb, const PrintValue& value) {
  std::string out = "%!";
  platform::text::utf8::AppendRune(out, verb);
  return out + "(" + TypeName(value) + "=" + FormatValue(value) + ")";
}

// The flags, width and precision of one verb, as the format gives them.
struct Spec {
  bool plus = false;
  bool minus = false;
  bool sharp = false;
  bool space = false;
  bool zero = false;
  int width = -1;      // -1: none
  int precision = -1;  // -1: none
};

// text padded with blanks (or zeros, for the zero flag) to the width: on the
// left, or on the right with the minus flag.
std::string Pad(std::string text, const Spec& spec, bool zeros_allowed = true) {
  const std::size_t width = spec.width < 0 ? 0 : static_cast<std::size_t>(spec.width);
  // The width counts characters, so a two-byte letter takes one place; text that is not valid
  // UTF-8 is counted in bytes.
  const std::size_t length = platform::text::utf8::Valid(text) ? CountRunes(text) : text.size();
  if (length >= width) return text;
  const std::size_t fill = width - length;
  // Padding on the right is blank even with the zero flag, as zeros there would change a number's
  // value.
  if (spec.minus) return text + std::string(fill, ' ');
  return std::string(fill, spec.zero && zeros_allowed ? '0' : ' ') + text;
}

// Takes digits from the lowest up, putting each in front of the last. Zero is answered apart,
// since the loop would leave it empty.
std::string Digits(std::uint64_t magnitude, int base, bool upper) {
  const char* digits = upper ? "0123456789ABCDEF" : "0123456789abcdef";
  if (magnitude == 0) return "0";
  std::string out;
  while (magnitude > 0) {
    out.insert(out.begin(), digits[magnitude % static_cast<unsigned>(base)]);
    magnitude /= static_cast<unsigned>(base);
  }
  return out;
}

// %c, %q and %U of a whole number: the character it stands for.
char32_t RuneOf(bool negative, std::uint64_t magnitude) {
  // Negative numbers, surrogates (D800 to DFFF) and numbers past 10FFFF are no characters; they
  // become the replacement character FFFD.
  if (negative || magnitude > 0x10FFFF || (magnitude >= 0xD800 && magnitude <= 0xDFFF)) return 0xFFFD;
  return static_cast<char32_t>(magnitude);
}

// Between single quotes a double quote needs no escape but a single quote does, so these two are
// set by hand. For other characters the double quotes around the text quote's result are cut off
// and single ones put in their place.
std::string QuoteRune(char32_t rune) {
  std::string encoded;
  platform::text::utf8::AppendRune(encoded, rune);
  // The text quote's escapes, with single quotes around the one character.
  std::string quoted = rune == U'"' ? std::string("\"") : platform::text::format::Quote(encoded);
  if (rune != U'"') quoted = quoted.substr(1, quoted.size() - 2);
  if (rune == U'\'') quoted = "\\'";
  return "'" + quoted + "'";
}

// Sign and magnitude come apart, so signed and unsigned values share this code. The verbs c, q and
// U return from the switch; the other known verbs only choose base and prefix there and are put
// together below.
std::string FormatInteger(char32_t verb, const Spec& spec, bool negative, std::uint64_t magnitude,
                          const PrintValue& value) {
  int base = 10;
  bool upper = false;
  std::string prefix;
  switch (verb) {
    case 'v':
    case 'd': break;
    case 'b':
      base = 2;
      if (spec.sharp) prefix = "0b";
      break;
    case 'o': base = 8; break;
    case 'O':
      base = 8;
      prefix = "0o";
      break;
    case 'x':
      base = 16;
      if (spec.sharp) prefix = "0x";
      break;
    case 'X':
      base = 16;
      upper = true;
      if (spec.sharp) prefix = "0X";
      break;
    case 'c': {
      std::string out;
      platform::text::utf8::AppendRune(out, RuneOf(negative, magnitude));
      return Pad(out, spec, false);
    }
    case 'q': return Pad(QuoteRune(RuneOf(negative, magnitude)), spec, false);
    case 'U': {
      std::string out = "U+" + Digits(magnitude, 16, true);
      // At least four digits follow "U+": 0x41 gives "U+41", four characters long, and two zeros
      // make it "U+0041".
      if (out.size() < 6) out.insert(2, 6 - out.size(), '0');
      if (negative) out = "U+" + Digits(0, 16, true);
      if (spec.sharp && !negative && magnitude <= 0x10FFFF &&
          platform::text::format::IsPrint(static_cast<char32_t>(magnitude))) {
        out += " '";
        platform::text::utf8::AppendRune(out, static_cast<char32_t>(magnitude));
        out += "'";
      }
      return Pad(out, spec, false);
    }
    default: return BadVerb(verb, value);
  }
  std::string digits = Digits(magnitude, base, upper);
  const std::string sign = negative ? "-" : spec.plus ? "+" : spec.space ? " " : "";
  if (spec.precision >= 0) {
    // A precision is the least number of digits; zero digits for the value 0.
    if (spec.precision == 0 && magnitude == 0) digits.clear();
    // The sign and prefix do not count here: %.5d of -42 gives -00042.
    if (digits.size() < static_cast<std::size_t>(spec.precision)) {
      digits.insert(0, static_cast<std::size_t>(spec.precision) - digits.size(), '0');
    }
  } else if (spec.zero && !spec.minus && spec.width > 0) {
    // Zeros fill the width after the sign (a prefix does not count).
    const std::size_t room = static_cast<std::size_t>(spec.width) - std::min<std::size_t>(spec.width, sign.size());
    if (digits.size() < room) digits.insert(0, room - digits.size(), '0');
  }
  // Comes after the zero filling, so a number that already starts with 0 gets no second one: %#o
  // of 8 gives 010, and so does %#.3o.
  if (base == 8 && spec.sharp && verb == 'o' && (digits.empty() || digits[0] != '0')) prefix = "0";
  Spec blanks = spec;
  // Any zeros wanted are in the digits by now; more from Pad would land before the sign. With a
  // precision the zero flag is thus ignored: %08.3d of -42 gives four blanks and -042.
  blanks.zero = false;
  return Pad(sign + prefix + digits, blanks);
}

// Go's %b of a float64: the integer mantissa, "p" and the binary exponent.
std::string BinaryFloat(double d) {
  std::uint64_t bits = 0;
  std::memcpy(&bits, &d, sizeof bits);
  std::uint64_t mantissa = bits & ((std::uint64_t(1) << 52) - 1);
  int exponent = static_cast<int>((bits >> 52) & 0x7FF);
  // A stored exponent of 0 marks zero and the subnormal numbers, which have no hidden leading bit
  // but share the scale of exponent 1. Other numbers get the hidden bit put back.
  if (exponent == 0) {
    ++exponent;
  } else {
    mantissa |= std::uint64_t(1) << 52;
  }
  // Takes off the bias of 1023, and 52 more because the mantissa is read as a whole number: 1.0
  // gives 4503599627370496p-52.
  exponent += -1023 - 52;
  return std::string(bits >> 63 ? "-" : "") + std::to_string(mantissa) + "p" + (exponent >= 0 ? "+" : "") +
         std::to_string(exponent);
}

// The C library's form of one floating-point verb, then Go's spelling of it:
// exponents of hexadecimal floats have at least two digits.
std::string CFloat(char verb, const Spec& spec, double d) {
  // Width and sign flags are left out of the C format, because FormatFloat adds them itself.
  std::string format = "%";
  if (spec.sharp) format += '#';
  if (spec.precision >= 0) format += "." + std::to_string(spec.precision);
  format += verb == 'x' ? 'a' : verb == 'X' ? 'A' : verb;
  // The first call only measures. The buffer then has one byte more for the terminating zero,
  // which the resize drops again.
  const int n = std::snprintf(nullptr, 0, format.c_str(), d);
  if (n <= 0) return std::string();
  std::string out(static_cast<std::size_t>(n) + 1, '\0');
  std::snprintf(out.data(), out.size(), format.c_str(), d);
  out.resize(static_cast<std::size_t>(n));
  if (verb == 'x' || verb == 'X') {
    const std::size_t p = out.find_last_of("pP");
    // A length of 3 from the p means a single exponent digit, so 0x1p+0 becomes 0x1p+00.
    if (p != std::string::npos && out.size() - p == 3) out.insert(p + 2, "0");
  }
  return out;
}

std::string FormatFloat(char32_t verb, const Spec& spec, double d, const PrintValue& value) {
  switch (verb) {
    case 'v':
    case 'b':
    case 'e':
    case 'E':
    case 'f':
    case 'F':
    case 'g':
    case 'G':
    case 'x':
    case 'X': break;
    default: return BadVerb(verb, value);
  }
  // Tested after the verb, so a wrong verb is still reported for these values. They are padded
  // with blanks even under the zero flag.
  if (std::isnan(d) || std::isinf(d)) {
    std::string text = std::isnan(d) ? "NaN" : d > 0 ? "+Inf" : "-Inf";
    if (std::isnan(d) && spec.plus) text = "+NaN";
    if (std::isnan(d) && !spec.plus && spec.space) text = " NaN";
    if (d > 0 && std::isinf(d) && !spec.plus && spec.space) text = " Inf";
    return Pad(text, spec, false);
  }
  std::string number;
  if (verb == 'b') {
    number = BinaryFloat(d);
  } else if ((verb == 'v' || verb == 'g' || verb == 'G') && spec.precision < 0 && !spec.sharp) {
    number = platform::text::format::Float(d);  // the shortest digits
    if (verb == 'G') {
      for (char& c : number) c = c == 'e' ? 'E' : c;
    }
  } else {
    // The narrowing cast loses nothing, since the switch above let through only ASCII verbs.
    const char c_verb = verb == 'v' ? 'g' : verb == 'F' ? 'f' : static_cast<char>(verb);
    number = CFloat(c_verb, spec, d);
  }
  std::string sign;
  // The minus is taken off the number so that zeros can go between sign and digits.
  if (!number.empty() && number[0] == '-') {
    sign = "-";
    number.erase(0, 1);
  } else if (spec.plus) {
    sign = "+";
  } else if (spec.space) {
    sign = " ";
  }
  if (spec.zero && !spec.minus && spec.width > 0) {
    // For %07.1f of -1.5, room is 6 and 1.5 gets three zeros, giving -0001.5.
    const std::size_t room = static_cast<std::size_t>(spec.width) - std::min<std::size_t>(spec.width, sign.size());
    if (number.size() < room) number.insert(0, room - number.size(), '0');
  }
  Spec blanks = spec;
  blanks.zero = false;
  return Pad(sign + number, blanks);
}

std::string FormatText(char32_t verb, const Spec& spec, const std::string& text, const PrintValue& value) {
  switch (verb) {
    case 'v':
    case 's': {
      if (spec.precision < 0) return Pad(text, spec);
      // A precision limits the characters taken from the text.
      std::string_view rest = text;
      std::size_t taken = 0;
      // The loop counts characters while taken counts bytes, so the cut does not split a valid
      // character.
      for (int i = 0; i < spec.precision && taken < rest.size(); ++i) {
        taken += platform::text::utf8::DecodeRune(rest.substr(taken)).size;
      }
      return Pad(std::string(rest.substr(0, taken)), spec);
    }
    case 'q': return Pad(platform::text::format::Quote(text), spec);
    case 'x':
    case 'X': {
      const char* digits = verb == 'x' ? "0123456789abcdef" : "0123456789ABCDEF";
      // Here a precision limits bytes, not characters.
      const std::size_t length =
          spec.precision >= 0 ? std::min(text.size(), static_cast<std::size_t>(spec.precision)) : text.size();
      std::string out;
      for (std::size_t i = 0; i < length; ++i) {
        if (spec.space && i > 0) out += ' ';
        // The prefix comes once, or before each byte when the space flag parts them: for hi, %#x
        // gives 0x6869 and "% #x" gives 0x68 0x69.
        if (spec.sharp && (i == 0 || spec.space)) out += verb == 'x' ? "0x" : "0X";
        // Where char is signed, a byte from 0x80 up would be negative and index outside the digits
        // without this cast.
        const auto byte = static_cast<unsigned char>(text[i]);
        out += digits[byte >> 4];
        out += digits[byte & 15];
      }
      return Pad(out, spec);
    }
    default: return BadVerb(verb, value);
  }
}

std::string FormatVerb(char32_t verb, const Spec& spec, const PrintValue& value) {
  const auto& v = value.value();
  // Handled before the type is looked at, as it suits every value.
  if (verb == 'T') return Pad(TypeName(value), spec, false);
  if (const auto* text = std::get_if<std::string>(&v)) return FormatText(verb, spec, *text, value);
  if (const auto* i = std::get_if<std::int64_t>(&v)) {
    // Negating as unsigned keeps the lowest int64 right: its magnitude, 2 to the power 63, does
    // not fit the signed type.
    const std::uint64_t magnitude =
        *i < 0 ? std::uint64_t(0) - static_cast<std::uint64_t>(*i) : static_cast<std::uint64_t>(*i);
    return FormatInteger(verb, spec, *i < 0, magnitude, value);
  }
  if (const auto* u = std::get_if<std::uint64_t>(&v)) return FormatInteger(verb, spec, false, *u, value);
  if (const auto* d = std::get_if<double>(&v)) return FormatFloat(verb, spec, *d, value);
  if (verb == 't' || verb == 'v') return Pad(FormatValue(value), spec, false);
  return BadVerb(verb, value);
}

// A width or precision given as "*": the value must be a whole number.
std::optional<int> IntFromValue(const PrintValue& value) {
  const auto& v = value.value();
  if (const auto* i = std::get_if<std::int64_t>(&v)) {
    // The limit of one million either way bounds the padding a value can ask for and makes the
    // cast to int exact. Negative numbers pass, as the caller gives them a meaning.
    if (*i > 1000000 || *i < -1000000) return std::nullopt;
    return static_cast<int>(*i);
  }
  if (const auto* u = std::get_if<std::uint64_t>(&v)) {
    if (*u > 1000000) return std::nullopt;
    return static_cast<int>(*u);
  }
  return std::nullopt;
}

}  // namespace

std::string FormatValue(const PrintValue& value) {
  const auto& v = value.value();
  if (auto* s = std::get_if<std::string>(&v)) return *s;
  if (auto* i = std::get_if<std::int64_t>(&v)) return std::to_string(*i);
  if (auto* u = std::get_if<std::uint64_t>(&v)) return std::to_string(*u);
  if (auto* d = std::get_if<double>(&v)) return platform::text::format::Float(*d);
  // Only bool is left here; a type added to the variant without a test above would make std::get
  // throw.
  return std::get<bool>(v) ? "true" : "false";
}

std::string FormatPrint(const PrintValues& values) {
  std::string out;
  for (std::size_t i = 0; i < values.size(); ++i) {
    // Unlike FormatPrintln, puts a blank only where neither neighbour is text.
    if (i > 0 && !values[i - 1].IsText() && !values[i].IsText()) out += ' ';
    out += FormatValue(values[i]);
  }
  return out;
}

std::string FormatPrintln(const PrintValues& values) {
  std::string out;
  for (std::size_t i = 0; i < values.size(); ++i) {
    if (i > 0) out += ' ';
    out += FormatValue(values[i]);
  }
  out += '\n';
  return out;
}

// Reads each verb in a fixed order: flags, width, precision, letter. Here i is the place in the
// format and next the first value not yet used; a "*" uses up a value before the verb does.
std::string FormatPrintf(std::string_view format, const PrintValues& values) {
  std::string out;
  std::size_t next = 0;
  std::size_t i = 0;
  while (i < format.size()) {
    const char c = format[i];
    if (c != '%') {
      out += c;
      ++i;
      continue;
    }
    ++i;
    Spec spec;
    for (; i < format.size(); ++i) {
      const char flag = format[i];
      if (flag == '+') {
        spec.plus = true;
      } else if (flag == '-') {
        spec.minus = true;
        // Minus beats zero in either order: it clears the flag here, and a later 0 is not taken
        // up.
        spec.zero = false;
      } else if (flag == '#') {
        spec.sharp = true;
      } else if (flag == ' ') {
        spec.space = true;
      } else if (flag == '0') {
        spec.zero = !spec.minus;
      } else {
        break;
      }
    }
    if (i < format.size() && format[i] == '*') {
      ++i;
      std::optional<int> width = next < values.size() ? IntFromValue(values[next]) : std::nullopt;
      // Moves on even when the value is missing or no whole number, so next can pass the end of
      // values; hence the later tests use < and >=. For %*d with the text x and 5, the output is
      // %!(BADWIDTH)5.
      ++next;
      if (!width) {
        out += "%!(BADWIDTH)";
      } else {
        spec.width = *width;
        // A negative width means padding on the right: -5 and 42 give 42 and three blanks.
        if (spec.width < 0) {
          spec.width = -spec.width;
          spec.minus = true;
          spec.zero = false;
        }
      }
    } else {
      for (; i < format.size() && format[i] >= '0' && format[i] <= '9'; ++i) {
        // Capping at every digit keeps the multiplication within int however long the number is.
        spec.width = std::min((spec.width < 0 ? 0 : spec.width) * 10 + (format[i] - '0'), 1000000);
      }
    }
    if (i < format.size() && format[i] == '.') {
      ++i;
      if (i < format.size() && format[i] == '*') {
        ++i;
        std::optional<int> precision = next < values.size() ? IntFromValue(values[next]) : std::nullopt;
        ++next;
        if (!precision) {
          out += "%!(BADPREC)";
        } else {
          // A negative precision counts as none given.
          spec.precision = *precision < 0 ? -1 : *precision;
        }
      } else {
        // A dot without digits means precision 0, so %.f acts as %.0f.
        spec.precision = 0;
        for (; i < format.size() && format[i] >= '0' && format[i] <= '9'; ++i) {
          spec.precision = std::min(spec.precision * 10 + (format[i] - '0'), 1000000);
        }
      }
    }
    // The format ended inside a verb: 50% gives 50%!(NOVERB). Unused values are still listed after
    // the loop.
    if (i >= format.size()) {
      out += "%!(NOVERB)";
      break;
    }
    // Decoded as a whole character, so a verb outside ASCII shows unbroken in its marker.
    const platform::text::utf8::Rune verb = platform::text::utf8::DecodeRune(format.substr(i));
    i += verb.size;
    // Uses up no value and ignores flags, width and precision.
    if (verb.value == U'%') {
      out += '%';
      continue;
    }
    // For "%d %d" with only 7, the output is 7 %!d(MISSING).
    if (next >= values.size()) {
      out += "%!";
      platform::text::utf8::AppendRune(out, verb.value);
      out += "(MISSING)";
      continue;
    }
    out += FormatVerb(verb.value, spec, values[next++]);
  }
  // Values left over are listed with their types: %d with 7 and 8 gives 7%!(EXTRA int=8).
  if (next < values.size()) {
    out += "%!(EXTRA ";
    for (std::size_t k = next; k < values.size(); ++k) {
      if (k > next) out += ", ";
      out += TypeName(values[k]) + "=" + FormatValue(values[k]);
    }
    out += ")";
  }
  return out;
}

}  // namespace wi::sdk::ostrix::trace
