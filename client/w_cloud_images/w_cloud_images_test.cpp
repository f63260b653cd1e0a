// The image operations against the local HTTPS test service.

#include <gtest/gtest.h>

#include <functional>

#include "client/operation/testing/client_test.h"
#include "client/operation/testing/status_table.h"
#include "client/operation/testing/wire_service.h"
#include "client/w_cloud_images/w_cloud_images_client.h"
#include "platform/openapi/api_error.h"
#include "platform/openapi/bearer_token.h"

namespace wi::client::w_cloud_images {
namespace {

using operation::testing::Outcome;
using operation::testing::RunStatusTable;
using platform::openapi::APIError;
using platform::openapi::BearerToken;
using tests::support::Reply;

// These paths carry the ids c1 and img-1 that the fixture's helpers send, so a change to either
// side needs the same change on the other.
constexpr const char* kListPath = "/wcloud/v1/cloud-instances/c1/images";
constexpr const char* kImagePath = "/wcloud/v1/cloud-instances/c1/images/img-1";
constexpr const char* kCatalogPath = "/wcloud/v1/images";
constexpr const char* kCatalogImagePath = "/wcloud/v1/images/img-1";

// Gives each operation a helper with fixed ids, so the tests differ only in the reply they set up.
// Post returns a tuple of OK record, Created record and error; the other helpers return one result
// holding either the record or the error.
class ImagesTest : public operation::testing::ClientTest<Client> {
 protected:
  auto Delete() {
    return client->WcloudCloudinstancesImagesDelete(
        NewWcloudCloudinstancesImagesDeleteParams().WithCloudInstanceID("c1").WithImageID("img-1"), auth);
  }
  auto Get() {
    return client->WcloudCloudinstancesImagesGet(
        NewWcloudCloudinstancesImagesGetParams().WithCloudInstanceID("c1").WithImageID("img-1"), auth);
  }
  auto Getall() {
    return client->WcloudCloudinstancesImagesGetall(
        NewWcloudCloudinstancesImagesGetallParams().WithCloudInstanceID("c1"), auth);
  }
  auto Post() {
    return client->WcloudCloudinstancesImagesPost(
        NewWcloudCloudinstancesImagesPostParams().WithCloudInstanceID("c1").WithBody(
            models::CreateImage{.ImageID = "cat-1", .Source = "root-project"}),
        auth);
  }
  auto CatalogGet() { return client->WcloudImagesGet(NewWcloudImagesGetParams().WithImageID("img-1"), auth); }
  auto CatalogGetall() { return client->WcloudImagesGetall(NewWcloudImagesGetallParams(), auth); }
};

TEST_F(ImagesTest, EveryOperationsRequestOnTheWire) {
  // A row gives a label, the call, then the method, path, flag and body expected on the wire. An
  // unset cloud instance id is not refused before sending: it leaves an empty segment, as in
  // cloud-instances//images. Catalogue listing sends the same request with default parameters and
  // with none.
  ExpectWireForms({
      {"getall", [&] { Getall(); }, "GET", kListPath, false, ""},
      {"getall empty cloud instance",
       [&] { client->WcloudCloudinstancesImagesGetall(NewWcloudCloudinstancesImagesGetallParams(), auth); }, "GET",
       "/wcloud/v1/cloud-instances//images", false, ""},
      {"get", [&] { Get(); }, "GET", kImagePath, false, ""},
      {"get escaped id",
       [&] {
         // The slash becomes %2F and the space %20, so the id "a/b c" stays a single path segment
         // and cannot change the route.
         client->WcloudCloudinstancesImagesGet(
             NewWcloudCloudinstancesImagesGetParams().WithCloudInstanceID("c1").WithImageID("a/b c"), auth);
       },
       "GET", "/wcloud/v1/cloud-instances/c1/images/a%2Fb%20c", false, ""},
      {"post", [&] { Post(); }, "POST", kListPath, true, "{\"imageID\":\"cat-1\",\"source\":\"root-project\"}\n"},
      {"post without body",
       [&] {
         // Without WithBody the optional body stays unset, and the request goes out with no bytes
         // rather than with a JSON null.
         client->WcloudCloudinstancesImagesPost(NewWcloudCloudinstancesImagesPostParams().WithCloudInstanceID("c1"),
                                                auth);
       },
       "POST", kListPath, true, ""},
      {"delete", [&] { Delete(); }, "DELETE", kImagePath, true, ""},
      {"catalog get", [&] { CatalogGet(); }, "GET", kCatalogImagePath, false, ""},
      {"catalog getall", [&] { CatalogGetall(); }, "GET", kCatalogPath, false, ""},
      {"catalog getall absent params", [&] { client->WcloudImagesGetall(std::nullopt, auth); }, "GET", kCatalogPath,
       false, ""},
  });
}

TEST_F(ImagesTest, EveryDocumentedStatusIsItsOwnRecord) {
  // The templates keep their placeholders in braces, unlike the concrete paths above; each table
  // row carries both forms.
  const std::string all = "/wcloud/v1/cloud-instances/{cloud_instance_id}/images";
  const std::string one = all + "/{image_id}";
  // Shared by the four reading operations. Delete and post spell out their own lists because they
  // differ: delete has 410 and no 404, post adds 201, 409 and 422 and also has no 404.
  const std::vector<std::pair<int, const char*>> reads = {
      {200, "OK"}, {400, "BadRequest"}, {404, "NotFound"}, {500, "InternalServerError"}};
  // Operation ids are in camel case here, while the descriptions in the response headers use the
  // dotted form, such as wcloud.cloudinstances.images.delete. Outcome brings the differing return
  // types, Post's tuple included, to one type that a single table can hold.
  const operation::testing::StatusTable tables[] = {
      {"DELETE",
       kImagePath,
       one,
       "wcloudCloudinstancesImagesDelete",
       {{200, "OK"}, {400, "BadRequest"}, {410, "Gone"}, {500, "InternalServerError"}},
       [&] { return Outcome(Delete()); }},
      {"GET", kImagePath, one, "wcloudCloudinstancesImagesGet", reads, [&] { return Outcome(Get()); }},
      {"GET", kListPath, all, "wcloudCloudinstancesImagesGetall", reads, [&] { return Outcome(Getall()); }},
      {"POST",
       kListPath,
       all,
       "wcloudCloudinstancesImagesPost",
       {{200, "OK"},
        {201, "Created"},
        {400, "BadRequest"},
        {409, "Conflict"},
        {422, "UnprocessableEntity"},
        {500, "InternalServerError"}},
       [&] { return Outcome(Post()); }},
      {"GET", kCatalogImagePath, "/wcloud/v1/images/{image_id}", "wcloudImagesGet", reads,
       [&] { return Outcome(CatalogGet()); }},
      {"GET", kCatalogPath, "/wcloud/v1/images", "wcloudImagesGetall", reads, [&] { return Outcome(CatalogGetall()); }},
  };
  for (const auto& table : tables) RunStatusTable(wire, table);
}

TEST_F(ImagesTest, UndocumentedStatusesAreTheUnknownError) {
  // A status counts as undocumented per operation: 404 is a record of its own for the reads but
  // belongs here for delete.
  struct Case {
    const char* method;
    std::string path;
    int status;
    // Reduces every call to its error, so Post, whose error is the third tuple element, fits the
    // same table as the others.
    std::function<error()> call;
  } cases[] = {
      {"DELETE", kImagePath, 404, [&] { return Delete().error(); }},
      {"DELETE", kImagePath, 401, [&] { return Delete().error(); }},
      {"GET", kImagePath, 401, [&] { return Get().error(); }},
      {"GET", kListPath, 403, [&] { return Getall().error(); }},
      {"POST", kListPath, 401, [&] { return std::get<2>(Post()); }},
      {"GET", kCatalogImagePath, 401, [&] { return CatalogGet().error(); }},
      {"GET", kCatalogPath, 503, [&] { return CatalogGetall().error(); }},
  };
  for (const Case& c : cases) {
    // The body is not read: even one that does not decode gives the status error.
    Answer(c.method, c.path, c.status, "{broken");
    // The reply has to be in place before this call, since the request is sent inside it.
    error err = c.call();
    // A null result means the error is of another kind, and the assertion below stops the test
    // before the pointer is used.
    const auto* api = platform::errors::As<APIError>(err);
    ASSERT_NE(api, nullptr) << c.path << " " << c.status << ": " << ErrorText(err);
    EXPECT_EQ(api->Code(), c.status);
    // Searching backwards from position 0 can match only at the start, so this is a prefix check:
    // for 404 the text must begin with "unknown error (status 404): ", and whatever follows is
    // left open.
    EXPECT_EQ(err->Error().rfind("unknown error (status " + std::to_string(c.status) + "): ", 0), 0u) << err->Error();
  }
}

TEST_F(ImagesTest, CreateFillsTheSlotOfItsStatus) {
  // A 201 fills the second slot and leaves the first null, so a caller tells a new copy from an
  // existing one by which pointer is set.
  Answer("POST", kListPath, 201, R"({"imageID":"img-9","name":"copy"})");
  auto [ok, created, err] = Post();
  ASSERT_EQ(err, nullptr) << ErrorText(err);
  EXPECT_EQ(ok, nullptr);
  ASSERT_NE(created, nullptr);
  EXPECT_EQ(created->Payload->ImageID, "img-9");

  // The same route now answers 200, and the record moves to the first slot while the second stays
  // null.
  Answer("POST", kListPath, 200, R"({"imageID":"img-8"})");
  auto [ok2, created2, err2] = Post();
  ASSERT_EQ(err2, nullptr) << ErrorText(err2);
  ASSERT_NE(ok2, nullptr);
  EXPECT_EQ(created2, nullptr);
  EXPECT_EQ(ok2->Payload->ImageID, "img-8");
}

TEST_F(ImagesTest, DeletePayloadIsTheFreeValueAsSent) {
  // An empty body on a 200 is a success whose payload is the null value, not a decoding error.
  Answer("DELETE", kImagePath, 200, "");
  auto empty = Delete();
  ASSERT_TRUE(empty.has_value()) << ErrorText(empty.error());
  EXPECT_TRUE((*empty)->Payload.value.IsNull());

  // An empty object stays an object, distinct from the null that an empty body gives.
  Answer("DELETE", kImagePath, 200, "{}");
  auto object = Delete();
  ASSERT_TRUE(object.has_value()) << ErrorText(object.error());
  EXPECT_EQ((*object)->Payload.value.kind(), platform::json::Value::Kind::Object);

  // The number keeps the text it was sent with: 1.50 comes back as "1.50", where a round trip
  // through a double would drop the last zero.
  Answer("DELETE", kImagePath, 200, R"({"freed":1.50})");
  auto number = Delete();
  ASSERT_TRUE(number.has_value()) << ErrorText(number.error());
  ASSERT_NE((*number)->Payload.value.Find("freed"), nullptr);
  EXPECT_EQ((*number)->Payload.value.Find("freed")->Text(), "1.50");
}

TEST_F(ImagesTest, ListReplies) {
  // With an empty body the payload still exists, but its list is unset, which differs from a list
  // with no entries.
  Answer("GET", kCatalogPath, 200, "");
  auto empty = CatalogGetall();
  ASSERT_TRUE(empty.has_value()) << ErrorText(empty.error());
  EXPECT_FALSE((*empty)->Payload->Images.has_value());

  // The null entry keeps its place, so three entries arrive and the third is still at index 2.
  Answer("GET", kListPath, 200, R"({"images":[{"href":"/1","imageID":"a","name":"A"},null,{"href":"/3"}]})");
  auto listed = Getall();
  ASSERT_TRUE(listed.has_value()) << ErrorText(listed.error());
  // Refers into the payload held by the result above, so that result must outlive it.
  const auto& images = *(*listed)->Payload->Images;
  ASSERT_EQ(images.size(), 3u);
  EXPECT_EQ(images[0]->ImageID, "a");
  EXPECT_FALSE(images[1].has_value());
  // This entry was sent with only an href; the missing id is unset rather than an empty string.
  EXPECT_FALSE(images[2]->ImageID.has_value());
}

TEST_F(ImagesTest, GetReadsTheWholeImage) {
  // The two dates differ on purpose: one has six fraction digits and ends in Z, the other has no
  // fraction and an offset of one hour.
  Answer("GET", kImagePath, 200,
         R"({"imageID":"img-1","name":"rhel","size":10.5,"state":"active","description":"d <1>",)"
         R"("creationDate":"2024-03-01T12:30:05.123456Z","lastUpdateDate":"2024-03-02T00:00:00+01:00",)"
         R"("specifications":{"architecture":"ppc64","operatingSystem":"rhel"}})");
  auto got = Get();
  ASSERT_TRUE(got.has_value()) << ErrorText(got.error());
  const models::Image& image = *(*got)->Payload;
  EXPECT_EQ(image.Name, "rhel");
  // 10.5 has an exact binary form, so plain equality holds here without a tolerance.
  EXPECT_EQ(image.Size, 10.5);
  EXPECT_EQ(image.Description, "d <1>");
  // Times print with three fraction digits, so .123456 comes out as .123.
  EXPECT_EQ(image.CreationDate->String(), "2024-03-01T12:30:05.123Z");
  // A missing fraction is filled up to .000, and the offset stays +01:00 instead of being
  // converted to UTC.
  EXPECT_EQ(image.LastUpdateDate->String(), "2024-03-02T00:00:00.000+01:00");
  EXPECT_EQ(image.Specifications->OperatingSystem, "rhel");
  // The reply has no disk format, and the field reads as an empty string.
  EXPECT_EQ(image.Specifications->DiskFormat, "");
}

}  // namespace
}  // namespace wi::client::w_cloud_images
