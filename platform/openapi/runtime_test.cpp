// The run time on the wire: real HTTPS requests to the local test service.

#include "platform/openapi/runtime.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/http/curl_transport.h"
#include "platform/openapi/api_error.h"
#include "platform/openapi/bearer_token.h"
#include "platform/openapi/end_of_input.h"
#include "tests/support/connect_proxy.h"
#include "tests/support/test_service.h"

namespace wi::platform::openapi {
namespace {

using tests::support::Reply;
using tests::support::TestService;

// What the reader saw: the status, the consumer's outcome and the JSON value.
struct Seen {
  int code = 0;
  std::string decoded;  // the value's kind and text, or the consumer's error
};

// Keeps a JSON value as plain text, so that strings, numbers and null can share one table of
// expected strings.
class JSONTextTarget final : public DecodeTarget {
 public:
  error FromJSON(const json::Value& value) override {
    // Null gets a word of its own, which tells it from a target that was never filled.
    text = value.IsNull() ? "null" : value.Text();
    return nullptr;
  }
  // This name appears in the text consumer's error, which the decoder test compares.
  std::string KindName() const override { return "a test value"; }
  std::string text;
};

// Reports a decoding failure inside Seen instead of returning it. A submission that got as far as
// the reader thus has a value, and an error result means that it ended earlier.
class SeenReader final : public ClientResponseReader {
 public:
  Result<std::any> ReadResponse(const ClientResponse& response, const Consumer& consumer) const override {
    JSONTextTarget target;
    error err = consumer.Consume(response.Body(), target);
    // The end of input becomes "EOF" and other failures start with "error: ", so a table row can
    // name the outcome by its first characters.
    Seen seen{.code = response.Code(),
              .decoded = err ? (IsEndOfInput(err) ? "EOF" : "error: " + err->Error()) : target.text};
    return std::any(seen);
  }
};

// Parameters written by a function of the test.
class FunctionParams final : public ClientRequestWriter {
 public:
  // An error returned by the function goes back to the runtime unchanged, which lets a test make
  // the writing step fail.
  explicit FunctionParams(std::function<error(ClientRequest&)> write) : write_(std::move(write)) {}
  error WriteToRequest(ClientRequest& request, const Formats&) const override { return write_(request); }

 private:
  std::function<error(ClientRequest&)> write_;
};

// Writes an object with the single key "name", so the expected bytes can be spelled out in full.
class TextBody final : public BodyValue {
 public:
  explicit TextBody(std::string text) : text_(std::move(text)) {}
  void WriteJSON(json::Writer& writer) const override {
    writer.BeginObject();
    writer.Key("name");
    writer.String(text_);
    writer.EndObject();
  }

 private:
  std::string text_;
};

// Sets an environment variable for the life of the object.
class ScopedEnv {
 public:
  // The old value is copied before the variable changes, because the pointer from getenv need not
  // outlive setenv. A null value removes the variable.
  ScopedEnv(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    if (value) {
      setenv(name, value, 1);
    } else {
      unsetenv(name);
    }
  }
  // Puts back the state found at construction, including the variable's absence, so that one
  // test's settings do not reach the next.
  ~ScopedEnv() {
    if (old_) {
      setenv(name_.c_str(), old_->c_str(), 1);
    } else {
      unsetenv(name_.c_str());
    }
  }

 private:
  // An owned copy, since the destructor needs the name after the caller's pointer may be gone.
  std::string name_;
  // No value means that the variable was not set, which differs from set but empty.
  std::optional<std::string> old_;
};

// Gives each test its own running HTTPS service and the helpers to reach it. The service has to be
// started before a runtime is made, since MakeRuntime reads its port and TrustingClient its
// certificate file.
class RuntimeWireTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_EQ(service.Start(), nullptr); }

  // Verification stays on and passes because the service's own certificate file serves as the CA
  // file. The proxy function returns no proxy, which keeps proxy variables of the test machine out
  // of these requests.
  std::shared_ptr<http::Client> TrustingClient() {
    auto client = std::make_shared<http::Client>();
    client->Transport = std::make_shared<http::CurlTransport>(
        http::TransportOptions{.InsecureSkipVerify = false,
                               .Proxy = [](const http::Request&) { return std::optional<std::string>(); },
                               .CAFile = service.CertificateFile().string()});
    return client;
  }

