// The service-instance operations and the catalogue read against the local
// HTTPS test service: the broker's headers and query parameters on the wire,
// and every documented status read into its record.

#include <gtest/gtest.h>

#include "client/catalog/catalog_client.h"
#include "client/operation/testing/broker_headers.h"
#include "client/operation/testing/status_table.h"
#include "client/service_instances/service_instances_client.h"
#include "platform/openapi/bearer_token.h"
#include "platform/openapi/request_builder.h"

namespace wi::client::service_instances {
namespace {

using operation::testing::BrokerHeaders;
using operation::testing::Headers;
using operation::testing::IsRecord;
using operation::testing::IsUnknownError;
using operation::testing::OutcomeOf;
using operation::testing::StatusCase;

// The path with the ID si1 filled in. A test that routes a reply to it has to call with
// WithInstanceID("si1"), or the request goes to another path.
constexpr const char* kInstance = "/v2/service_instances/si1";
constexpr const char* kFailureBody = R"({"description":"d","error":"e"})";
// How kFailureBody prints once it is read into models::Error. The two leading spaces part the
// record's name from its payload, so this text can follow the name directly. Change it together
// with kFailureBody.
constexpr const char* kFailurePayload = "  &{Description:d Error:e}";

// Those of the headers that reach the test service: its HTTP library drops a
// header line whose value is empty, so those are checked where the request is
// written (EmptyBrokerHeadersAreWritten).
Headers Received(const Headers& headers) {
  // The input order is kept, since the result is compared as a whole with the headers of the
  // request. An identity and a version that are both empty give an empty list.
  Headers out;
  for (const auto& header : headers) {
    if (!header.second.empty()) out.push_back(header);
  }
  return out;
}

// Each test gets a fresh fixture, so routes and recorded requests do not carry over from one test
// to the next.
class ServiceInstancesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The service has to be running before the clients take their transport from it. A failure
    // here ends SetUp, and the test body is then not run.
    ASSERT_EQ(wire.Start(), nullptr);
    // No format registry is given; the operations used here work without one.
    client = New(wire.Transport(), nullptr);
    catalog_client = catalog::New(wire.Transport(), nullptr);
  }

  // Declared before the clients so that it is destroyed after them, as members are destroyed in
  // reverse order.
  operation::testing::WireService wire;
  std::shared_ptr<Client> client;
  std::shared_ptr<catalog::Client> catalog_client;
  // Passed to each call and expected on the wire as "Authorization: Bearer tok".
  operation::AuthInfo auth = platform::openapi::BearerToken("tok");
};

