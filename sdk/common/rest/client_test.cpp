/*
 * Checks the REST client end to end against a local test service, plus the JSON field target on
 * its own. The fixture tests send requests through client_ and look at the returned error, the
 * decoded fields or what the service recorded. SetUp starts the service and gives client_ an HTTP
 * client made for it.
 */
#include "sdk/common/rest/client.h"

#include <gtest/gtest.h>

#include <sstream>

#include "platform/io/string_writer.h"
#include "platform/json/reader.h"
#include "sdk/common/rest/testing/local_client.h"
#include "tests/support/test_service.h"

namespace wi::sdk::common::rest {
namespace {

using tests::support::Reply;
using tests::support::TestService;

// A fresh service and client for each test, so routes, default headers and recorded requests do
// not carry over.
class RestClientTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(service_.Start(), nullptr);
    client_.HTTPClient = testing::LocalHTTPClient(service_);
  }
  std::string URL(const std::string& path) const { return service_.BaseURL() + path; }
  tests::support::RecordedRequest OnlyRequest() const {
    auto requests = service_.Requests();
    // EXPECT, because ASSERT needs a void function; the empty record below keeps a failing test
    // from reading front() of an empty list.
    EXPECT_EQ(requests.size(), 1u);
    return requests.empty() ? tests::support::RecordedRequest{} : requests.front();
  }

  TestService service_;
  Client client_;
};

// A reply that is not JSON; the Content-Type is set only when there is a body to describe.
Reply Plain(int status, std::string body = {}) {
  Reply reply;
  reply.status = status;
  reply.body = std::move(body);
  if (!reply.body.empty()) reply.headers = {{"Content-Type", "text/plain"}};
  return reply;
}

struct Greeting {
  std::string text;
  std::string lang;
};

TEST_F(RestClientTest, DecodesTheFirstJSONValueOfASuccessfulReply) {
  // "Text" reaches the field "text" by the case-blind match, "other" is ignored, and the word
  // after the object does no harm because only the first value is read.
  service_.Route("GET", "/hello", Reply::Json(200, R"({"Text":"hi","lang":"en","other":1} trailing)"));
  Greeting g;
  JSONTextFields target("Greeting", {{"text", &g.text}, {"lang", &g.lang}});
  auto request = NewRequest(URL("/hello"));
  auto result = client_.Do(request, &target);
  ASSERT_EQ(result.Error, nullptr) << result.Error->Error();
  ASSERT_TRUE(result.Response);
  EXPECT_EQ(result.Response->status_code, 200);
  EXPECT_EQ(g.text, "hi");
  EXPECT_EQ(g.lang, "en");
  // Neither header was set on the request or as a default, so both come from the client's
  // fallback.
  auto sent = OnlyRequest();
  EXPECT_EQ(sent.Header("Accept"), "application/json");
  EXPECT_EQ(sent.Header("Content-Type"), "application/json");
}

// A key met twice reads twice, as token replies are read: a later null keeps
// the earlier text.
TEST(JSONTextFieldsTest, RepeatedKeysReadInTheirOrder) {
  // In the second body TEXT is null and leaves "hi", while Lang overwrites "en" with "de"; in the
  // last two the later key wins whether it matches exactly or by case folding.
  struct Case {
    const char* body;
    const char* text;
    const char* lang;
  } cases[] = {
      {R"({"text":"hi","text":null})", "hi", ""},
      {R"({"text":"hi","TEXT":null,"lang":"en","Lang":"de"})", "hi", "de"},
      {R"({"Text":"a","text":"b"})", "b", ""},
      {R"({"text":"a","Text":"b"})", "b", ""},
  };
  for (const auto& c : cases) {
    Greeting g;
    JSONTextFields target("Greeting", {{"text", &g.text}, {"lang", &g.lang}});
    ASSERT_EQ(target.DecodeJSON(platform::json::Parse(c.body).value()), nullptr) << c.body;
    EXPECT_EQ(g.text, c.text) << c.body;
    EXPECT_EQ(g.lang, c.lang) << c.body;
  }
}

TEST_F(RestClientTest, DefaultHeadersOnlyWhereTheRequestHasNone) {
  service_.Route("POST", "/form", Reply::Json(200, "{}"));
  client_.DefaultHeader.Add("X-Client", "a");
  client_.DefaultHeader.Add("Accept", "text/plain");
  // auto copies the request out of the chain, whose temporary ends with the statement.
  auto plain = PostRequest(URL("/form")).Field("k", "v");
  ASSERT_EQ(client_.Do(plain).Error, nullptr);
  // A text body sets no Content-Type, so this request falls back to "application/json", while the
  // form above brings its own.
  auto own = PostRequest(URL("/form")).Set("X-Client", "mine").Body(std::string("{}"));
  ASSERT_EQ(client_.Do(own).Error, nullptr);
  auto requests = service_.Requests();
  ASSERT_EQ(requests.size(), 2u);
  EXPECT_EQ(requests[0].HeaderValues("X-Client"), (std::vector<std::string>{"a"}));
  EXPECT_EQ(requests[0].Header("Accept"), "text/plain");
  EXPECT_EQ(requests[0].Header("Content-Type"), "application/x-www-form-urlencoded");
  EXPECT_EQ(requests[0].body, "k=v");
  EXPECT_EQ(requests[1].HeaderValues("X-Client"), (std::vector<std::string>{"mine"}));
  EXPECT_EQ(requests[1].Header("Content-Type"), "application/json");
}