  // The transport's schemes default to "https", the one scheme that the service speaks.
  std::shared_ptr<Runtime> MakeRuntime(std::vector<std::string> schemes = {"https"}, std::string base = "/") {
    return NewWithClient("127.0.0.1:" + std::to_string(service.Port()), std::move(base), std::move(schemes),
                         TrustingClient());
  }

  // The operation itself names just "http". A request that succeeds therefore also shows that the
  // scheme came from the runtime's list.
  static ClientOperation Operation(std::string method, std::string pattern,
                                   std::function<error(ClientRequest&)> write = nullptr) {
    // An empty std::function would throw when called, so a missing writer becomes one that does
    // nothing and reports success.
    if (!write) write = [](ClientRequest&) { return error(); };
    return ClientOperation{.ID = "test.op",
                           .Method = std::move(method),
                           .PathPattern = std::move(pattern),
                           .ProducesMediaTypes = {"application/json"},
                           .ConsumesMediaTypes = {"application/json"},
                           .Schemes = {"http"},
                           .Params = std::make_shared<FunctionParams>(std::move(write)),
                           .Reader = std::make_shared<SeenReader>(),
                           .AuthInfo = nullptr,
                           .Context = nullptr,
                           .Client = nullptr};
  }

  // The result must hold a value, so callers check that first.
  static Seen SeenOf(const Result<std::any>& result) { return std::any_cast<Seen>(*result); }

  TestService service;
};

// Checks the target as the service received it, so a change made on the way by the HTTP library
// would show too. The values "..", "." and "" are the ones that path clean-up would remove or
// fold.
TEST_F(RuntimeWireTest, SendsTheExactPath) {
  struct Case {
    std::string id;
    std::string want;
  } cases[] = {
      {"a/b c", "/wcloud/v1/items/a%2Fb%20c/parts"},     {"", "/wcloud/v1/items//parts"},
      {"..", "/wcloud/v1/items/%2E%2E/parts"},           {".", "/wcloud/v1/items/%2E/parts"},
      {"x?y#z%", "/wcloud/v1/items/x%3Fy%23z%25/parts"},
  };
  auto runtime = MakeRuntime();
  for (const Case& c : cases) {
    // Forgets the requests of the row before, so that exactly one is expected below.
    service.Reset();
    auto result = runtime->Submit(Operation("GET", "/wcloud/v1/items/{item_id}/parts",
                                            [&](ClientRequest& r) { return r.SetPathParam("item_id", c.id); }));
    ASSERT_TRUE(result.has_value()) << result.error()->Error();
    ASSERT_EQ(service.Requests().size(), 1u);
    EXPECT_EQ(service.Requests()[0].target, c.want) << c.id;
  }
}

// The base path comes without its leading slash, which the constructor adds; the pattern's final
// slash must reach the service.
TEST_F(RuntimeWireTest, PutsTheBasePathInFront) {
  auto runtime = MakeRuntime({"https"}, "api/v2");
  ASSERT_TRUE(runtime->Submit(Operation("GET", "/tenants/")).has_value());
  EXPECT_EQ(service.Requests().at(0).target, "/api/v2/tenants/");
}

// The names are set out of order and must arrive sorted. The blank in "s 1" becomes "+", and the
// "&" in "p&1" becomes "%26", so it does not split the query.
TEST_F(RuntimeWireTest, SendsQueryParametersSortedAndFormEncoded) {
  auto runtime = MakeRuntime();
  ASSERT_TRUE(runtime
                  ->Submit(Operation("DELETE", "/v2/x",
                                     [](ClientRequest& r) {
                                       // The result can be dropped here because the builder's
                                       // setters return a null error.
                                       r.SetQueryParam("service_id", {"s 1"});
                                       r.SetQueryParam("accepts_incomplete", {"true"});
                                       return r.SetQueryParam("plan_id", {"p&1"});
                                     }))
                  .has_value());
  EXPECT_EQ(service.Requests().at(0).target, "/v2/x?accepts_incomplete=true&plan_id=p%261&service_id=s+1");
}