// Checks only what is sent: no reply is routed and the results of the calls are dropped. Header
// names are expected in canonical case, so X-Broker-API-Version in the parameter list is
// X-Broker-Api-Version here.
TEST_F(ServiceInstancesTest, RequestsOnTheWire) {
  // The cases capture both bodies by reference, so these have to outlive the table. Only the
  // fields set here appear in the JSON; the rest are left out.
  models::ServiceInstanceProvisionRequest provision{.PlanID = "p", .ServiceID = "s"};
  models::ServiceInstanceUpdateRequest update{.ServiceID = "s"};
  struct Case {
    const char* name;
    std::function<void()> call;
    const char* method;
    std::string target;
    Headers broker_headers;
    // Compared exactly, including the newline that ends a JSON body. An empty string means that no
    // body was sent.
    std::string body;
  } cases[] = {
      {"catalogue",
       [&] { catalog_client->CatalogGet(catalog::NewCatalogGetParams().WithXBrokerAPIVersion("2.12"), auth); },
       "GET",
       "/v2/catalog",
       {{"X-Broker-Api-Version", "2.12"}},
       ""},
      {"catalogue with an empty version",
       [&] { catalog_client->CatalogGet(std::nullopt, auth); },
       "GET",
       "/v2/catalog",
       {{"X-Broker-Api-Version", ""}},
       ""},
      {"provision with everything",
       [&] {
         // A space in a path value is escaped as %20, so "si 1" becomes si%201. The next case
         // passes no parameters at all: the path then ends at the slash, and no query or body is
         // sent.
         client->ServiceInstanceProvision(NewServiceInstanceProvisionParams()
                                              .WithXBrokerAPIOriginatingIdentity("cloud dXNlcg==")
                                              .WithXBrokerAPIVersion("2.12")
                                              .WithAcceptsIncomplete(true)
                                              .WithBody(provision)
                                              .WithInstanceID("si 1"),
                                          auth);
       },
       "PUT",
       "/v2/service_instances/si%201?accepts_incomplete=true",
       {{"X-Broker-Api-Originating-Identity", "cloud dXNlcg=="}, {"X-Broker-Api-Version", "2.12"}},
       "{\"plan_id\":\"p\",\"service_id\":\"s\"}\n"},
      {"provision with nothing",
       [&] { client->ServiceInstanceProvision(std::nullopt, auth); },
       "PUT",
       "/v2/service_instances/",
       {{"X-Broker-Api-Version", ""}},
       ""},
      {"update with an empty identity and accepts_incomplete false",
       [&] {
         // Both optional values are set to something that could be mistaken for unset. The false
         // still reaches the query; the empty identity is listed as written, but Received drops it
         // before the comparison.
         client->ServiceInstanceUpdate(NewServiceInstanceUpdateParams()
                                           .WithXBrokerAPIOriginatingIdentity("")
                                           .WithAcceptsIncomplete(false)
                                           .WithBody(update)
                                           .WithInstanceID("si1"),
                                       auth);
       },
       "PATCH",
       std::string(kInstance) + "?accepts_incomplete=false",
       {{"X-Broker-Api-Originating-Identity", ""}, {"X-Broker-Api-Version", ""}},
       "{\"service_id\":\"s\"}\n"},
      {"deprovision with every query parameter, sorted",
       [&] {
         // The setters run in a different order from the expected query, which is sorted by name.
         // Query escaping differs from path escaping: "p 1" becomes p+1, and "s&1" becomes s%261,
         // so that the ampersand does not start a new parameter.
         client->ServiceInstanceDeprovision(NewServiceInstanceDeprovisionParams()
                                                .WithXBrokerAPIVersion("2.12")
                                                .WithServiceID("s&1")
                                                .WithPlanID("p 1")
                                                .WithAcceptsIncomplete(true)
                                                .WithInstanceID("si1"),
                                            auth);
       },
       "DELETE",
       std::string(kInstance) + "?accepts_incomplete=true&plan_id=p+1&service_id=s%261",
       {{"X-Broker-Api-Version", "2.12"}},
       ""},
      {"deprovision with empty plan and service",
       [&] {
         // Empty query strings are left out, and with nothing else to send the target has no
         // question mark either.
         client->ServiceInstanceDeprovision(
             NewServiceInstanceDeprovisionParams().WithInstanceID("si1").WithPlanID("").WithServiceID(""), auth);
       },
       "DELETE",
       kInstance,
       {{"X-Broker-Api-Version", ""}},
       ""},
      {"read",
       [&] {
         // The read carries its identity and version in headers only, so the target is the bare
         // instance path.
         client->ServiceInstanceGet(NewServiceInstanceGetParams()
                                        .WithXBrokerAPIOriginatingIdentity("me")
                                        .WithXBrokerAPIVersion("2.13")
                                        .WithInstanceID("si1"),
                                    auth);
       },
       "GET",
       kInstance,
       {{"X-Broker-Api-Originating-Identity", "me"}, {"X-Broker-Api-Version", "2.13"}},
       ""},
      {"last operation with an empty operation",
       [&] {
         // An optional query parameter set to an empty string is dropped just like an unset one.
         // This is unlike an optional header, which is written when set to empty.
         client->ServiceInstanceLastOperationGet(
             NewServiceInstanceLastOperationGetParams().WithInstanceID("si1").WithOperation("").WithPlanID("p"), auth);
       },
       "GET",
       std::string(kInstance) + "/last_operation?plan_id=p",
       {{"X-Broker-Api-Version", ""}},
       ""},
      {"last operation with everything",
       [&] {
         // The slash in "op/1" is escaped as %2F in the query.
         client->ServiceInstanceLastOperationGet(NewServiceInstanceLastOperationGetParams()
                                                     .WithXBrokerAPIVersion("2.12")
                                                     .WithInstanceID("si1")
                                                     .WithOperation("op/1")
                                                     .WithPlanID("p")
                                                     .WithServiceID("s"),
                                                 auth);
       },
       "GET",
       std::string(kInstance) + "/last_operation?operation=op%2F1&plan_id=p&service_id=s",
       {{"X-Broker-Api-Version", "2.12"}},
       ""},
  };
  for (const Case& c : cases) {
    // Clears what earlier cases left behind, so that OnlyRequest below finds just the request of
    // this case.
    wire.service.Reset();
    c.call();
    const auto request = wire.OnlyRequest();
    // The case name is added to each check because all the cases share these lines, and a failure
    // would not otherwise say which one it came from.
    EXPECT_EQ(request.method, c.method) << c.name;
    EXPECT_EQ(request.target, c.target) << c.name;
    // The table lists the headers as written, so the ones that cannot arrive are filtered out of
    // the expectation, not out of the request.
    EXPECT_EQ(BrokerHeaders(request), Received(c.broker_headers)) << c.name;
    EXPECT_EQ(request.Header("Authorization"), "Bearer tok") << c.name;
    EXPECT_EQ(request.Header("Accept"), "application/json") << c.name;
    EXPECT_EQ(request.body, c.body) << c.name;
  }
}

