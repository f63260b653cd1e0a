// The network operations against the local HTTPS test service.

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "client/operation/testing/client_test.h"
#include "client/operation/testing/wire_service.h"
#include "client/w_cloud_networks/w_cloud_networks_client.h"
#include "platform/openapi/api_error.h"
#include "platform/openapi/bearer_token.h"

namespace wi::client::w_cloud_networks {
namespace {

using platform::openapi::APIError;
using platform::openapi::BearerToken;
using tests::support::Reply;

// Paths with the ids filled in, used both as expected targets and as the routes to answer on.
constexpr const char* kListPath = "/wcloud/v1/cloud-instances/c1/networks";
constexpr const char* kNetworkPath = "/wcloud/v1/cloud-instances/c1/networks/n1";
// The same two paths with their placeholders, which is how the texts of the records show them.
constexpr const char* kListPattern = "/wcloud/v1/cloud-instances/{cloud_instance_id}/networks";
constexpr const char* kNetworkPattern = "/wcloud/v1/cloud-instances/{cloud_instance_id}/networks/{network_id}";

// What a call gave: the status of the record it returned (as result or as
// error), whether that was a success, and the text of the record or error.
struct Outcome {
  // Stays empty when the error is none of the operation's own records, which is how the tests
  // recognise an undocumented status.
  std::optional<int> record;
  bool success = false;
  std::string text;
};

// The status of the reader's failure record that err is, if any.
template <class ReaderT>
struct FailureRecords;
// The partial specialization unpacks the record types from a Reader, so the helper needs no list
// of its own and follows a Reader when its statuses change.
template <class... Replies>
struct FailureRecords<operation::Reader<Replies...>> {
  // Tries the record types in order through a fold over ||. A match assigns its kCode and yields
  // true, which stops the fold; a miss yields false and moves on. For a Reader of records 200, 400
  // and 500 and an error that is the 400 record, the first test misses, the second sets 400 and
  // the third is not run. With no match the code stays empty.
  static std::optional<int> CodeOf(const error& err) {
    std::optional<int> code;
    (void)((platform::errors::As<Replies>(err) != nullptr ? (code = Replies::kCode, true) : false) || ...);
    return code;
  }
};

// The caller must name ReaderT, since nothing in the argument gives it; Record is deduced from the
// result.
template <class ReaderT, class Record>
Outcome OutcomeOf(const Result<std::shared_ptr<Record>>& result) {
  // A success that holds a null record still reports its code, so the placeholder text is what
  // makes the text comparison fail.
  if (result) return {Record::kCode, true, *result ? (*result)->Error() : "<no record>"};
  return {FailureRecords<ReaderT>::CodeOf(result.error()), false, result.error()->Error()};
}

// Adds to the shared fixture a way to call the operations by name, so that tables can hold plain
// strings.
class NetworksTest : public operation::testing::ClientTest<Client> {
 protected:
  WcloudNetworksGetParams GetParams() const {
    return NewWcloudNetworksGetParams().WithCloudInstanceID("c1").WithNetworkID("n1");
  }