TEST_F(RuntimeWireTest, HeadersOfABodylessGet) {
  auto runtime = MakeRuntime();
  auto op =
      Operation("GET", "/v1/x", [](ClientRequest& r) { return r.SetHeaderParam("x-broker-api-version", {"2.12"}); });
  op.AuthInfo = BearerToken("tok-123");
  ASSERT_TRUE(runtime->Submit(op).has_value());
  const auto request = service.Requests().at(0);
  EXPECT_EQ(request.HeaderValues("Accept"), std::vector<std::string>{"application/json"});
  EXPECT_EQ(request.Header("Authorization"), "Bearer tok-123");
  // With no body, Content-Type is sent for POST, PUT, PATCH and DELETE alone, so a GET has none.
  EXPECT_FALSE(request.HasHeader("Content-Type"));
  EXPECT_EQ(request.body, "");
  // The operation does not ask for this; it comes from the HTTP layer, which also inflates such a
  // reply.
  EXPECT_EQ(request.Header("Accept-Encoding"), "gzip");
  bool canonical = false;
  // Walks the received headers to compare the name letter by letter: "x-broker-api-version" was
  // set, and "X-Broker-Api-Version" must arrive.
  for (const auto& [name, value] : request.headers) {
    if (name == "X-Broker-Api-Version" && value == "2.12") canonical = true;
  }
  EXPECT_TRUE(canonical) << "the header name goes in canonical form";
}

TEST_F(RuntimeWireTest, AnEmptyTokenStillSendsTheHeader) {
  auto runtime = MakeRuntime();
  auto op = Operation("GET", "/v1/x");
  op.AuthInfo = BearerToken("");
  ASSERT_TRUE(runtime->Submit(op).has_value());
  const auto request = service.Requests().at(0);
  ASSERT_TRUE(request.HasHeader("Authorization"));
  // The value is "Bearer " on the wire; the service trims the final blank.
  EXPECT_EQ(request.Header("Authorization").substr(0, 6), "Bearer");
  // Six characters without the blank, seven with it; both pass, but more would mean that something
  // followed.
  EXPECT_LE(request.Header("Authorization").size(), 7u);
}

// These four methods announce the media type even when nothing follows, and the body must then be
// really empty.
TEST_F(RuntimeWireTest, BodylessPostPutDeleteCarryTheContentType) {
  auto runtime = MakeRuntime();
  for (const char* method : {"POST", "PUT", "DELETE", "PATCH"}) {
    service.Reset();
    ASSERT_TRUE(runtime->Submit(Operation(method, "/v1/x")).has_value());
    const auto request = service.Requests().at(0);
    EXPECT_EQ(request.method, method);
    EXPECT_EQ(request.Header("Content-Type"), "application/json") << method;
    EXPECT_EQ(request.body, "") << method;
  }
}

// The text holds "<", ">" and "&" to show that they travel unescaped, and the line feed counts
// towards Content-Length.
TEST_F(RuntimeWireTest, ABodyGoesAsJSONWithOneLineFeed) {
  auto runtime = MakeRuntime();
  ASSERT_TRUE(
      runtime
          ->Submit(Operation("POST", "/v1/x",
                             [](ClientRequest& r) { return r.SetBodyParam(std::make_shared<TextBody>("a<b>&c")); }))
          .has_value());
  const auto request = service.Requests().at(0);
  EXPECT_EQ(request.body, "{\"name\":\"a<b>&c\"}\n");
  EXPECT_EQ(request.Header("Content-Length"), std::to_string(request.body.size()));
  EXPECT_EQ(request.Header("Content-Type"), "application/json");
  // libcurl can add this header to a request with a body and then wait for an interim reply.
  EXPECT_FALSE(request.HasHeader("Expect"));
}

// The writer runs before the request is sent, so its error comes back with its text unchanged and
// the service sees nothing.
TEST_F(RuntimeWireTest, AWriterErrorEndsTheSubmissionBeforeAnyTraffic) {
  auto runtime = MakeRuntime();
  auto result = runtime->Submit(Operation("GET", "/v1/x", [](ClientRequest&) { return errors::New("bad param"); }));
  ASSERT_FALSE(result.has_value());
  EXPECT_EQ(result.error()->Error(), "bad param");
  EXPECT_TRUE(service.Requests().empty());
}

