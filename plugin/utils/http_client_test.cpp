/*
 * Sends requests with NewHTTPClient to the fixture's service and checks certificate handling,
 * tracing and the time-out. Send makes a new client on every call, so a test changes the context
 * first and then sends.
 */
#include "plugin/utils/http_client.h"

#include <gtest/gtest.h>

#include "platform/http/request.h"
#include "plugin/utils/testing/service_fixture.h"

namespace wi::plugin::utils {
namespace {

using tests::support::Reply;

class NewHTTPClientTest : public testing::ServiceFixture {
 protected:
  // A request that cannot be built comes back as the error result, like a failed exchange.
  Result<platform::http::Response> Send() {
    auto request = platform::http::NewRequest("GET", std::string("https://") + kTestHost + "/ping");
    if (!request) return platform::errors::Fail(request.error());
    request->header.Set("Authorization", "Bearer secret-token");
    return NewHTTPClient(context)->Do(std::move(*request));
  }
};

TEST_F(NewHTTPClientTest, VerifiesTheCertificateUnlessSSLIsDisabled) {
  service.Route("GET", "/ping", Reply::Json(200, "{}"));
  context.ssl_disabled = false;
  auto refused = Send();
  ASSERT_FALSE(refused.has_value());
  // The refusal comes before any request reaches the service, so the final count of 1 belongs to
  // the second call alone.
  EXPECT_TRUE(service.Requests().empty());
  context.ssl_disabled = true;
  auto answered = Send();
  ASSERT_TRUE(answered.has_value()) << answered.error()->Error();
  EXPECT_EQ(service.Requests().size(), 1u);
}

// Looks for the placeholder and for the token's absence, since either check alone could pass while
// the token is still traced or the header missing.
TEST_F(NewHTTPClientTest, TracesRequestAndReplyWithTheTokenHidden) {
  service.Route("GET", "/ping", Reply::Json(200, R"({"pong":true})"));
  ASSERT_TRUE(Send().has_value());
  const std::string trace = ui.Trace();
  EXPECT_NE(trace.find("GET /ping HTTP/1.1"), std::string::npos) << trace;
  EXPECT_NE(trace.find("Authorization: [PRIVATE DATA HIDDEN]"), std::string::npos) << trace;
  EXPECT_EQ(trace.find("secret-token"), std::string::npos) << trace;
  EXPECT_NE(trace.find(R"({"pong":true})"), std::string::npos) << trace;
}

TEST_F(NewHTTPClientTest, UsesTheHostConfigurationTimeOut) {
  context.http_timeout = 7;
  EXPECT_EQ(NewHTTPClient(context)->Timeout, std::chrono::seconds(7));
  context.http_timeout = 0;
  EXPECT_EQ(NewHTTPClient(context)->Timeout, std::chrono::nanoseconds(0));
}

}  // namespace
}  // namespace wi::plugin::utils