  // Each operation called on c1 (and n1), the outcome reduced to the record.
  std::map<std::string, std::function<Outcome()>> Calls() {
    // The lambdas reach client and auth through the fixture, so the map must not outlive the test
    // that made it.
    return {
        {"delete",
         [&] {
           return OutcomeOf<WcloudNetworksDeleteReader>(client->WcloudNetworksDelete(
               NewWcloudNetworksDeleteParams().WithCloudInstanceID("c1").WithNetworkID("n1"), auth));
         }},
        {"get", [&] { return OutcomeOf<WcloudNetworksGetReader>(client->WcloudNetworksGet(GetParams(), auth)); }},
        {"getall",
         [&] {
           return OutcomeOf<WcloudNetworksGetallReader>(
               client->WcloudNetworksGetall(NewWcloudNetworksGetallParams().WithCloudInstanceID("c1"), auth));
         }},
        {"post",
         [&]() -> Outcome {
           // Create has two success slots and an error instead of one result, so OutcomeOf does
           // not fit and the slots are sorted out by hand.
           auto [ok, created, err] =
               client->WcloudNetworksPost(NewWcloudNetworksPostParams().WithCloudInstanceID("c1"), auth);
           if (err) return {FailureRecords<WcloudNetworksPostReader>::CodeOf(err), false, err->Error()};
           // Both slots filled, or none without an error, breaks the rule that exactly one of the
           // three is set. Such a reply becomes an outcome without a record, whose text names the
           // problem.
           if (ok && created) return {std::nullopt, false, "both slots filled"};
           if (ok) return {WcloudNetworksPostOK::kCode, true, ok->Error()};
           if (created) return {WcloudNetworksPostCreated::kCode, true, created->Error()};
           return {std::nullopt, false, "no slot filled"};
         }},
        {"put",
         [&] {
           return OutcomeOf<WcloudNetworksPutReader>(client->WcloudNetworksPut(
               NewWcloudNetworksPutParams().WithCloudInstanceID("c1").WithNetworkID("n1"), auth));
         }},
    };
  }
};

// Pins the method, target, Content-Type presence and body of the five operations, with and without
// a body for the two that take one.
TEST_F(NetworksTest, EveryOperationsRequestOnTheWire) {
  // The DNS servers and address ranges are left unset on purpose: they must go out as null, not be
  // dropped from the body.
  models::NetworkCreate create{.Cidr = "10.0.0.0/24", .Type = "vlan"};
  create.Name = "net <1> & co";
  models::NetworkUpdate update{.Name = "renamed"};
  // An empty instance id is not refused: it leaves an empty segment, so the target has a double
  // slash before "networks".
  ExpectWireForms({
      {"getall",
       [&] { client->WcloudNetworksGetall(NewWcloudNetworksGetallParams().WithCloudInstanceID("c 1"), auth); }, "GET",
       "/wcloud/v1/cloud-instances/c%201/networks", false, ""},
      {"getall empty id", [&] { client->WcloudNetworksGetall(NewWcloudNetworksGetallParams(), auth); }, "GET",
       "/wcloud/v1/cloud-instances//networks", false, ""},
      {"get",
       [&] {
         // The slash and the space are both escaped, which keeps the id within a single path
         // segment.
         client->WcloudNetworksGet(NewWcloudNetworksGetParams().WithCloudInstanceID("c1").WithNetworkID("a/b c"), auth);
       },
       "GET", "/wcloud/v1/cloud-instances/c1/networks/a%2Fb%20c", false, ""},
      {"get dots",
       [&] {
         // A bare ".." is a dot segment that path handling may resolve to the parent, so the dots
         // are sent as %2E.
         client->WcloudNetworksGet(NewWcloudNetworksGetParams().WithCloudInstanceID("c1").WithNetworkID(".."), auth);
       },
       "GET", "/wcloud/v1/cloud-instances/c1/networks/%2E%2E", false, ""},
      {"post",
       [&] {
         client->WcloudNetworksPost(NewWcloudNetworksPostParams().WithCloudInstanceID("c1").WithBody(create), auth);
       },
       "POST", kListPath, true,
       R"({"cidr":"10.0.0.0/24","dnsServers":null,"ipAddressRanges":null,"name":"net <1> & co","type":"vlan"})"
       "\n"},
      {"post without body",
       [&] { client->WcloudNetworksPost(NewWcloudNetworksPostParams().WithCloudInstanceID("c1"), auth); }, "POST",
       kListPath, true, ""},
      {"put",
       [&] {
         client->WcloudNetworksPut(
             NewWcloudNetworksPutParams().WithCloudInstanceID("c1").WithNetworkID("n1").WithBody(update), auth);
       },
       "PUT", kNetworkPath, true, "{\"dnsServers\":null,\"ipAddressRanges\":null,\"name\":\"renamed\"}\n"},
      {"put without body",
       [&] {
         // Without a body nothing is sent, not even "null" or a newline, yet the Content-Type
         // header stays.
         client->WcloudNetworksPut(NewWcloudNetworksPutParams().WithCloudInstanceID("c1").WithNetworkID("n1"), auth);
       },
       "PUT", kNetworkPath, true, ""},
      {"delete",
       [&] {
         client->WcloudNetworksDelete(NewWcloudNetworksDeleteParams().WithCloudInstanceID("c1").WithNetworkID("n1"),
                                      auth);
       },
       "DELETE", kNetworkPath, true, ""},
  });
}

// Every documented status of every operation gives its own record, as the
// result for a success and as the error for a failure, with its text.
TEST_F(NetworksTest, EveryDocumentedStatusGivesItsRecord) {
  // Getall and post share the collection pattern and differ only in the method, while get, put and
  // delete share the pattern of a single network.
  const std::string list = std::string("[GET ") + kListPattern + "]";
  const std::string get = std::string("[GET ") + kNetworkPattern + "]";
  const std::string post = std::string("[POST ") + kListPattern + "]";
  const std::string put = std::string("[PUT ") + kNetworkPattern + "]";
  const std::string del = std::string("[DELETE ") + kNetworkPattern + "]";
  const std::string failure = "  &{Description:d Error:e}";
  struct Case {
    // The key into Calls(); a name missing there makes at() throw.
    const char* op;
    const char* method;
    const char* path;
    int status;
    std::string text;  // a success's text is compared up to its payload
  } cases[] = {
      {"delete", "DELETE", kNetworkPath, 200, del + "[200] wcloudNetworksDeleteOK  "},
      {"delete", "DELETE", kNetworkPath, 400, del + "[400] wcloudNetworksDeleteBadRequest" + failure},
      {"delete", "DELETE", kNetworkPath, 410, del + "[410] wcloudNetworksDeleteGone" + failure},
      {"delete", "DELETE", kNetworkPath, 500, del + "[500] wcloudNetworksDeleteInternalServerError" + failure},
      {"get", "GET", kNetworkPath, 200, get + "[200] wcloudNetworksGetOK  "},
      {"get", "GET", kNetworkPath, 400, get + "[400] wcloudNetworksGetBadRequest" + failure},
      {"get", "GET", kNetworkPath, 404, get + "[404] wcloudNetworksGetNotFound" + failure},
      {"get", "GET", kNetworkPath, 500, get + "[500] wcloudNetworksGetInternalServerError" + failure},
      {"getall", "GET", kListPath, 200, list + "[200] wcloudNetworksGetallOK  "},
      {"getall", "GET", kListPath, 400, list + "[400] wcloudNetworksGetallBadRequest" + failure},
      {"getall", "GET", kListPath, 500, list + "[500] wcloudNetworksGetallInternalServerError" + failure},
      {"post", "POST", kListPath, 200, post + "[200] wcloudNetworksPostOK  "},
      {"post", "POST", kListPath, 201, post + "[201] wcloudNetworksPostCreated  "},
      {"post", "POST", kListPath, 400, post + "[400] wcloudNetworksPostBadRequest" + failure},
      {"post", "POST", kListPath, 409, post + "[409] wcloudNetworksPostConflict" + failure},
      {"post", "POST", kListPath, 422, post + "[422] wcloudNetworksPostUnprocessableEntity" + failure},
      {"post", "POST", kListPath, 500, post + "[500] wcloudNetworksPostInternalServerError" + failure},
      {"put", "PUT", kNetworkPath, 200, put + "[200] wcloudNetworksPutOK  "},
      {"put", "PUT", kNetworkPath, 400, put + "[400] wcloudNetworksPutBadRequest" + failure},
      {"put", "PUT", kNetworkPath, 422, put + "[422] wcloudNetworksPutUnprocessableEntity" + failure},
      {"put", "PUT", kNetworkPath, 500, put + "[500] wcloudNetworksPutInternalServerError" + failure},
  };
  // Built once for all rows: the calls are made only when a lambda is run, so each one meets the
  // reply set just before it.
  auto calls = Calls();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.op) + " " + std::to_string(c.status));
    // Splits the table cleanly, as its only statuses below 300 are 200 and 201.
    const bool success = c.status < 300;
    // An empty object is enough for a success, since the models accept missing fields.
    Answer(c.method, c.path, c.status, success ? "{}" : R"({"description":"d","error":"e"})");
    const Outcome outcome = calls.at(c.op)();
    EXPECT_EQ(outcome.record, c.status);
    EXPECT_EQ(outcome.success, success);
    if (success) {
      // The success rows end after the two spaces, so only that much of the text is compared and
      // the payload's print form stays open.
      EXPECT_EQ(outcome.text.substr(0, c.text.size()), c.text);
    } else {
      EXPECT_EQ(outcome.text, c.text);
    }
  }
}