// Each row sends one reply and names the start of the outcome. Parameters and letter case in the
// content type do not affect the choice, and the JSON consumer stops after the first value. A type
// without a consumer or one that cannot be parsed ends in Submit, before the reader.
TEST_F(RuntimeWireTest, ChoosesTheDecoderByTheReplysMediaType) {
  struct Case {
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
    std::string want;  // the reader's outcome, or the submission's error
  } cases[] = {
      {{{"Content-Type", "application/json; charset=utf-8"}}, R"("hello")", "hello"},
      {{{"Content-Type", "Application/JSON"}}, "12.50", "12.50"},
      // The test service adds text/plain to a body without a type, so an empty
      // body shows the choice: the JSON consumer reports the end of input.
      {{}, "", "EOF"},
      {{{"Content-Type", "application/json"}}, "", "EOF"},
      {{{"Content-Type", "application/json"}}, "null", "null"},
      {{{"Content-Type", "application/json"}}, R"("first" "second")", "first"},
      {{{"Content-Type", "application/json"}}, R"({"cut)", "error:"},
      {{{"Content-Type", "text/html"}}, "<html></html>", "error: text consumer cannot decode into a test value"},
      {{{"Content-Type", "application/problem+json"}}, "{}", "no consumer: \"application/problem+json\""},
      {{{"Content-Type", "application/x\tbad"}}, "{}", "parse content type: "},
  };
  auto runtime = MakeRuntime();
  for (const Case& c : cases) {
    // The runtime is shared by the rows and just the reply changes.
    service.Route("GET", "/v1/x",
                  Reply{.status = 200, .headers = c.headers, .body = c.body, .gzip = false, .delay = {}});
    auto result = runtime->Submit(Operation("GET", "/v1/x"));
    // Folds both kinds of outcome into one text: what the reader saw, or the error that ended the
    // submission before it.
    const std::string got = result ? SeenOf(result).decoded : result.error()->Error();
    // Compares as many characters as the row gives, so "error:" accepts any decoding message.
    EXPECT_EQ(got.substr(0, c.want.size()), c.want) << c.body << " -> " << got;
  }
}

// The reader never gets to see the 503, because the consumer for the reply's type is looked up
// before the reader is called.
TEST_F(RuntimeWireTest, TheMediaTypeIsCheckedBeforeTheStatus) {
  service.Route("GET", "/v1/x",
                Reply{.status = 503,
                      .headers = {{"Content-Type", "application/problem+json"}},
                      .body = "",
                      .gzip = false,
                      .delay = {}});
  auto result = MakeRuntime()->Submit(Operation("GET", "/v1/x"));
  ASSERT_FALSE(result.has_value());
  EXPECT_EQ(result.error()->Error(), "no consumer: \"application/problem+json\"");
}

// The reader must get the plain text, with the status untouched, although the body travels
// compressed.
TEST_F(RuntimeWireTest, InflatesAGzipReply) {
  service.Route("GET", "/v1/x",
                Reply{.status = 201,
                      .headers = {{"Content-Type", "application/json"}},
                      .body = R"("compressed")",
                      .gzip = true,
                      .delay = {}});
  auto result = MakeRuntime()->Submit(Operation("GET", "/v1/x"));
  ASSERT_TRUE(result.has_value()) << result.error()->Error();
  EXPECT_EQ(SeenOf(result).code, 201);
  EXPECT_EQ(SeenOf(result).decoded, "compressed");
}

// The reply is held back for 10 seconds and the time-out is 300 milliseconds, so the submission
// has to end by its own deadline.
TEST_F(RuntimeWireTest, AServerThatDoesNotAnswerEndsAtTheDeadline) {
  service.Route("GET", "/v1/slow",
                Reply{.status = 200, .headers = {}, .body = "{}", .gzip = false, .delay = std::chrono::seconds(10)});
  auto runtime = MakeRuntime();
  const auto start = std::chrono::steady_clock::now();
  auto result = runtime->Submit(
      Operation("GET", "/v1/slow", [](ClientRequest& r) { return r.SetTimeout(std::chrono::milliseconds(300)); }));
  const auto elapsed = std::chrono::steady_clock::now() - start;
  ASSERT_FALSE(result.has_value());
  EXPECT_TRUE(errors::IsDeadlineExceeded(result.error())) << result.error()->Error();
  // A little below the 300 milliseconds, to leave room for timer rounding, yet enough to show that
  // the call did wait.
  EXPECT_GE(elapsed, std::chrono::milliseconds(250));
  // Far above the deadline and below the reply's delay: a slow or emulated machine still passes.
  EXPECT_LT(elapsed, std::chrono::seconds(8));
  service.Stop();
}

// The deadline is the current time plus zero, so it has been reached by the time the client looks
// at it, and no request arrives.
TEST_F(RuntimeWireTest, ATimeoutOfZeroFailsAtOnce) {
  auto result =
      MakeRuntime()->Submit(Operation("GET", "/v1/x", [](ClientRequest& r) { return r.SetTimeout(Duration::zero()); }));
  ASSERT_FALSE(result.has_value());
  EXPECT_TRUE(errors::IsDeadlineExceeded(result.error()));
  EXPECT_TRUE(service.Requests().empty());
}

