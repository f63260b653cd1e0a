#pragma once
// Address ranges as the network commands take them on the command line
// ("startIP-endIP[,startIP-endIP]") and show them in a table cell.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "models/ip_address_range.h"
#include "platform/errors/error.h"

namespace wi::plugin::commands::network {

// The message id of an item that is not one start and one end address.
inline constexpr std::string_view kBadRangeMessage =
    "Error while updating network: provide a range of IP addresses \"startIP-endIP\".";

// The ranges of the text, in order: cut at every ",", empty items skipped,
// every other item cut at every "-" into exactly a start and an end address,
// kept as typed (no trimming, no address check). An item with no "-" or more
// than one fails with an error whose text is kBadRangeMessage. A text of
// empty items only gives no range.
Result<std::vector<models::IPAddressRange>> ParseIPRanges(std::string_view text);

// The "IP Range" cell: per range "[start end]" with each address padded with
// blanks to 15 characters (longer ones kept whole), the ranges one after the
// other; an absent address, and both of a null entry, count as "-"; empty
// text without ranges.
std::string IPRangesText(const std::optional<std::vector<std::optional<models::IPAddressRange>>>& ranges);

}  // namespace wi::plugin::commands::network