// The same status can be documented for one operation and not for another: 409 belongs to post but
// not to put or delete, and 410 to delete but not to get. The 202 row shows that a 2xx status
// outside the list is an error too, not a success.
TEST_F(NetworksTest, UndocumentedStatusesAreTheUnknownError) {
  struct Case {
    const char* op;
    const char* method;
    const char* path;
    int status;
  } cases[] = {
      {"getall", "GET", kListPath, 404},       {"delete", "DELETE", kNetworkPath, 404},
      {"delete", "DELETE", kNetworkPath, 409}, {"put", "PUT", kNetworkPath, 404},
      {"put", "PUT", kNetworkPath, 409},       {"get", "GET", kNetworkPath, 410},
      {"post", "POST", kListPath, 404},        {"post", "POST", kListPath, 202},
      {"getall", "GET", kListPath, 503},
  };
  auto calls = Calls();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.op) + " " + std::to_string(c.status));
    // The body is not read: even one that does not decode gives the status error.
    Answer(c.method, c.path, c.status, "{broken");
    const Outcome outcome = calls.at(c.op)();
    EXPECT_EQ(outcome.record, std::nullopt);
    EXPECT_FALSE(outcome.success);
    // Searching backwards from position 0 can match only at the start, so a result of 0 means that
    // the text begins with this prefix; otherwise the result is npos.
    EXPECT_EQ(outcome.text.rfind("unknown error (status " + std::to_string(c.status) + "): ", 0), 0u) << outcome.text;
  }
  // Beyond its text, the unknown error must be reachable as an APIError whose Code() gives the
  // status, for callers that branch on it.
  Answer("GET", kListPath, 404, "{}");
  auto got = client->WcloudNetworksGetall(NewWcloudNetworksGetallParams().WithCloudInstanceID("c1"), auth);
  ASSERT_FALSE(got.has_value());
  const auto* api = platform::errors::As<APIError>(got.error());
  ASSERT_NE(api, nullptr) << ErrorText(got.error());
  EXPECT_EQ(api->Code(), 404);
}