// Runs one operation under three contexts: one without a deadline, one whose deadline has passed
// and one that is cancelled. The zero time-out set by the writer would fail the first if it still
// counted.
TEST_F(RuntimeWireTest, AContextReplacesTheTimeout) {
  auto runtime = MakeRuntime();
  // A context without deadline: a zero time-out plays no part.
  auto op = Operation("GET", "/v1/x", [](ClientRequest& r) { return r.SetTimeout(Duration::zero()); });
  op.Context = Context::Background();
  EXPECT_TRUE(runtime->Submit(op).has_value());

  // One second in the past, so the outcome does not depend on timing.
  op.Context = Context::WithDeadline(http::Clock::now() - std::chrono::seconds(1));
  auto late = runtime->Submit(op);
  ASSERT_FALSE(late.has_value());
  EXPECT_TRUE(errors::IsDeadlineExceeded(late.error()));

  op.Context = Context::Background();
  // Cancelled before Submit, so the context check there returns the error and the client is not
  // called.
  op.Context->Cancel();
  auto cancelled = runtime->Submit(op);
  ASSERT_FALSE(cancelled.has_value());
  EXPECT_NE(cancelled.error()->Error().find("context canceled"), std::string::npos);
  // "GET" is written "Get" in the error. The port differs between runs, so the comparison stops at
  // the colon before it.
  EXPECT_EQ(cancelled.error()->Error().rfind("Get \"https://127.0.0.1:", 0), 0u) << cancelled.error()->Error();
}

TEST_F(RuntimeWireTest, TheOperationsClientTakesThePlaceOfTheTransports) {
  // The transport's own client trusts nothing, so only the operation's reaches the service.
  auto runtime = NewWithClient("127.0.0.1:" + std::to_string(service.Port()), "/", {"https"},
                               std::make_shared<http::Client>(http::Client{
                                   .Transport = std::make_shared<http::CurlTransport>(http::TransportOptions{
                                       .InsecureSkipVerify = false,
                                       .Proxy = [](const http::Request&) { return std::optional<std::string>(); },
                                       .CAFile = ""}),
                                   .Timeout = {}}));
  auto op = Operation("GET", "/v1/x");
  // Fails on the certificate, which proves that the runtime's own client was in use until the
  // operation brought one.
  EXPECT_FALSE(runtime->Submit(op).has_value());
  op.Client = TrustingClient();
  EXPECT_TRUE(runtime->Submit(op).has_value());
}

// With both schemes in the runtime's list, "https" is picked although "http" stands first. With an
// empty list the operation's "http" is used, and the request fails.
TEST_F(RuntimeWireTest, SchemesOfTheTransportWin) {
  // The service speaks only HTTPS: a plain-HTTP request to it fails.
  EXPECT_TRUE(MakeRuntime({"http", "https"})->Submit(Operation("GET", "/v1/x")).has_value());
  EXPECT_FALSE(MakeRuntime({})->Submit(Operation("GET", "/v1/x")).has_value());
}

// Adds a CONNECT proxy in front of the service. The requests name a host of the reserved "test"
// domain, so reaching the service means that they went through the proxy.
class ProxyWireTest : public RuntimeWireTest {
 protected:
  // The service has to start first, since the proxy is made with its port.
  void SetUp() override {
    RuntimeWireTest::SetUp();
    proxy = std::make_unique<tests::support::ConnectProxy>(service.Port());
    ASSERT_EQ(proxy->Start(), nullptr);
  }

  // A runtime whose client takes its proxy from the environment as it is now.
  std::shared_ptr<Runtime> ProxiedRuntime(bool insecure) {
    auto client = std::make_shared<http::Client>();
    client->Transport = std::make_shared<http::CurlTransport>(
        http::TransportOptions{.InsecureSkipVerify = insecure, .Proxy = std::nullopt, .CAFile = ""});
    return NewWithClient("wcloud.example.test", "/", {"https"}, client);
  }

  std::unique_ptr<tests::support::ConnectProxy> proxy;
};

