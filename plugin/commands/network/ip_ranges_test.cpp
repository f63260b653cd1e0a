#include "plugin/commands/network/ip_ranges.h"

#include <gtest/gtest.h>

namespace wi::plugin::commands::network {
namespace {

// The ranges as "start-end" texts joined by "|", or "FAILS" for the message.
std::string Parsed(std::string_view text) {
  auto ranges = ParseIPRanges(text);
  if (!ranges) {
    EXPECT_EQ(ranges.error()->Error(), kBadRangeMessage);
    return "FAILS";
  }
  std::string out;
  for (const auto& range : *ranges) {
    if (!out.empty()) out += "|";
    out += "<" + range.StartingIPAddress.value_or("ABSENT") + ">-<" + range.EndingIPAddress.value_or("ABSENT") + ">";
  }
  return out;
}

TEST(ParseIPRangesTest, CutsTrimsNothingAndRejectsItemsWithoutOneDash) {
  const struct {
    std::string_view text;
    std::string want;
  } cases[] = {
      {"192.168.0.10-192.168.0.20", "<192.168.0.10>-<192.168.0.20>"},
      {"10.0.0.2-10.0.0.9,10.0.0.20-10.0.0.30", "<10.0.0.2>-<10.0.0.9>|<10.0.0.20>-<10.0.0.30>"},
      // empty items are skipped: between two ranges, leading, trailing
      {"a-b,,c-d", "<a>-<b>|<c>-<d>"},
      {",a-b,", "<a>-<b>"},
      // commas only, or nothing, give no range
      {"", ""},
      {",,,", ""},
      // no trimming and no address check
      {" a - b ", "< a >-< b >"},
      {"a-b, c-d", "<a>-<b>|< c>-<d>"},
      {"-", "<>-<>"},
      {"a-", "<a>-<>"},
      {"-b", "<>-<b>"},
      {"not an address-x", "<not an address>-<x>"},
      // one dash per item, exactly
      {"10.0.0.1", "FAILS"},
      {"a-b-c", "FAILS"},
      {"fe80::1-fe80::2-", "FAILS"},
      {"a-b,c", "FAILS"},
      {"a-b, ", "FAILS"},
      {" ", "FAILS"},
      {"--", "FAILS"},
  };
  for (const auto& c : cases) EXPECT_EQ(Parsed(c.text), c.want) << "'" << c.text << "'";
}

TEST(IPRangesTextTest, PadsEachAddressToFifteenCharacters) {
  using Ranges = std::vector<std::optional<models::IPAddressRange>>;
  auto range = [](std::optional<std::string> start, std::optional<std::string> end) {
    return models::IPAddressRange{.EndingIPAddress = std::move(end), .StartingIPAddress = std::move(start)};
  };
  const struct {
    std::optional<Ranges> ranges;
    std::string want;
  } cases[] = {
      {Ranges{range("10.0.0.2", "10.0.0.9"), range("10.0.0.20", "10.0.0.30")},
       "[10.0.0.2       10.0.0.9       ][10.0.0.20      10.0.0.30      ]"},
      {std::nullopt, ""},
      {Ranges{}, ""},
      {Ranges{std::nullopt}, "[-              -              ]"},
      {Ranges{range(std::nullopt, "1")}, "[-              1              ]"},
      // longer addresses are not cut
      {Ranges{range("2001:db8:0:0:0:0:0:1", "123456789012345")}, "[2001:db8:0:0:0:0:0:1123456789012345]"},
      // the width counts characters, not bytes
      {Ranges{range("é", "")}, "[é                             ]"},
  };
  for (const auto& c : cases) EXPECT_EQ(IPRangesText(c.ranges), c.want);
}

}  // namespace
}  // namespace wi::plugin::commands::network
