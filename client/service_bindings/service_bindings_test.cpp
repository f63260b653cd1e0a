// The binding operations against the local HTTPS test service: both path
// parameters, the broker's headers and query parameters, and every
// documented status read into its record.

#include <gtest/gtest.h>

#include "client/operation/testing/broker_headers.h"
#include "client/operation/testing/client_test.h"
#include "client/operation/testing/status_table.h"
#include "client/service_bindings/service_bindings_client.h"
#include "platform/openapi/bearer_token.h"
#include "platform/openapi/request_builder.h"

namespace wi::client::service_bindings {
namespace {

using operation::testing::BrokerHeaders;
using operation::testing::Headers;
using operation::testing::IsRecord;
using operation::testing::IsUnknownError;
using operation::testing::OutcomeOf;

// The path of binding b1 of instance si1, used both as the expected request target and as the
// route of the test service. The last-operation cases add their suffix to it.
constexpr const char* kBinding = "/v2/service_instances/si1/service_bindings/b1";
constexpr const char* kFailureBody = R"({"description":"d","error":"e"})";
// The printed form of the body above, as it ends a failure record's text, so a change to one needs
// a change to the other.
constexpr const char* kFailurePayload = "  &{Description:d Error:e}";

class ServiceBindingsTest : public operation::testing::ClientTest<Client> {};

// No route is set and the results are dropped, as just the recorded requests are checked.
TEST_F(ServiceBindingsTest, RequestsOnTheWire) {
  // Three top-level members are set, and the expected JSON holds those three and nothing for the
  // others. The encoded body ends with a newline.
  models::ServiceBindingRequest body{
      .BindResource = models::ServiceBindingResourceObject{.AppGUID = "app"}, .PlanID = "p", .ServiceID = "s"};
  struct Case {
    const char* name;
    std::function<void()> call;
    const char* method;
    // The escaped path with its query. Instance "si 1" becomes si%201 and binding "b/1" becomes
    // b%2F1, so a slash inside an id cannot start a new path segment.
    std::string target;
    // The names are compared as sent, in the form X-Broker-Api-Version, although the parameters
    // spell API in capitals. The order counts too: the identity comes before the version.
    Headers broker_headers;
    std::string body;
  } cases[] = {
      {"bind",
       [&] {
         // AcceptsIncomplete is set to false and still appears in the query as
         // accepts_incomplete=false, because a set optional is sent whatever its truth value.
         client->ServiceBindingBinding(NewServiceBindingBindingParams()
                                           .WithXBrokerAPIOriginatingIdentity("id")
                                           .WithXBrokerAPIVersion("2.12")
                                           .WithAcceptsIncomplete(false)
                                           .WithBindingID("b/1")
                                           .WithBody(body)
                                           .WithInstanceID("si 1"),
                                       auth);
       },
       "PUT",
       "/v2/service_instances/si%201/service_bindings/b%2F1?accepts_incomplete=false",
       {{"X-Broker-Api-Originating-Identity", "id"}, {"X-Broker-Api-Version", "2.12"}},
       "{\"bind_resource\":{\"app_guid\":\"app\"},\"plan_id\":\"p\",\"service_id\":\"s\"}\n"},
      {"bind with empty ids",
       [&] { client->ServiceBindingBinding(std::nullopt, auth); },
       "PUT",
       "/v2/service_instances//service_bindings/",
       {},
       ""},
      {"read",
       [&] {
         client->ServiceBindingGet(
             NewServiceBindingGetParams().WithXBrokerAPIVersion("2.12").WithInstanceID("si1").WithBindingID("b1"),
             auth);
       },
       "GET",
       kBinding,
       {{"X-Broker-Api-Version", "2.12"}},
       ""},
      {"last operation without query parameters",
       [&] {
         // With the three query fields unset, the target must end at the path, without a question
         // mark.
         client->ServiceBindingLastOperationGet(NewServiceBindingLastOperationGetParams()
                                                    .WithXBrokerAPIVersion("2.12")
                                                    .WithInstanceID("si1")
                                                    .WithBindingID("b1"),
                                                auth);
       },
       "GET",
       std::string(kBinding) + "/last_operation",
       {{"X-Broker-Api-Version", "2.12"}},
       ""},
      {"last operation with all query parameters",
       [&] {
         // PlanID is set to an empty string, and the expected query skips it and goes from
         // operation=o to service_id=s. The version is unset as well, so no broker header is
         // expected on the wire.
         client->ServiceBindingLastOperationGet(NewServiceBindingLastOperationGetParams()
                                                    .WithInstanceID("si1")
                                                    .WithBindingID("b1")
                                                    .WithServiceID("s")
                                                    .WithPlanID("")
                                                    .WithOperation("o"),
                                                auth);
       },
       "GET",
       std::string(kBinding) + "/last_operation?operation=o&service_id=s",
       {},
       ""},
      {"unbind",
       [&] {
         // The counterpart of the bind case: both broker headers go out again, but the plan and
         // the service are in the query and the body is empty.
         client->ServiceBindingUnbinding(NewServiceBindingUnbindingParams()
                                             .WithXBrokerAPIOriginatingIdentity("id")
                                             .WithXBrokerAPIVersion("2.12")
                                             .WithAcceptsIncomplete(true)
                                             .WithInstanceID("si1")
                                             .WithBindingID("b1")
                                             .WithPlanID("p")
                                             .WithServiceID("s"),
                                         auth);
       },
       "DELETE",
       std::string(kBinding) + "?accepts_incomplete=true&plan_id=p&service_id=s",
       {{"X-Broker-Api-Originating-Identity", "id"}, {"X-Broker-Api-Version", "2.12"}},
       ""},
      {"unbind with empty plan and service",
       [&] {
         // PlanID and ServiceID keep their empty defaults. Although they are plain strings, they
         // are not sent as empty query values, so the target is the bare path.
         client->ServiceBindingUnbinding(
             NewServiceBindingUnbindingParams().WithXBrokerAPIVersion("2").WithInstanceID("si1").WithBindingID("b1"),
             auth);
       },
       "DELETE",
       kBinding,
       {{"X-Broker-Api-Version", "2"}},
       ""},
  };
  for (const Case& c : cases) {
    // Clears the request of the case before, as OnlyRequest needs exactly one stored request and
    // otherwise gives an empty record.
    wire.service.Reset();
    c.call();
    const auto request = wire.OnlyRequest();
    EXPECT_EQ(request.method, c.method) << c.name;
    EXPECT_EQ(request.target, c.target) << c.name;
    // Compares whole lists, so an unexpected broker header fails the case just as a missing one
    // does.
    EXPECT_EQ(BrokerHeaders(request), c.broker_headers) << c.name;
    EXPECT_EQ(request.Header("Authorization"), "Bearer tok") << c.name;
    EXPECT_EQ(request.body, c.body) << c.name;
  }
}

// Looks at the headers before the transport sees them. The version header is written here with an
// empty value, while the wire cases that leave it unset expect none to arrive.
TEST(ServiceBindingParamsTest, HeadersAsWritten) {
  using Fields = std::map<std::string, std::vector<std::string>>;
  // Writes any parameter record into a fresh request, with no format registry, and returns its
  // header fields. Comparing the full map also catches a header that should not be there.
  const auto written = [](const auto& params) {
    platform::openapi::RequestBuilder request;
    EXPECT_EQ(params.WriteToRequest(request, nullptr), nullptr);
    return request.header.Fields();
  };
  EXPECT_EQ(written(NewServiceBindingBindingParams()), (Fields{{"X-Broker-Api-Version", {""}}}));
  // The identity is set but empty, and it is written all the same. For this header it matters
  // whether the optional holds a value, not whether the text is empty.
  EXPECT_EQ(written(NewServiceBindingGetParams().WithXBrokerAPIOriginatingIdentity("")),
            (Fields{{"X-Broker-Api-Originating-Identity", {""}}, {"X-Broker-Api-Version", {""}}}));
  // The last-operation read carries no originating identity.
  EXPECT_EQ(written(NewServiceBindingLastOperationGetParams()), (Fields{{"X-Broker-Api-Version", {""}}}));
  EXPECT_EQ(written(NewServiceBindingUnbindingParams().WithXBrokerAPIOriginatingIdentity("x")),
            (Fields{{"X-Broker-Api-Originating-Identity", {"x"}}, {"X-Broker-Api-Version", {""}}}));
}

// Runs each operation through its documented statuses and checks the filled slot, the record's
// text and, for a failure, the kind of the error. Some rows add a status the operation does not
// document.
TEST_F(ServiceBindingsTest, EveryDocumentedStatusGivesItsRecord) {
  // Returns a tuple with three success slots, so the rows below expect slot 0 for 200, slot 1 for
  // 201 and slot 2 for 202. A failure fills none of them and is given as slot -1.
  const auto bind = [&] {
    return OutcomeOf(client->ServiceBindingBinding(
        NewServiceBindingBindingParams().WithInstanceID("si1").WithBindingID("b1"), auth));
  };
  // There is one success record here, so the slot is 0 or, for an error, -1.
  const auto get = [&] {
    return OutcomeOf(
        client->ServiceBindingGet(NewServiceBindingGetParams().WithInstanceID("si1").WithBindingID("b1"), auth));
  };
  const auto last_operation = [&] {
    return OutcomeOf(client->ServiceBindingLastOperationGet(
        NewServiceBindingLastOperationGetParams().WithInstanceID("si1").WithBindingID("b1"), auth));
  };
  // Two success records: 200 is slot 0 and 202 is slot 1.
  const auto unbind = [&] {
    return OutcomeOf(client->ServiceBindingUnbinding(
        NewServiceBindingUnbindingParams().WithInstanceID("si1").WithBindingID("b1"), auth));
  };
  // The record texts show the placeholders and not the ids of the request, so the expected texts
  // are built from this pattern while the routes use kBinding.
  const std::string pattern = "/v2/service_instances/{instance_id}/service_bindings/{binding_id}";
  const std::string put = "[PUT " + pattern + "]";
  const std::string read = "[GET " + pattern + "]";
  const std::string del = "[DELETE " + pattern + "]";
  const std::string last = "[GET " + pattern + "/last_operation]";
  // The route for the last-operation rows, with the ids filled in; the string above is the
  // matching prefix of the record texts.
  const std::string last_path = std::string(kBinding) + "/last_operation";
  // A 2xx status is not a success by itself: 204 for the bind and 201 for the unbind have no
  // record there and must give the unknown error with that status. If a failure row brings back no
  // error at all, the runner stops there and the rows after it are not run.
  operation::testing::RunStatusCases(
      wire,
      {
          {"bind", bind, "PUT", kBinding, 200, R"({"route_service_url":"r"})", 0,
           put +
               "[200] serviceBindingBindingOK  &{Credentials:<nil> RouteServiceURL:r SyslogDrainURL: VolumeMounts:[]}"},
          {"bind", bind, "PUT", kBinding, 201, R"({"syslog_drain_url":"s","credentials":{"k":"v"}})", 1,
           put + "[201] serviceBindingBindingCreated  &{Credentials:map[k:v] RouteServiceURL: SyslogDrainURL:s "
                 "VolumeMounts:[]}"},
          {"bind", bind, "PUT", kBinding, 202, R"({"operation":"op"})", 2,
           put + "[202] serviceBindingBindingAccepted  &{Operation:op}"},
          {"bind", bind, "PUT", kBinding, 400, kFailureBody, -1,
           put + "[400] serviceBindingBindingBadRequest" + kFailurePayload,
           IsRecord<ServiceBindingBindingBadRequest>()},
          {"bind", bind, "PUT", kBinding, 409, kFailureBody, -1,
           put + "[409] serviceBindingBindingConflict" + kFailurePayload, IsRecord<ServiceBindingBindingConflict>()},
          {"bind", bind, "PUT", kBinding, 422, kFailureBody, -1,
           put + "[422] serviceBindingBindingUnprocessableEntity" + kFailurePayload,
           IsRecord<ServiceBindingBindingUnprocessableEntity>()},
          {"bind", bind, "PUT", kBinding, 204, "", -1, "unknown error (status 204): *", IsUnknownError(204)},
          {"read", get, "GET", kBinding, 200, R"({"parameters":[1]})", 0,
           read + "[200] serviceBindingGetOK  &{Credentials:<nil> Parameters:[1] RouteServiceURL: SyslogDrainURL: "
                  "VolumeMounts:[]}"},
          {"read", get, "GET", kBinding, 404, kFailureBody, -1,
           read + "[404] serviceBindingGetNotFound" + kFailurePayload, IsRecord<ServiceBindingGetNotFound>()},
          {"last operation", last_operation, "GET", last_path, 200, R"({"state":"failed"})", 0,
           last + "[200] serviceBindingLastOperationGetOK  &{Description: State:*"},
          {"last operation", last_operation, "GET", last_path, 400, kFailureBody, -1,
           last + "[400] serviceBindingLastOperationGetBadRequest" + kFailurePayload,
           IsRecord<ServiceBindingLastOperationGetBadRequest>()},
          {"last operation", last_operation, "GET", last_path, 410, kFailureBody, -1,
           last + "[410] serviceBindingLastOperationGetGone" + kFailurePayload,
           IsRecord<ServiceBindingLastOperationGetGone>()},
          {"unbind", unbind, "DELETE", kBinding, 200, "", 0, del + "[200] serviceBindingUnbindingOK  <nil>"},
          {"unbind", unbind, "DELETE", kBinding, 202, "{}", 1,
           del + "[202] serviceBindingUnbindingAccepted  &{Operation:}"},
          {"unbind", unbind, "DELETE", kBinding, 400, kFailureBody, -1,
           del + "[400] serviceBindingUnbindingBadRequest" + kFailurePayload,
           IsRecord<ServiceBindingUnbindingBadRequest>()},
          {"unbind", unbind, "DELETE", kBinding, 410, kFailureBody, -1,
           del + "[410] serviceBindingUnbindingGone" + kFailurePayload, IsRecord<ServiceBindingUnbindingGone>()},
          // The deprovision documents 422; the unbinding does not.
          {"unbind", unbind, "DELETE", kBinding, 422, kFailureBody, -1, "unknown error (status 422): *",
           IsUnknownError(422)},
          {"unbind", unbind, "DELETE", kBinding, 201, "{}", -1, "unknown error (status 201): *", IsUnknownError(201)},
      });
}

// Reads the typed payloads, which the status table compares just as text.
TEST_F(ServiceBindingsTest, PayloadsOfTheSuccessRecords) {
  // The volume id sits in a device object inside an array element, so reading it back shows that
  // the nested levels are decoded too.
  wire.service.Route(
      "PUT", kBinding,
      tests::support::Reply::Json(201, R"({"volume_mounts":[{"container_dir":"/d","device":{"volume_id":"v"},)"
                                       R"("device_type":"shared","driver":"nfs","mode":"r"}]})"));
  // The names follow the tuple's order: the records for 200, 201 and 202, then the error. For a
  // 201 reply the first and the third must stay null.
  auto [ok, created, accepted, err] =
      client->ServiceBindingBinding(NewServiceBindingBindingParams().WithInstanceID("si1").WithBindingID("b1"), auth);
  ASSERT_EQ(err, nullptr);
  EXPECT_EQ(ok, nullptr);
  EXPECT_EQ(accepted, nullptr);
  // Ends the test on a null record, since the next line reads through it.
  ASSERT_NE(created, nullptr);
  EXPECT_EQ((*created->Payload->VolumeMounts)[0]->Device->VolumeID, "v");

  // The same path is now answered for GET. This body has a description but no error member, and
  // must still be read into the 404 record.
  wire.service.Route("GET", kBinding, tests::support::Reply::Json(404, R"({"description":"no binding"})"));
  auto got = client->ServiceBindingGet(NewServiceBindingGetParams().WithInstanceID("si1").WithBindingID("b1"), auth);
  ASSERT_FALSE(got.has_value());
  // The failure record is itself the error, so the caller gets at its payload by asking the error
  // for that record type; null means it is of another kind.
  const auto* not_found = platform::errors::As<ServiceBindingGetNotFound>(got.error());
  ASSERT_NE(not_found, nullptr);
  EXPECT_EQ(not_found->Payload->Description, "no binding");
}

}  // namespace
}  // namespace wi::client::service_bindings