TEST_F(RestClientTest, AnErrorReplyWithoutAnErrorTargetIsAnErrorResponse) {
  service_.Route("GET", "/missing", Plain(404, "not here"));
  auto request = NewRequest(URL("/missing"));
  auto result = client_.Do(request);
  ASSERT_NE(result.Error, nullptr);
  EXPECT_EQ(result.Error->Error(), "Error response from server. Status code: 404; message: not here");
  const auto* typed = platform::errors::As<ErrorResponse>(result.Error);
  ASSERT_NE(typed, nullptr);
  EXPECT_EQ(typed->StatusCode, 404);
  ASSERT_TRUE(result.Response);
  EXPECT_EQ(result.Response->status_code, 404);
}

TEST_F(RestClientTest, AnErrorReplyDecodedIntoTheErrorTargetIsNoError) {
  service_.Route("GET", "/bad", Reply::Json(400, R"({"code":"E1"})"));
  std::string code;
  JSONTextFields error_target("Problem", {{"code", &code}});
  auto request = NewRequest(URL("/bad"));
  auto result = client_.Do(request, {}, &error_target);
  // With the error decoded, only status_code in the reply tells this 400 from a success, so a
  // caller must look at it.
  EXPECT_EQ(result.Error, nullptr);
  EXPECT_EQ(code, "E1");
  ASSERT_TRUE(result.Response);
  EXPECT_EQ(result.Response->status_code, 400);
}

TEST_F(RestClientTest, AnEmptyOrUndecodableErrorReplyStaysAnErrorResponse) {
  std::string code;
  JSONTextFields error_target("Problem", {{"code", &code}});
  service_.Route("GET", "/empty", Plain(400));
  auto empty = NewRequest(URL("/empty"));
  auto result = client_.Do(empty, {}, &error_target);
  ASSERT_NE(result.Error, nullptr);
  EXPECT_EQ(result.Error->Error(), "Error response from server. Status code: 400; message: ");

  // A body that is not empty but fails to parse takes the same path, with its text kept as the
  // message.
  service_.Route("GET", "/html", Plain(500, "<html>"));
  auto html = NewRequest(URL("/html"));
  result = client_.Do(html, {}, &error_target);
  ASSERT_NE(result.Error, nullptr);
  EXPECT_EQ(result.Error->Error(), "Error response from server. Status code: 500; message: <html>");
}

// The same 204 is an error only when the caller asked for a value; the comparison by identity
// works because ErrEmptyResponseBody returns one shared instance.
TEST_F(RestClientTest, NoContentIsAnEmptyBodyOnlyForAResultTarget) {
  service_.Route("DELETE", "/gone", Plain(204));
  std::string text;
  JSONTextFields target("T", {{"text", &text}});
  auto with_target = NewRequest(URL("/gone")).Method("DELETE");
  auto result = client_.Do(with_target, &target);
  EXPECT_EQ(result.Error, ErrEmptyResponseBody());
  EXPECT_EQ(result.Error->Error(), "empty response body");
  auto without = NewRequest(URL("/gone")).Method("DELETE");
  EXPECT_EQ(client_.Do(without).Error, nullptr);
}

// The body is passed on undecoded, so text that is not JSON causes no error.
TEST_F(RestClientTest, AWriterTargetGetsTheWholeBody) {
  service_.Route("GET", "/raw", Plain(200, "not json at all"));
  platform::io::StringWriter sink;
  auto request = NewRequest(URL("/raw"));
  auto result = client_.Do(request, &sink);
  EXPECT_EQ(result.Error, nullptr);
  EXPECT_EQ(sink.Text(), "not json at all");
}

TEST_F(RestClientTest, ADecodingFailureIsReturned) {
  // The object itself parses; it is the number 5 for a text field that DecodeJSON refuses.
  service_.Route("GET", "/wrong", Reply::Json(200, R"({"text":5})"));
  std::string text;
  JSONTextFields target("T", {{"text", &text}});
  auto request = NewRequest(URL("/wrong"));
  auto result = client_.Do(request, &target);
  ASSERT_NE(result.Error, nullptr);
  EXPECT_NE(result.Error->Error().find("cannot unmarshal number"), std::string::npos) << result.Error->Error();
}

TEST_F(RestClientTest, ATransportFailureComesBackUnchanged) {
  // The port was read while the service still ran; after Stop the request is expected to fail in
  // transport, so no reply exists.
  auto port = service_.Port();
  service_.Stop();
  auto request = NewRequest("https://127.0.0.1:" + std::to_string(port) + "/x");
  auto result = client_.Do(request);
  ASSERT_NE(result.Error, nullptr);
  EXPECT_FALSE(result.Response);
  EXPECT_NE(platform::errors::As<platform::http::URLError>(result.Error), nullptr) << result.Error->Error();
}

TEST_F(RestClientTest, AMultipartUploadReachesTheServiceWhole) {
  service_.Route("POST", "/up", Reply::Json(200, "{}"));
  auto request =
      PostRequest(URL("/up")).File("f", {"x.txt", std::make_shared<std::istringstream>("abc"), "text/plain"});
  ASSERT_EQ(client_.Do(request).Error, nullptr);
  auto sent = OnlyRequest();
  EXPECT_EQ(sent.Header("Content-Type").rfind("multipart/form-data; boundary=", 0), 0u);
  // The service does not keep multipart bodies; the body itself is checked in the builder's tests.
  auto twin = PostRequest(URL("/up")).File("f", {"x.txt", std::make_shared<std::istringstream>("abc"), "text/plain"});
  // Boundaries are random but always 60 characters long, so the twin's body has the same length.
  // The twin needs its own stream, since the first build has read the other to its end.
  EXPECT_EQ(sent.Header("Content-Length"), std::to_string(twin.Build()->body.size()));
}

}  // namespace
}  // namespace wi::sdk::common::rest