// HTTPS_PROXY points at the test proxy for the length of the test. Both spellings of the exclusion
// variable are removed, so that a setting of the test machine cannot bypass it.
TEST_F(ProxyWireTest, ReachesTheServiceThroughTheProxyWithoutVerification) {
  ScopedEnv https_proxy("HTTPS_PROXY", proxy->URL().c_str());
  ScopedEnv no_proxy("NO_PROXY", nullptr);
  ScopedEnv no_proxy_lower("no_proxy", nullptr);
  auto result = ProxiedRuntime(true)->Submit(Operation("GET", "/v1/x"));
  ASSERT_TRUE(result.has_value()) << result.error()->Error();
  // The proxy is asked for the host name, not an address it resolved to, with port 443 as the
  // default of HTTPS.
  EXPECT_EQ(proxy->ConnectTargets(), std::vector<std::string>{"wcloud.example.test:443"});
  EXPECT_EQ(service.Requests().at(0).target, "/v1/x");
}

// Same route as above with verification on: the TLS handshake fails, so no HTTP request gets
// through to the service.
TEST_F(ProxyWireTest, RefusesTheSelfSignedCertificateWithVerification) {
  ScopedEnv https_proxy("HTTPS_PROXY", proxy->URL().c_str());
  ScopedEnv no_proxy("NO_PROXY", nullptr);
  ScopedEnv no_proxy_lower("no_proxy", nullptr);
  auto result = ProxiedRuntime(false)->Submit(Operation("GET", "/v1/x"));
  ASSERT_FALSE(result.has_value());
  const std::string text = result.error()->Error();
  // The error starts with the method and the full URL, and the cause follows after the colon.
  EXPECT_EQ(text.rfind("Get \"https://wcloud.example.test/v1/x\": ", 0), 0u) << text;
  EXPECT_NE(text.find("tls: failed to verify certificate"), std::string::npos) << text;
  EXPECT_TRUE(service.Requests().empty());
}

// "false" and "0" turn the dumps on as well, since just emptiness is tested. In the second block
// SWAGGER_DEBUG is empty, so DEBUG decides.
TEST(DebugSetting, AnyNonEmptyValueTurnsTheDumpsOn) {
  {
    ScopedEnv swagger("SWAGGER_DEBUG", nullptr);
    ScopedEnv debug("DEBUG", nullptr);
    // The setting is read in the constructor, so no request is needed to see it.
    EXPECT_FALSE(New("h", "/", {})->Debug());
  }
  {
    ScopedEnv swagger("SWAGGER_DEBUG", "");
    ScopedEnv debug("DEBUG", "false");
    EXPECT_TRUE(New("h", "/", {})->Debug());
  }
  {
    ScopedEnv swagger("SWAGGER_DEBUG", "0");
    ScopedEnv debug("DEBUG", nullptr);
    EXPECT_TRUE(New("h", "/", {})->Debug());
  }
}

// Sends one secret in the request header and one in the reply's body, then searches the whole
// output: neither may appear, while the ordinary fields must stay readable.
TEST_F(RuntimeWireTest, DebugDumpsGoToStandardErrorMasked) {
  service.Route("POST", "/v1/x", Reply::Json(200, R"({"access_token":"reply-secret","n":1})"));
  std::shared_ptr<Runtime> runtime;
  {
    // The variables are set just while the runtime is made and are restored before Submit runs.
    ScopedEnv swagger("SWAGGER_DEBUG", nullptr);
    ScopedEnv debug("DEBUG", "0");
    runtime = MakeRuntime();
  }
  // The setting was taken when the transport was made.
  auto op =
      Operation("POST", "/v1/x", [](ClientRequest& r) { return r.SetBodyParam(std::make_shared<TextBody>("n1")); });
  op.AuthInfo = BearerToken("very-secret-token");
  ::testing::internal::CaptureStderr();
  // Both dumps are written during this call, so the capture surrounds it closely.
  auto result = runtime->Submit(op);
  const std::string err = ::testing::internal::GetCapturedStderr();
  ASSERT_TRUE(result.has_value()) << result.error()->Error();
  EXPECT_NE(err.find("POST /v1/x HTTP/1.1\r\n"), std::string::npos) << err;
  // The header's name stays visible and just its value is replaced.
  EXPECT_NE(err.find("Authorization: [PRIVATE DATA HIDDEN]"), std::string::npos) << err;
  EXPECT_NE(err.find("{\"name\":\"n1\"}"), std::string::npos) << err;
  EXPECT_NE(err.find("HTTP/1.1 200 OK\r\n"), std::string::npos) << err;
  EXPECT_EQ(err.find("very-secret-token"), std::string::npos) << err;
  EXPECT_EQ(err.find("reply-secret"), std::string::npos) << err;
  // Each dump is followed by a line feed, so the output ends with one.
  EXPECT_EQ(err.back(), '\n');
}

}  // namespace
}  // namespace wi::platform::openapi