// Needs no service: the parameters are written into a request builder and its headers are read
// back, which shows the empty values that do not survive the trip over HTTP.
TEST(ServiceInstanceParamsTest, EmptyBrokerHeadersAreWritten) {
  using Fields = std::map<std::string, std::vector<std::string>>;
  // Generic, because each operation has its own parameter type. A new builder for each call keeps
  // headers of one from showing up in the next.
  const auto written = [](const auto& params) {
    platform::openapi::RequestBuilder request;
    // EXPECT and not ASSERT, since a failing ASSERT returns without a value and this lambda has to
    // return the fields.
    EXPECT_EQ(params.WriteToRequest(request, nullptr), nullptr);
    return request.header.Fields();
  };
  // A list holding one empty string means that the header is present with an empty value; an
  // absent header would have no entry in the map.
  EXPECT_EQ(written(catalog::NewCatalogGetParams()), (Fields{{"X-Broker-Api-Version", {""}}}));
  // The identity is unset here, so it has no entry at all, while the plain-string version is still
  // written.
  EXPECT_EQ(written(NewServiceInstanceGetParams()), (Fields{{"X-Broker-Api-Version", {""}}}));
  // Setting the identity to an empty string is enough to make it appear, in contrast to the unset
  // one above.
  EXPECT_EQ(written(NewServiceInstanceUpdateParams().WithXBrokerAPIOriginatingIdentity("")),
            (Fields{{"X-Broker-Api-Originating-Identity", {""}}, {"X-Broker-Api-Version", {""}}}));
  EXPECT_EQ(written(NewServiceInstanceLastOperationGetParams().WithXBrokerAPIVersion("2.12")),
            (Fields{{"X-Broker-Api-Version", {"2.12"}}}));
}