// Checks both directions, since a client that filled one fixed slot would pass with either status
// alone.
TEST_F(NetworksTest, CreateFillsTheSlotOfItsStatus) {
  Answer("POST", kListPath, 201, R"({"networkID":"n-new","name":"net"})");
  auto [ok, created, err] = client->WcloudNetworksPost(NewWcloudNetworksPostParams().WithCloudInstanceID("c1"), auth);
  ASSERT_EQ(err, nullptr) << ErrorText(err);
  EXPECT_EQ(ok, nullptr);
  // ASSERT ends the test here, so the next line does not dereference a null record.
  ASSERT_NE(created, nullptr);
  EXPECT_EQ(created->Payload->NetworkID, "n-new");

  Answer("POST", kListPath, 200, R"({"networkID":"n-old"})");
  // New names are needed because structured bindings cannot assign to existing variables.
  auto [ok2, created2, err2] =
      client->WcloudNetworksPost(NewWcloudNetworksPostParams().WithCloudInstanceID("c1"), auth);
  ASSERT_EQ(err2, nullptr) << ErrorText(err2);
  ASSERT_NE(ok2, nullptr);
  EXPECT_EQ(created2, nullptr);
  EXPECT_EQ(ok2->Payload->NetworkID, "n-old");
}

// A 409 must leave both success slots null and arrive as the conflict record. The body has no
// "error" member, which prints as an empty value after "Error:" instead of failing the decode.
TEST_F(NetworksTest, ConflictNamesTheDuplicate) {
  Answer("POST", kListPath, 409, R"({"description":"duplicate name"})");
  auto [ok, created, err] = client->WcloudNetworksPost(NewWcloudNetworksPostParams().WithCloudInstanceID("c1"), auth);
  EXPECT_EQ(ok, nullptr);
  EXPECT_EQ(created, nullptr);
  ASSERT_NE(platform::errors::As<WcloudNetworksPostConflict>(err), nullptr) << ErrorText(err);
  EXPECT_EQ(ErrorText(err),
            "[POST /wcloud/v1/cloud-instances/{cloud_instance_id}/networks][409] wcloudNetworksPostConflict  "
            "&{Description:duplicate name Error:}");
}

