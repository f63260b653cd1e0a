// The tenant operations against the local HTTPS test service.

#include <gtest/gtest.h>

#include "client/operation/testing/client_test.h"
#include "client/operation/testing/status_table.h"
#include "client/operation/testing/wire_service.h"
#include "client/w_cloud_tenants/w_cloud_tenants_client.h"
#include "platform/openapi/api_error.h"
#include "platform/openapi/bearer_token.h"

namespace wi::client::w_cloud_tenants {
namespace {

using platform::openapi::APIError;
using tests::support::Reply;

class TenantsTest : public operation::testing::ClientTest<Client> {
 protected:
  // Every call in these tests passes this value, and the wire test expects an Authorization header
  // from it.
  operation::AuthInfo auth = platform::openapi::BearerToken("");
};

// Path values are percent-escaped as single segments: the id "t/1 x" goes out as t%2F1%20x, so its
// slash does not split the path, and ".." goes out as %2E%2E. An unset id does not fail the call;
// the target then simply ends in the slash.
TEST_F(TenantsTest, RequestsOnTheWire) {
  struct Case {
    const char* name;
    std::function<void()> call;
    const char* method;
    const char* target;
    // Depends on the operation and not on the body: the post without a body still expects the
    // header, while the gets do not.
    bool content_type;
    // Compared as exact text, so key order and the newline that ends a JSON body both count. The
    // sshKeys field is never set in these cases, yet it is expected as null.
    const char* body;
  } cases[] = {
      {"get", [&] { client->WcloudTenantsGet(NewWcloudTenantsGetParams().WithTenantID("t/1 x"), auth); }, "GET",
       "/wcloud/v1/tenants/t%2F1%20x", false, ""},
      {"get empty id", [&] { client->WcloudTenantsGet(NewWcloudTenantsGetParams(), auth); }, "GET",
       "/wcloud/v1/tenants/", false, ""},
      {"get dot-dot id", [&] { client->WcloudTenantsGet(NewWcloudTenantsGetParams().WithTenantID(".."), auth); }, "GET",
       "/wcloud/v1/tenants/%2E%2E", false, ""},
      {"post without body", [&] { client->WcloudTenantsPost(std::nullopt, auth); }, "POST", "/wcloud/v1/tenants", true,
       ""},
      {"post",
       [&] {
         models::TenantCreate body;
         body.TenantID = "t1";
         client->WcloudTenantsPost(NewWcloudTenantsPostParams().WithBody(body), auth);
       },
       "POST", "/wcloud/v1/tenants", true, "{\"sshKeys\":null,\"tenantID\":\"t1\"}\n"},
      {"put",
       [&] {
         models::TenantUpdate body;
         body.Enabled = true;
         client->WcloudTenantsPut(NewWcloudTenantsPutParams().WithTenantID("t1").WithBody(body), auth);
       },
       "PUT", "/wcloud/v1/tenants/t1", true, "{\"enabled\":true,\"sshKeys\":null}\n"},
  };
  // No answer is set up in this test, so the result of each call is ignored and only the request
  // that went out is checked.
  for (const Case& c : cases) {
    // Each case starts from a reset service, because OnlyRequest has to find the request of this
    // case alone.
    wire.service.Reset();
    c.call();
    const auto request = wire.OnlyRequest();
    EXPECT_EQ(request.method, c.method) << c.name;
    EXPECT_EQ(request.target, c.target) << c.name;
    EXPECT_TRUE(request.HasHeader("Authorization")) << c.name;
    EXPECT_EQ(request.HasHeader("Content-Type"), c.content_type) << c.name;
    EXPECT_EQ(request.body, c.body) << c.name;
  }
}

TEST_F(TenantsTest, GetReadsTheTenant) {
  // The second cloud instance leaves out href, so the size check below also shows that an entry
  // without it still counts.
  Answer("GET", "/wcloud/v1/tenants/t1", 200,
         R"({"tenantID":"t1","enabled":true,"cloudInstances":[{"cloudInstanceID":"c1","href":"/c1","region":"WDC"},)"
         R"({"cloudInstanceID":"c2","region":"DAL"}]})");
  auto got = client->WcloudTenantsGet(NewWcloudTenantsGetParams().WithTenantID("t1"), auth);
  // The ASSERT form ends the test on failure, which keeps the dereference on the next line from
  // running on an error.
  ASSERT_TRUE(got.has_value()) << ErrorText(got.error());
  const auto& tenant = *(*got)->Payload;
  ASSERT_TRUE(tenant.CloudInstances.has_value());
  ASSERT_EQ(tenant.CloudInstances->size(), 2u);
}

TEST_F(TenantsTest, ATenantWithoutCloudInstancesHasNone) {
  Answer("GET", "/wcloud/v1/tenants/t1", 200, R"({"tenantID":"t1"})");
  auto got = client->WcloudTenantsGet(NewWcloudTenantsGetParams().WithTenantID("t1"), auth);
  ASSERT_TRUE(got.has_value()) << ErrorText(got.error());
  // A list missing from the JSON stays an unset optional, which differs from a list that is
  // present with no entries.
  EXPECT_FALSE((*got)->Payload->CloudInstances.has_value());
}

TEST_F(TenantsTest, GetAnsweredNotFound) {
  Answer("GET", "/wcloud/v1/tenants/t1", 404, R"({"description":"tenant t1 not found","error":"not found"})");
  auto got = client->WcloudTenantsGet(NewWcloudTenantsGetParams().WithTenantID("t1"), auth);
  ASSERT_FALSE(got.has_value());
  // A documented failure status arrives as the error itself, so its record is looked up by type in
  // the error and not in the success value.
  ASSERT_NE(platform::errors::As<WcloudTenantsGetNotFound>(got.error()), nullptr);
  // The text shows the path template and not the requested /wcloud/v1/tenants/t1, followed by the
  // status, the record name and the payload fields.
  EXPECT_EQ(got.error()->Error(),
            "[GET /wcloud/v1/tenants/{tenant_id}][404] wcloudTenantsGetNotFound  "
            "&{Description:tenant t1 not found Error:not found}");
}

// The status alone picks the slot, since the same call is made three times: 201 fills created, 200
// fills ok, and 409 fills the error.
TEST_F(TenantsTest, CreateFillsTheSlotOfItsStatus) {
  Answer("POST", "/wcloud/v1/tenants", 201, R"({"tenantID":"t-new"})");
  // Passing nullopt in place of a parameter object is accepted; the request then goes out without
  // a body.
  auto [ok, created, err] = client->WcloudTenantsPost(std::nullopt, auth);
  ASSERT_EQ(err, nullptr) << ErrorText(err);
  EXPECT_EQ(ok, nullptr);
  ASSERT_NE(created, nullptr);
  EXPECT_EQ(created->Payload->TenantID, "t-new");

  Answer("POST", "/wcloud/v1/tenants", 200, R"({"tenantID":"t-old"})");
  auto [ok2, created2, err2] = client->WcloudTenantsPost(std::nullopt, auth);
  ASSERT_EQ(err2, nullptr) << ErrorText(err2);
  ASSERT_NE(ok2, nullptr);
  EXPECT_EQ(created2, nullptr);
  EXPECT_EQ(ok2->Payload->TenantID, "t-old");

  // An empty 409 body still gives the conflict record, with a payload whose two fields print as
  // empty.
  Answer("POST", "/wcloud/v1/tenants", 409, "");
  auto [ok3, created3, err3] = client->WcloudTenantsPost(std::nullopt, auth);
  EXPECT_EQ(ErrorText(err3), "[POST /wcloud/v1/tenants][409] wcloudTenantsPostConflict  &{Description: Error:}");
}

// A status without a record for its operation becomes an APIError that keeps the code. The 404 is
// undocumented for put, although get has a record for it.
TEST_F(TenantsTest, UndocumentedStatusesAreTheUnknownError) {
  struct Case {
    // Yields just the error. For get and put this relies on the call having failed, as error() is
    // read without a check; for post it is index 2 of the result, after ok and created.
    std::function<error()> call;
    const char* method;
    const char* path;
    int status;
  } cases[] = {
      {[&] { return client->WcloudTenantsGet(NewWcloudTenantsGetParams().WithTenantID("t1"), auth).error(); }, "GET",
       "/wcloud/v1/tenants/t1", 401},
      {[&] { return client->WcloudTenantsPut(NewWcloudTenantsPutParams().WithTenantID("t1"), auth).error(); }, "PUT",
       "/wcloud/v1/tenants/t1", 404},
      {[&] { return std::get<2>(client->WcloudTenantsPost(std::nullopt, auth)); }, "POST", "/wcloud/v1/tenants", 403},
  };
  for (const Case& c : cases) {
    Answer(c.method, c.path, c.status, R"({"description":"x"})");
    error err = c.call();
    // As gives null when the error is of another type, so the code is read only after the assert.
    const auto* api = platform::errors::As<APIError>(err);
    ASSERT_NE(api, nullptr) << c.path << ": " << ErrorText(err);
    EXPECT_EQ(api->Code(), c.status);
  }
}

}  // namespace
}  // namespace wi::client::w_cloud_tenants

