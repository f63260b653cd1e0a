/*
 * Turns the address ranges typed by the user into models, and models back into the text of a table
 * cell. The parser uses Cut twice, at commas and then at the dashes within an item; the cell
 * writer pads through AppendPadded. No state is kept between calls.
 */
#include "plugin/commands/network/ip_ranges.h"

#include "platform/text/utf8/utf8.h"

namespace wi::plugin::commands::network {
namespace {

// The parts of text between the separators, empty ones included.
std::vector<std::string_view> Cut(std::string_view text, char separator) {
  // The parts are views into text and must not outlive its characters.
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  for (std::size_t at = text.find(separator); at != std::string_view::npos; at = text.find(separator, start)) {
    parts.push_back(text.substr(start, at - start));
    start = at + 1;
  }
  // The rest after the last separator is kept even when empty, so "a-" counts as two parts.
  parts.push_back(text.substr(start));
  return parts;
}

// The text left-aligned in a field of width characters (runes; an invalid
// byte counts as one), as a %-15s verb pads it.
void AppendPadded(std::string& out, std::string_view text, std::size_t width) {
  std::size_t runes = 0;
  for (std::string_view rest = text; !rest.empty(); ++runes) {
    rest.remove_prefix(platform::text::utf8::DecodeRune(rest).size);
  }
  out += text;
  // The comparison keeps the unsigned subtraction from wrapping on longer text.
  if (runes < width) out.append(width - runes, ' ');
}

}  // namespace

Result<std::vector<models::IPAddressRange>> ParseIPRanges(std::string_view text) {
  std::vector<models::IPAddressRange> ranges;
  for (std::string_view item : Cut(text, ',')) {
    if (item.empty()) continue;
    const std::vector<std::string_view> addresses = Cut(item, '-');
    if (addresses.size() != 2) return platform::errors::Fail(std::string(kBadRangeMessage));
    ranges.push_back(models::IPAddressRange{.EndingIPAddress = std::string(addresses[1]),
                                            .StartingIPAddress = std::string(addresses[0])});
  }
  return ranges;
}

std::string IPRangesText(const std::optional<std::vector<std::optional<models::IPAddressRange>>>& ranges) {
  constexpr std::size_t kWidth = 15;
  std::string text;
  if (!ranges) return text;
  for (const std::optional<models::IPAddressRange>& range : *ranges) {
    // Gives the references below an object to bind to when the entry is null.
    const std::optional<std::string> none;
    const std::optional<std::string>& start = range ? range->StartingIPAddress : none;
    const std::optional<std::string>& end = range ? range->EndingIPAddress : none;
    text += '[';
    AppendPadded(text, start ? std::string_view(*start) : "-", kWidth);
    AppendPadded(text, end ? std::string_view(*end) : "-", kWidth);
    text += ']';
  }
  return text;
}

}  // namespace wi::plugin::commands::network
