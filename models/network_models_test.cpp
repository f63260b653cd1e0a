/*
 * Pins how the network models are written as JSON, read back and validated. Most cases build a
 * model with designated initializers, turn it into its JSON text or its validation text, and
 * compare that with a full literal, so key order and message order are part of what is checked.
 * The last two tests go the other way and read JSON into a model, where a null result means
 * success. Every test runs in one fixture that sets up the allowed values first.
 */
#include <gtest/gtest.h>

#include "models/allowed_values.h"
#include "models/ip_address_range.h"
#include "models/model.h"
#include "models/network.h"
#include "models/network_create.h"
#include "models/network_reference.h"
#include "models/network_update.h"
#include "models/networks.h"
#include "models/test_texts.h"

namespace wi::models {
namespace {

using test_texts::Text;
using test_texts::ValidationText;

using Ranges = std::vector<std::optional<IPAddressRange>>;

// Takes the start first although the struct lists the ending address first, since designated
// initializers must follow declaration order. Range("1", "2") is written with endingIPAddress "2".
IPAddressRange Range(std::string start, std::string end) {
  return IPAddressRange{.EndingIPAddress = std::move(end), .StartingIPAddress = std::move(start)};
}

class NetworkModelsTest : public ::testing::Test {
 protected:
  // Runs before each test, so InitAllowedValues has to return null on repeated calls in one
  // process too. ASSERT ends the test here if it does not.
  void SetUp() override { ASSERT_EQ(InitAllowedValues(), nullptr); }
};

TEST_F(NetworkModelsTest, UpdateWritesBothListsAndOnlyTheTextsThatAreSet) {
  EXPECT_EQ(Text(NetworkUpdate{.Name = "n"}), R"({"dnsServers":null,"ipAddressRanges":null,"name":"n"})");
  // An empty text that was set still counts as present in an update, so both keys appear with "".
  EXPECT_EQ(Text(NetworkUpdate{.Gateway = "", .Name = ""}),
            R"({"dnsServers":null,"gateway":"","ipAddressRanges":null,"name":""})");
  EXPECT_EQ(
      Text(NetworkUpdate{.DNSServers = std::vector<std::string>{"a", "b"}, .IPAddressRanges = Ranges{Range("1", "2")}}),
      R"({"dnsServers":["a","b"],"ipAddressRanges":[{"endingIPAddress":"2","startingIPAddress":"1"}]})");
}

TEST_F(NetworkModelsTest, CreateLeavesOutEmptyTextsAndTellsNullFromEmptyLists) {
  // Unlike in NetworkUpdate, an empty Gateway or Name gives no key at all here.
  NetworkCreate create{.Cidr = "10.0.0.0/24", .Gateway = "", .Name = "", .Type = "vlan"};
  EXPECT_EQ(Text(create), R"({"cidr":"10.0.0.0/24","dnsServers":null,"ipAddressRanges":null,"type":"vlan"})");
  // A list that is set but empty is written as [], while the absent one above gave null.
  create.DNSServers = std::vector<std::string>{};
  create.IPAddressRanges = Ranges{};
  EXPECT_EQ(Text(create), R"({"cidr":"10.0.0.0/24","dnsServers":[],"ipAddressRanges":[],"type":"vlan"})");
  create.Gateway = "10.0.0.1";
  create.Name = "net";
  EXPECT_EQ(Text(create),
            R"({"cidr":"10.0.0.0/24","dnsServers":[],"gateway":"10.0.0.1","ipAddressRanges":[],"name":"net",)"
            R"("type":"vlan"})");
  EXPECT_EQ(ValidationText(create), "valid");
}

TEST_F(NetworkModelsTest, TypeTablesAndRequiredKeys) {
  // Failures come in key order. A missing type yields just "is required", without a second message
  // about the allowed values, and the match is case-sensitive: "VLAN" fails where "vlan" passes.
  const struct {
    std::string got;
    std::string want;
  } cases[] = {
      {ValidationText(NetworkCreate{.Cidr = "c", .Type = "VLAN"}),
       "validation failure list:\ntype in body should be one of [vlan vxlan]"},
      {ValidationText(NetworkCreate{.Cidr = "c", .Type = "vxlan"}), "valid"},
      {ValidationText(NetworkCreate{}), "validation failure list:\ncidr in body is required\ntype in body is required"},
      {ValidationText(IPAddressRange{}),
       "validation failure list:\nendingIPAddress in body is required\nstartingIPAddress in body is required"},
      {ValidationText(NetworkReference{.Href = "h", .Name = "n", .NetworkID = "i", .Type = "public", .VlanID = 1}),
       "validation failure list:\ntype in body should be one of [vlan vxlan]"},
      {ValidationText(NetworkReference{}),
       "validation failure list:\nhref in body is required\nname in body is required\nnetworkID in body is "
       "required\ntype in body is required\nvlanID in body is required"},
      {ValidationText(Network{}),
       "validation failure list:\ncidr in body is required\ndnsServers in body is required\nipAddressRanges in body "
       "is required\nname in body is required\nnetworkID in body is required\ntype in body is required\nvlanID in "
       "body is required"},
      {ValidationText(Networks{}), "validation failure list:\nnetworks in body is required"},
      {ValidationText(NetworkUpdate{}), "valid"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.got, c.want);
}

TEST_F(NetworkModelsTest, NetworkReportsOnlyTheFirstFaultyRange) {
  // The first range is complete, the second lacks its start and the third lacks both ends. The
  // empty DNSServers list and a VlanID of 0 count as present, so they add no failure.
  Network network{.Cidr = "10.0.0.0/24",
                  .DNSServers = std::vector<std::string>{},
                  .IPAddressRanges = Ranges{Range("a", "b"), IPAddressRange{.EndingIPAddress = "d"}, IPAddressRange{}},
                  .Name = "n",
                  .NetworkID = "i",
                  .Type = "vxlan",
                  .VlanID = 0};
  // The heading shows twice because the range's own failure list becomes one entry of the
  // network's list. Nothing from the third range appears.
  EXPECT_EQ(ValidationText(network),
            "validation failure list:\nvalidation failure list:\nstartingIPAddress in body is required");
  (*network.IPAddressRanges)[1] = Range("c", "d");
  // The third range is still empty and would fail once the second is repaired, so it has to go
  // too.
  network.IPAddressRanges->pop_back();
  EXPECT_EQ(ValidationText(network), "valid");
}

TEST_F(NetworkModelsTest, ANullRangeIsSkippedAndWrittenAsNull) {
  NetworkUpdate update{};
  // The input gives the start before the end, but the text written below has the end first: output
  // order does not follow the input.
  ASSERT_EQ(UnmarshalBinary(update, R"({"ipAddressRanges":[null,{"startingIPAddress":"1","endingIPAddress":"2"}]})"),
            nullptr);
  ASSERT_EQ(update.IPAddressRanges->size(), 2u);
  EXPECT_FALSE((*update.IPAddressRanges)[0].has_value());
  EXPECT_EQ(ValidationText(update), "valid");
  EXPECT_EQ(Text(update),
            R"({"dnsServers":null,"ipAddressRanges":[null,{"endingIPAddress":"2","startingIPAddress":"1"}]})");
}

TEST_F(NetworkModelsTest, AVlanGivenAsTextFailsTheWholeRead) {
  Network network{.Name = "kept"};
  // The name comes before the bad vlanID in the input, yet the model keeps its old value: a failed
  // read changes nothing in it.
  EXPECT_NE(UnmarshalBinary(network, R"({"name":"other","vlanID":"10"})"), nullptr);
  EXPECT_EQ(network.Name, "kept");
  NetworkReference reference{};
  EXPECT_NE(UnmarshalBinary(reference, R"({"vlanID":"10"})"), nullptr);
  // A fraction is accepted because VlanID is a double. The missing href, name and type do not fail
  // the read; presence is a matter for validation.
  ASSERT_EQ(UnmarshalBinary(reference, R"({"vlanID":10.5,"networkID":"n"})"), nullptr);
  EXPECT_EQ(reference.VlanID, 10.5);
}

}  // namespace
}  // namespace wi::models
