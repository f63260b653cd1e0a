/*
 * Splits a URL text into prefix, path, query and fragment and joins them again. ParseURL cuts from
 * the right, fragment first and query next, then separates scheme and authority from the path. It
 * keeps path and fragment both raw and decoded, and String picks between the two through
 * EncodedForm. The query is carried as raw text, neither checked nor encoded here, so whoever
 * replaces it must supply it already encoded.
 */
#include "sdk/common/rest/url_text.h"

#include "sdk/common/rest/percent_bytes.h"

namespace wi::sdk::common::rest {
namespace {

enum class Part { Path, Fragment, Host };

// Whether byte c must be percent-encoded in the given part.
bool MustEscape(unsigned char c, Part part) {
  // Unreserved bytes stay plain in each part; the switch settles the rest, where the answer can
  // depend on the part.
  if (Unreserved(c)) return false;
  switch (c) {
    case '$':
    case '&':
    case '+':
    case ',':
    case '/':
    case ':':
    case ';':
    case '=':
    case '@': return false;
    // In a path a bare ? would start the query when the result is read again; inside a fragment it
    // has no such meaning.
    case '?': return part != Part::Fragment;
    case '!':
    case '(':
    case ')':
    case '*': return part != Part::Fragment;
    default: return true;
  }
}

// The decoded text, or the bad escape that stops it.
Result<std::string> Unescape(std::string_view text, std::string_view url) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '%') {
      out += text[i];
      continue;
    }
    // Two more bytes must follow the percent sign. For "a%4" i is 1 and i + 2 equals the size 3,
    // so the escape is cut short, and substr gives the shorter "%4" for the message.
    if (i + 2 >= text.size() || HexValue(text[i + 1]) < 0 || HexValue(text[i + 2]) < 0) {
      std::string_view bad = text.substr(i, 3);
      return platform::errors::Fail("parse \"" + std::string(url) + "\": invalid URL escape \"" + std::string(bad) +
                                    "\"");
    }
    // A plus sign is copied as it is, unlike in form decoding; "%2F" gives 2 * 16 + 15 = 47, the
    // slash.
    out += static_cast<char>(HexValue(text[i + 1]) * 16 + HexValue(text[i + 2]));
    i += 2;
  }
  return out;
}

std::string Escape(std::string_view text, Part part) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(text.size());
  // The unsigned type keeps both table indexes within 0 to 15 for bytes above 0x7f: 0xC3 gives 12
  // and 3, written as %C3.
  for (unsigned char c : text) {
    if (MustEscape(c, part)) {
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 15];
    } else {
      out += static_cast<char>(c);
    }
  }
  return out;
}

// Whether raw is a valid encoded form of its part: escapes and the bytes that
// need none only (the sub-delimiters and brackets are allowed as written).
bool ValidEncoded(std::string_view raw, Part part) {
  for (unsigned char c : raw) {
    switch (c) {
      case '!':
      case '$':
      case '&':
      case '\'':
      case '(':
      case ')':
      case '*':
      case '+':
      case ',':
      case ';':
      case '=':
      case ':':
      case '@':
      case '[':
      case ']':
      // A percent sign passes without a look at its digits, because ParseURL has already run
      // Unescape over the same raw text.
      case '%': continue;
      default:
        if (MustEscape(c, part)) return false;
    }
  }
  return true;
}

// The raw form wins where it is valid because decoding loses information: "/a%2Fb" decodes to
// "/a/b", which would be written back as two path segments.
std::string EncodedForm(const std::string& raw, const std::string& decoded, Part part) {
  return ValidEncoded(raw, part) ? raw : Escape(decoded, part);
}

bool HasControlByte(std::string_view text) {
  for (unsigned char c : text) {
    // Bytes from 0x80 up pass, so UTF-8 text is accepted; with a signed char they would be
    // negative and count as below 0x20.
    if (c < 0x20 || c == 0x7f) return true;
  }
  return false;
}

// The length of a scheme and its colon at the start of text, or 0.
std::size_t SchemeLength(std::string_view text) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    if (letter) continue;
    if (i > 0 && ((c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.')) continue;
    return c == ':' && i > 0 ? i + 1 : 0;
  }
  return 0;
}

}  // namespace

std::string URLText::String() const {
  std::string out = prefix + EncodedForm(raw_path, path, Part::Path);
  // The flag, not the length of the query, decides on the question mark, so "/p?" keeps it.
  if (has_query) out += "?" + raw_query;
  if (has_fragment) out += "#" + EncodedForm(raw_fragment, fragment, Part::Fragment);
  return out;
}

Result<URLText> ParseURL(std::string_view text) {
  if (HasControlByte(text)) {
    return platform::errors::Fail("parse \"" + std::string(text) + "\": net/url: invalid control character in URL");
  }
  URLText url;
  std::string_view rest = text;
  // The fragment goes first because a ? after the # belongs to it. This also sets which error is
  // reported when there are several: fragment, then host, port and path.
  if (const auto hash = rest.find('#'); hash != std::string_view::npos) {
    url.has_fragment = true;
    url.raw_fragment = std::string(rest.substr(hash + 1));
    auto fragment = Unescape(url.raw_fragment, text);
    if (!fragment) return platform::errors::Fail(fragment.error());
    url.fragment = std::move(*fragment);
    rest = rest.substr(0, hash);
  }
  if (const auto question = rest.find('?'); question != std::string_view::npos) {
    url.has_query = true;
    url.raw_query = std::string(rest.substr(question + 1));
    rest = rest.substr(0, question);
  }
  const std::size_t scheme = SchemeLength(rest);
  std::size_t path_start = scheme;
  if (rest.substr(scheme).starts_with("//")) {
    const std::size_t authority_start = scheme + 2;
    const std::size_t slash = rest.find('/', authority_start);
    path_start = slash == std::string_view::npos ? rest.size() : slash;
    std::string_view authority = rest.substr(authority_start, path_start - authority_start);
    // User information ends at the last @ and is cut off, so that the colon in "u:p@h" is not
    // taken for the start of a port.
    std::string_view host =
        authority.substr(authority.rfind('@') == std::string_view::npos ? 0 : authority.rfind('@') + 1);
    // The decoded host is thrown away; this call only checks the escapes, and the prefix keeps the
    // authority as written.
    if (auto unescaped = Unescape(host, text); !unescaped) return platform::errors::Fail(unescaped.error());
    const std::size_t bracket = host.rfind(']');
    const std::size_t colon = host.rfind(':');
    // A colon inside brackets is part of an IPv6 address: "[::1]" has no port, "[::1]:80" has one.
    // An empty port, as in "h:", passes the digit loop.
    if (colon != std::string_view::npos && (bracket == std::string_view::npos || colon > bracket)) {
      const std::string_view port = host.substr(colon + 1);
      for (char c : port) {
        if (c < '0' || c > '9') {
          return platform::errors::Fail("parse \"" + std::string(text) + "\": invalid port \"" +
                                        std::string(host.substr(colon)) + "\" after host");
        }
      }
    }
  }
  url.prefix = std::string(rest.substr(0, path_start));
  url.raw_path = std::string(rest.substr(path_start));
  auto path = Unescape(url.raw_path, text);
  if (!path) return platform::errors::Fail(path.error());
  url.path = std::move(*path);
  return url;
}

}  // namespace wi::sdk::common::rest