namespace wi::client::w_cloud_tenants {
namespace {

using operation::testing::Outcome;
using operation::testing::RunStatusTable;

// The record name is the prefix of a table plus the suffix of a status: wcloudTenantsGet and
// NotFound give wcloudTenantsGetNotFound for 404.
TEST_F(TenantsTest, EveryDocumentedStatusIsItsOwnRecord) {
  // The status lists mirror the reply records in the response headers, so a status added there
  // needs an entry here. Each table gives the requested path and then the template, which differ
  // where an id is filled in. Outcome accepts both the Result of get and put and the three-part
  // result of post, so one runner serves all tables.
  const operation::testing::StatusTable tables[] = {
      {"GET",
       "/wcloud/v1/tenants/t1",
       "/wcloud/v1/tenants/{tenant_id}",
       "wcloudTenantsGet",
       {{200, "OK"}, {400, "BadRequest"}, {404, "NotFound"}, {500, "InternalServerError"}},
       [&] { return Outcome(client->WcloudTenantsGet(NewWcloudTenantsGetParams().WithTenantID("t1"), auth)); }},
      {"POST",
       "/wcloud/v1/tenants",
       "/wcloud/v1/tenants",
       "wcloudTenantsPost",
       {{200, "OK"},
        {201, "Created"},
        {400, "BadRequest"},
        {409, "Conflict"},
        {422, "UnprocessableEntity"},
        {500, "InternalServerError"}},
       [&] { return Outcome(client->WcloudTenantsPost(NewWcloudTenantsPostParams(), auth)); }},
      {"PUT",
       "/wcloud/v1/tenants/t1",
       "/wcloud/v1/tenants/{tenant_id}",
       "wcloudTenantsPut",
       {{200, "OK"}, {400, "BadRequest"}, {422, "UnprocessableEntity"}, {500, "InternalServerError"}},
       [&] { return Outcome(client->WcloudTenantsPut(NewWcloudTenantsPutParams().WithTenantID("t1"), auth)); }},
  };
  for (const auto& table : tables) RunStatusTable(wire, table);
}

}  // namespace
}  // namespace wi::client::w_cloud_tenants
