// The address ranges of the network commands from any text: it gives the
// ranges of its non-empty items, each cut at its one "-", or the range
// message when an item has no "-" or several; the ranges' cell text is made
// for any addresses.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "plugin/commands/network/ip_ranges.h"
#include "tests/fuzz/fuzz_check.h"

namespace {

namespace network = wi::plugin::commands::network;

// The non-empty items of the text between its commas.
std::vector<std::string_view> Items(std::string_view text) {
  std::vector<std::string_view> items;
  while (true) {
    const std::size_t comma = text.find(',');
    const std::string_view item = text.substr(0, comma);
    if (!item.empty()) items.push_back(item);
    if (comma == std::string_view::npos) return items;
    text.remove_prefix(comma + 1);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const std::vector<std::string_view> items = Items(text);
  bool all_one_dash = true;
  for (std::string_view item : items) {
    if (item.find('-') == std::string_view::npos || item.find('-') != item.rfind('-')) all_one_dash = false;
  }

  auto ranges = network::ParseIPRanges(text);
  if (!ranges) {
    WI_FUZZ_CHECK(!all_one_dash, "only an item without exactly one dash fails");
    WI_FUZZ_CHECK_SAME_TEXT(ranges.error()->Error(), network::kBadRangeMessage, "a failure is the range message");
    return 0;
  }
  WI_FUZZ_CHECK(all_one_dash, "an item without exactly one dash fails");
  WI_FUZZ_CHECK(ranges->size() == items.size(), "one range per non-empty item");
  std::vector<std::optional<wi::models::IPAddressRange>> shown;
  for (std::size_t i = 0; i < items.size(); ++i) {
    const auto& range = (*ranges)[i];
    WI_FUZZ_CHECK(range.StartingIPAddress && range.EndingIPAddress, "both addresses are set");
    WI_FUZZ_CHECK_SAME_TEXT(*range.StartingIPAddress + "-" + *range.EndingIPAddress, items[i],
                            "the addresses are the item's two parts, as typed");
    shown.emplace_back(range);
  }
  const std::string cell = network::IPRangesText(shown);
  WI_FUZZ_CHECK(cell.size() >= 32 * items.size(), "each range takes at least 32 characters");
  WI_FUZZ_CHECK(items.empty() == cell.empty(), "the cell is empty exactly without ranges");
  return 0;
}
