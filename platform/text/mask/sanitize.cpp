#include "platform/text/mask/sanitize.h"

#include <re2/re2.h>

namespace wi::platform::text::mask {
namespace {

RE2::Options ByteOptions() {
  RE2::Options options;
  options.set_encoding(RE2::Options::EncodingLatin1);
  options.set_log_errors(false);
  return options;
}

const RE2& HeaderLine() {
  static const RE2 pattern(R"((?m)^(Authorization|X-Auth\S*): .*)", ByteOptions());
  return pattern;
}

const RE2& FormParameter() {
  static const RE2 pattern(R"((?i)(password|token|apikey|passcode)=[^&]*(&|$))", ByteOptions());
  return pattern;
}

// The value is read as a JSON string first (so that a comma or an escaped
// quotation mark inside it does not end it early), then extended to the last
// quotation mark before the next comma; text that is no complete JSON string
// falls back to the quotation-mark-to-quotation-mark form.
const RE2& JsonValue() {
  static const RE2 pattern(
      R"re((?i)"([^"]*(password|token|apikey)[^"_]*)":\s*(?:"(?:[^"\\]|\\.)*"(?:[^,]*")?|"[^,]*"))re",
      ByteOptions());
  return pattern;
}

}  // namespace

std::string Sanitize(std::string_view dump) {
  std::string text(dump);
  const std::string hidden(kPrivateDataHidden);
  RE2::GlobalReplace(&text, HeaderLine(), "\\1: " + hidden);
  // JSON values before parameters: a JSON secret that itself holds "token="
  // or "password=" is then hidden whole, instead of the parameter step
  // cutting into it and leaving its first part in view.
  RE2::GlobalReplace(&text, JsonValue(), "\"\\1\":\"" + hidden + "\"");
  RE2::GlobalReplace(&text, FormParameter(), "\\1=" + hidden + "\\2");
  return text;
}

}  // namespace wi::platform::text::mask
