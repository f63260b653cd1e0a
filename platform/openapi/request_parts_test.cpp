/*
 * Checks the parts around a submission without a server: the bearer token writer, the request
 * builder, the error text, and the runtime's early failure, base path and formats.
 */
#include <gtest/gtest.h>

#include "platform/openapi/api_error.h"
#include "platform/openapi/bearer_token.h"
#include "platform/openapi/request_builder.h"
#include "platform/openapi/runtime.h"

namespace wi::platform::openapi {
namespace {

TEST(BearerToken, SetsTheOneAuthorizationValue) {
  // The empty token is a case of its own: the header is still set, with the value "Bearer " and
  // its final blank.
  for (std::string token : {"abc.def", ""}) {
    RequestBuilder request;
    ASSERT_EQ(BearerToken(token)->AuthenticateRequest(request, nullptr), nullptr);
    EXPECT_EQ(request.header.Values("Authorization"), std::vector<std::string>{"Bearer " + token});
    EXPECT_EQ(request.header.Fields().size(), 1u);
  }
}

TEST(RequestBuilder, KeepsHeaderNamesCanonicalAndValuesAsGiven) {
  RequestBuilder request;
  request.SetHeaderParam("x-broker-api-originating-identity", {""});
  EXPECT_TRUE(request.header.Has("X-Broker-Api-Originating-Identity"));
  EXPECT_EQ(request.header.Values("X-Broker-Api-Originating-Identity"), std::vector<std::string>{""});
  // Nothing set a time-out here, so this is the default.
  EXPECT_EQ(request.timeout, std::chrono::seconds(30));
}

TEST(APIError, NamesTheOperationAndTheStatusAndEndsInABlank) {
  auto reply = std::make_shared<http::Response>();
  reply->status_code = 503;
  reply->status_text = "Service Unavailable";
  reply->body = "secret body";
  APIError err("unknown error", reply, 503);
  // The comparison covers the whole text, so it also shows that the reply's body stays out of the
  // message.
  EXPECT_EQ(err.Error(), "unknown error (status 503): &{Status:503 Service Unavailable} ");
}

// The submission ends before it connects, so nothing needs to listen at the host. The empty entry
// is skipped and "application/yaml" becomes the media type looked up.
TEST(Runtime, FailsForAConsumedMediaTypeWithoutProducer) {
  Runtime runtime("127.0.0.1:1", "/", {"https"});
  ClientOperation op;
  op.Method = "POST";
  op.PathPattern = "/x";
  op.ConsumesMediaTypes = {"", "application/yaml"};
  auto result = runtime.Submit(op);
  ASSERT_FALSE(result.has_value());
  EXPECT_EQ(result.error()->Error(), "none of producers: [application/json] registered. try application/yaml");
}

TEST(Runtime, MakesTheBasePathAbsolute) {
  EXPECT_EQ(Runtime("h", "api", {}).BasePath(), "/api");
  EXPECT_EQ(Runtime("h", "", {}).BasePath(), "/");
  EXPECT_EQ(Runtime("h", "/", {}).BasePath(), "/");
}

}  // namespace
}  // namespace wi::platform::openapi

namespace wi::platform::openapi {
namespace {

TEST(DefaultFormats, IsTheProcessWideRegistry) {
  ASSERT_NE(DefaultFormats(), nullptr);
  // Compares addresses, not contents: both the function and a new runtime must point at the one
  // registry object.
  EXPECT_EQ(DefaultFormats().get(), &strfmt::Default());
  EXPECT_EQ(Runtime("h", "/", {}).formats().get(), &strfmt::Default());
}

}  // namespace
}  // namespace wi::platform::openapi