// Each row serves one status and checks which record comes back and how it prints, including
// statuses that the operation's reader does not list.
TEST_F(ServiceInstancesTest, EveryDocumentedStatusGivesItsRecord) {
  // The operations return different shapes, a tuple or a single value, and OutcomeOf turns each
  // into one common form so that a single table can hold them all.
  const auto catalog_get = [&] { return OutcomeOf(catalog_client->CatalogGet(catalog::NewCatalogGetParams(), auth)); };
  const auto provision = [&] {
    return OutcomeOf(client->ServiceInstanceProvision(NewServiceInstanceProvisionParams().WithInstanceID("si1"), auth));
  };
  const auto update = [&] {
    return OutcomeOf(client->ServiceInstanceUpdate(NewServiceInstanceUpdateParams().WithInstanceID("si1"), auth));
  };
  const auto deprovision = [&] {
    return OutcomeOf(
        client->ServiceInstanceDeprovision(NewServiceInstanceDeprovisionParams().WithInstanceID("si1"), auth));
  };
  const auto get = [&] {
    return OutcomeOf(client->ServiceInstanceGet(NewServiceInstanceGetParams().WithInstanceID("si1"), auth));
  };
  const auto last_operation = [&] {
    return OutcomeOf(client->ServiceInstanceLastOperationGet(
        NewServiceInstanceLastOperationGetParams().WithInstanceID("si1"), auth));
  };
  // The start of each record's text. It shows the path template with {instance_id} left as it is,
  // although the request itself goes to the filled-in path.
  const std::string put = "[PUT /v2/service_instances/{instance_id}]";
  const std::string patch = "[PATCH /v2/service_instances/{instance_id}]";
  const std::string del = "[DELETE /v2/service_instances/{instance_id}]";
  const std::string read = "[GET /v2/service_instances/{instance_id}]";
  const std::string last = "[GET /v2/service_instances/{instance_id}/last_operation]";
  // The filled-in path on which the reply is served, as opposed to the template in last.
  const std::string last_op = "/v2/service_instances/si1/last_operation";
  // A row gives the name, call, method, path, status and reply body, then the position of the
  // success record, or -1 for an error, the expected text and, for errors, a check of the type.
  // Provision with 201 expects 1, as Created is second in its reader. Being a 2xx is not enough
  // for success: 204 on provision and 201 on update are unlisted and give unknown errors. The 1.50
  // in the update row has to print with its last zero, so the number's text must be kept.
  operation::testing::RunStatusCases(
      wire,
      {
          {"catalogue", catalog_get, "GET", "/v2/catalog", 200, R"({"services":[]})", 0,
           "[GET /v2/catalog][200] catalogGetOK  &{Services:[]}"},
          {"catalogue", catalog_get, "GET", "/v2/catalog", 404, kFailureBody, -1, "unknown error (status 404): *",
           IsUnknownError(404)},
          {"catalogue", catalog_get, "GET", "/v2/catalog", 500, kFailureBody, -1, "unknown error (status 500): *",
           IsUnknownError(500)},
          {"provision", provision, "PUT", kInstance, 200, R"({"dashboard_url":"https://d/1"})", 0,
           put + "[200] serviceInstanceProvisionOK  &{DashboardURL:https://d/1}"},
          {"provision", provision, "PUT", kInstance, 201, R"({"dashboard_url":"https://d/2"})", 1,
           put + "[201] serviceInstanceProvisionCreated  &{DashboardURL:https://d/2}"},
          {"provision", provision, "PUT", kInstance, 202, R"({"dashboard_url":"u","operation":"op1"})", 2,
           put + "[202] serviceInstanceProvisionAccepted  &{DashboardURL:u Operation:op1}"},
          {"provision", provision, "PUT", kInstance, 400, kFailureBody, -1,
           put + "[400] serviceInstanceProvisionBadRequest" + kFailurePayload,
           IsRecord<ServiceInstanceProvisionBadRequest>()},
          {"provision", provision, "PUT", kInstance, 409, kFailureBody, -1,
           put + "[409] serviceInstanceProvisionConflict" + kFailurePayload,
           IsRecord<ServiceInstanceProvisionConflict>()},
          {"provision", provision, "PUT", kInstance, 422, kFailureBody, -1,
           put + "[422] serviceInstanceProvisionUnprocessableEntity" + kFailurePayload,
           IsRecord<ServiceInstanceProvisionUnprocessableEntity>()},
          {"provision", provision, "PUT", kInstance, 204, "", -1, "unknown error (status 204): *", IsUnknownError(204)},
          {"update", update, "PATCH", kInstance, 200, R"({"n":1.50})", 0,
           patch + "[200] serviceInstanceUpdateOK  map[n:1.50]"},
          {"update", update, "PATCH", kInstance, 202, R"({"operation":"op2"})", 1,
           patch + "[202] serviceInstanceUpdateAccepted  &{DashboardURL: Operation:op2}"},
          {"update", update, "PATCH", kInstance, 400, kFailureBody, -1,
           patch + "[400] serviceInstanceUpdateBadRequest" + kFailurePayload,
           IsRecord<ServiceInstanceUpdateBadRequest>()},
          {"update", update, "PATCH", kInstance, 422, kFailureBody, -1,
           patch + "[422] serviceInstanceUpdateUnprocessableEntity" + kFailurePayload,
           IsRecord<ServiceInstanceUpdateUnprocessableEntity>()},
          {"update", update, "PATCH", kInstance, 201, "{}", -1, "unknown error (status 201): *", IsUnknownError(201)},
          {"deprovision", deprovision, "DELETE", kInstance, 200, "", 0,
           del + "[200] serviceInstanceDeprovisionOK  <nil>"},
          {"deprovision", deprovision, "DELETE", kInstance, 202, R"({"operation":"op3"})", 1,
           del + "[202] serviceInstanceDeprovisionAccepted  &{Operation:op3}"},
          {"deprovision", deprovision, "DELETE", kInstance, 400, kFailureBody, -1,
           del + "[400] serviceInstanceDeprovisionBadRequest" + kFailurePayload,
           IsRecord<ServiceInstanceDeprovisionBadRequest>()},
          {"deprovision", deprovision, "DELETE", kInstance, 410, kFailureBody, -1,
           del + "[410] serviceInstanceDeprovisionGone" + kFailurePayload, IsRecord<ServiceInstanceDeprovisionGone>()},
          {"deprovision", deprovision, "DELETE", kInstance, 422, kFailureBody, -1,
           del + "[422] serviceInstanceDeprovisionUnprocessableEntity" + kFailurePayload,
           IsRecord<ServiceInstanceDeprovisionUnprocessableEntity>()},
          {"deprovision", deprovision, "DELETE", kInstance, 204, "", -1, "unknown error (status 204): *",
           IsUnknownError(204)},
          {"read", get, "GET", kInstance, 200, R"({"dashboard_url":"u","plan_id":"p","service_id":"s"})", 0,
           read + "[200] serviceInstanceGetOK  &{DashboardURL:u Parameters:<nil> PlanID:p ServiceID:s}"},
          {"read", get, "GET", kInstance, 404, kFailureBody, -1,
           read + "[404] serviceInstanceGetNotFound" + kFailurePayload, IsRecord<ServiceInstanceGetNotFound>()},
          {"read", get, "GET", kInstance, 410, kFailureBody, -1, "unknown error (status 410): *", IsUnknownError(410)},
          {"last operation", last_operation, "GET", last_op, 200, R"({"state":"in progress"})", 0,
           last + "[200] serviceInstanceLastOperationGetOK  &{Description: State:*"},
          {"last operation", last_operation, "GET", last_op, 400, kFailureBody, -1,
           last + "[400] serviceInstanceLastOperationGetBadRequest" + kFailurePayload,
           IsRecord<ServiceInstanceLastOperationGetBadRequest>()},
          {"last operation", last_operation, "GET", last_op, 410, kFailureBody, -1,
           last + "[410] serviceInstanceLastOperationGetGone" + kFailurePayload,
           IsRecord<ServiceInstanceLastOperationGetGone>()},
      });
}