// An empty body and an empty object are both successes but must stay distinguishable: the first
// gives a null value, the second an object without members.
TEST_F(NetworksTest, DeletePayloadIsWhatTheServiceSent) {
  Answer("DELETE", kNetworkPath, 200, "");
  auto empty =
      client->WcloudNetworksDelete(NewWcloudNetworksDeleteParams().WithCloudInstanceID("c1").WithNetworkID("n1"), auth);
  // The streamed message is evaluated only when the assertion fails, so error() is not called on a
  // result that holds a value.
  ASSERT_TRUE(empty.has_value()) << ErrorText(empty.error());
  EXPECT_TRUE((*empty)->Payload.value.IsNull());

  Answer("DELETE", kNetworkPath, 200, "{}");
  auto object =
      client->WcloudNetworksDelete(NewWcloudNetworksDeleteParams().WithCloudInstanceID("c1").WithNetworkID("n1"), auth);
  ASSERT_TRUE(object.has_value()) << ErrorText(object.error());
  EXPECT_EQ((*object)->Payload.value.kind(), platform::json::Value::Kind::Object);
  EXPECT_EQ((*object)->Payload.value.Find("any"), nullptr);
}

TEST_F(NetworksTest, GetReadsTheNetworkAndRejectsATextVlan) {
  // The second address range is null on purpose: it must be kept as an empty element, so the list
  // has size 2, not 1.
  Answer("GET", kNetworkPath, 200,
         R"({"networkID":"n1","name":"net","type":"vlan","vlanID":10,"cidr":"10.0.0.0/24","dnsServers":["1.1.1.1"],)"
         R"("ipAddressRanges":[{"startingIPAddress":"10.0.0.2","endingIPAddress":"10.0.0.9"},null]})");
  auto got = client->WcloudNetworksGet(GetParams(), auth);
  ASSERT_TRUE(got.has_value()) << ErrorText(got.error());
  // Refers into the record held by got, so got must stay alive and unassigned while network is
  // used.
  const models::Network& network = *(*got)->Payload;
  EXPECT_EQ(network.VlanID, 10);
  ASSERT_EQ(network.IPAddressRanges->size(), 2u);
  EXPECT_EQ((*network.IPAddressRanges)[0]->StartingIPAddress, "10.0.0.2");
  EXPECT_FALSE((*network.IPAddressRanges)[1].has_value());

  // The vlanID is now a string, and the text "10" must not be converted to the number 10.
  Answer("GET", kNetworkPath, 200, R"({"networkID":"n1","vlanID":"10"})");
  auto text_vlan = client->WcloudNetworksGet(GetParams(), auth);
  ASSERT_FALSE(text_vlan.has_value());
  // A 200 whose body does not decode is not a status error, so it must not pass for an APIError;
  // its text names the offending field instead.
  EXPECT_EQ(platform::errors::As<APIError>(text_vlan.error()), nullptr);
  EXPECT_NE(ErrorText(text_vlan.error()).find("vlanID"), std::string::npos) << ErrorText(text_vlan.error());
}

}  // namespace
}  // namespace wi::client::w_cloud_networks