// Looks inside the typed results, where the table above checks mostly their text.
TEST_F(ServiceInstancesTest, PayloadsOfTheSuccessRecords) {
  wire.service.Route("PUT", kInstance, tests::support::Reply::Json(201, R"({"dashboard_url":"https://d"})"));
  // The parts follow the order of the records in the provision reader, with the error last. The
  // 201 reply should fill created and leave the other two success pointers null.
  auto [ok, created, accepted, err] =
      client->ServiceInstanceProvision(NewServiceInstanceProvisionParams().WithInstanceID("si1"), auth);
  ASSERT_EQ(err, nullptr);
  EXPECT_EQ(ok, nullptr);
  EXPECT_EQ(accepted, nullptr);
  // Has to stop the test when null, since the next line reads through the pointer.
  ASSERT_NE(created, nullptr);
  EXPECT_EQ(created->Payload->DashboardURL, "https://d");

  // A documented failure arrives as an error, and As gives access to its record, or null when the
  // error is of another type.
  wire.service.Route("DELETE", kInstance, tests::support::Reply::Json(410, R"({"description":"gone","error":"g"})"));
  auto [dok, daccepted, derr] =
      client->ServiceInstanceDeprovision(NewServiceInstanceDeprovisionParams().WithInstanceID("si1"), auth);
  const auto* gone = platform::errors::As<ServiceInstanceDeprovisionGone>(derr);
  ASSERT_NE(gone, nullptr);
  EXPECT_EQ(gone->Payload->Description, "gone");

  // Takes the place of the 410 reply routed above for the same method and path, so the next call
  // succeeds.
  wire.service.Route("DELETE", kInstance, tests::support::Reply::Json(200, ""));
  auto [eok, eaccepted, eerr] =
      client->ServiceInstanceDeprovision(NewServiceInstanceDeprovisionParams().WithInstanceID("si1"), auth);
  ASSERT_EQ(eerr, nullptr);
  // An empty body still yields a record for the 200; only the payload inside it is null.
  ASSERT_NE(eok, nullptr);
  EXPECT_TRUE(eok->Payload.value.IsNull());

  wire.service.Route("GET", "/v2/service_instances/si1/last_operation",
                     tests::support::Reply::Json(200, R"({"state":"in progress","description":"half"})"));
  // This operation has one success record, so the result is tested with has_value and not unpacked
  // into parts.
  auto last =
      client->ServiceInstanceLastOperationGet(NewServiceInstanceLastOperationGetParams().WithInstanceID("si1"), auth);
  ASSERT_TRUE(last.has_value());
  // The first star takes the record pointer out of the result; the arrow then reads through that
  // pointer.
  EXPECT_EQ((*last)->Payload->State, "in progress");
  EXPECT_EQ((*last)->Payload->Description, "half");

  wire.service.Route("GET", "/v2/catalog",
                     tests::support::Reply::Json(
                         200, R"({"services":[{"id":"s","name":"n","metadata":{"cost":0.10},"requires":["x"]}]})"));
  // Passing no parameters is allowed and still gives a full reply.
  auto catalog = catalog_client->CatalogGet(std::nullopt, auth);
  ASSERT_TRUE(catalog.has_value());
  // From the inside out: take the record from the result, follow its list of services, pick the
  // first entry and follow that pointer. The reference points into catalog, which has to stay
  // alive while it is used.
  const auto& service = *(*(*catalog)->Payload->Services)[0];
  // Metadata is free-form, and its numbers keep the text they came with: a round trip through a
  // double would lose the final zero of 0.10.
  EXPECT_EQ(service.Metadata.value.Find("cost")->Text(), "0.10");
  EXPECT_EQ(*service.Requires, std::vector<std::string>{"x"});
}

}  // namespace
}  // namespace wi::client::service_instances
