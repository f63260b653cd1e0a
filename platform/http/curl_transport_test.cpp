// Wire tests of the curl transport against the local HTTPS test service.
#include "platform/http/curl_transport.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/http/client.h"
#include "platform/http/dump.h"
#include "platform/http/wire_form.h"
#include "tests/support/connect_proxy.h"
#include "tests/support/test_service.h"

namespace wi::platform::http {
namespace {

using tests::support::ConnectProxy;
using tests::support::RecordedRequest;
using tests::support::Reply;
using tests::support::TestService;
using namespace std::chrono_literals;

// The Proxy function is present but yields nothing, so requests go direct even on a machine with
// proxy variables set; leaving Proxy absent would read the environment. Verification is off by
// default because the service's certificate is self-signed.
TransportOptions Direct(bool insecure = true) {
  TransportOptions options;
  options.InsecureSkipVerify = insecure;
  options.Proxy = [](const Request&) { return std::optional<std::string>(); };
  return options;
}

// Each test starts a service of its own, so the request and connection counts begin at zero
// although the transports share their connections across the whole process.
class CurlTransportTest : public ::testing::Test {
 protected:
  void SetUp() override {
    TestService::Options options;
    options.host_names = {"api.wendric.test"};
    service_ = std::make_unique<TestService>(options);
    ASSERT_EQ(service_->Start(), nullptr);
  }

  // Addresses the service by loopback address and port, which needs no name lookup. The port is
  // read here, so the service must have been started first.
  Request To(std::string method, std::string target) const {
    Request request;
    request.method = std::move(method);
    request.scheme = "https";
    request.host = "127.0.0.1:" + std::to_string(service_->Port());
    request.target = std::move(target);
    return request;
  }

  // Uses EXPECT because ASSERT cannot return from a function with a result. With no request it
  // yields an empty record rather than calling front() on an empty vector, and the checks that
  // follow then fail normally.
  RecordedRequest OnlyRequest() const {
    auto requests = service_->Requests();
    EXPECT_EQ(requests.size(), 1u);
    return requests.empty() ? RecordedRequest{} : requests.front();
  }

  std::unique_ptr<TestService> service_;
};

TEST_F(CurlTransportTest, SendsTargetByteForByteAndTheDumpedHeaders) {
  // Escapes, dot segments, a double slash and an unsorted query are what a URL parser might
  // rewrite. The route below is the same path without the query, while the recorded target must
  // match in full.
  const std::string target = "/v1/items/a%2Fb%20c/../x/./y//z?b=2&a=%41";
  service_->Route("GET", "/v1/items/a%2Fb%20c/../x/./y//z", Reply::Json(200, R"({"ok":true})"));
  CurlTransport transport(Direct());
  Request request = To("GET", target);
  request.header.Set("accept", "application/json");
  // The trailing space is deliberate: surrounding blanks are trimmed from values, so the service
  // sees just "Bearer".
  request.header.Set("Authorization", "Bearer ");
  request.header.Add("X-Multi", "one");
  request.header.Add("X-Multi", "two");
  auto response = transport.RoundTrip(request);
  ASSERT_TRUE(response) << response.error()->Error();
  EXPECT_EQ(response->status_code, 200);
  EXPECT_EQ(response->status_text, "OK");
  EXPECT_EQ(response->proto, "HTTP/1.1");
  EXPECT_EQ(response->body, R"({"ok":true})");
  // The body {"ok":true} is 11 bytes long, and the length is kept because nothing was inflated.
  EXPECT_EQ(response->content_length, 11);
  EXPECT_EQ(response->header.Get("Content-Type"), "application/json");

  const RecordedRequest seen = OnlyRequest();
  EXPECT_EQ(seen.method, "GET");
  EXPECT_EQ(seen.target, target);
  // Exactly the header lines the dump shows, and nothing curl adds itself.
  std::vector<std::pair<std::string, std::string>> expected = WireHeaderLines(request);
  // Takes its arguments by value, so lowering the names changes only copies and the comparison of
  // the two lists still sees the original case. Pairs with equal names are ordered by value.
  // Sorting hides the order on the wire, which is why the two X-Multi values are checked for order
  // separately below.
  auto by_name = [](auto a, auto b) {
    for (auto* p : {&a, &b}) {
      for (char& c : p->first) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return a < b;
  };
  std::sort(expected.begin(), expected.end(), by_name);
  auto got = seen.headers;
  std::sort(got.begin(), got.end(), by_name);
  EXPECT_EQ(got, expected);
  EXPECT_EQ(seen.Header("Authorization"), "Bearer");
  EXPECT_EQ(seen.Header("Accept-Encoding"), "gzip");
  EXPECT_EQ(seen.HeaderValues("X-Multi"), (std::vector<std::string>{"one", "two"}));
  EXPECT_FALSE(seen.HasHeader("Content-Type"));
  EXPECT_FALSE(seen.HasHeader("Content-Length"));
}

TEST_F(CurlTransportTest, BodylessWritesCarryContentTypeAndNoExpect) {
  struct Case {
    const char* method;
    const char* content_length;  // nullptr: none
  };
  CurlTransport transport(Direct());
  // POST and PUT without a body must still announce a length of 0, whereas DELETE must send no
  // Content-Length at all.
  for (const Case& c : {Case{"POST", "0"}, Case{"PUT", "0"}, Case{"DELETE", nullptr}}) {
    // Without the reset the second round would find two recorded requests and OnlyRequest would
    // fail.
    service_->Reset();
    service_->Route(c.method, "/v1/console", Reply::Json(202, "{}"));
    Request request = To(c.method, "/v1/console");
    request.header.Set("Content-Type", "application/json");
    auto response = transport.RoundTrip(request);
    ASSERT_TRUE(response) << c.method << ": " << response.error()->Error();
    EXPECT_EQ(response->status_code, 202);
    const RecordedRequest seen = OnlyRequest();
    EXPECT_EQ(seen.method, c.method);
    EXPECT_EQ(seen.Header("Content-Type"), "application/json") << c.method;
    EXPECT_EQ(seen.HasHeader("Content-Length"), c.content_length != nullptr) << c.method;
    if (c.content_length) {
      EXPECT_EQ(seen.Header("Content-Length"), c.content_length) << c.method;
    }
    EXPECT_EQ(seen.body, "");
    EXPECT_FALSE(seen.HasHeader("Expect")) << c.method;
  }
}

TEST_F(CurlTransportTest, LargeBodyGoesWithoutExpect) {
  service_->Route("PUT", "/v1/blob", Reply::Json(200, "{}"));
  CurlTransport transport(Direct());
  Request request = To("PUT", "/v1/blob");
  request.header.Set("Content-Type", "application/json");
  // 1536 * 1024 + 1 = 1,572,865 bytes, large enough for libcurl to add "Expect: 100-continue" of
  // its own accord and wait for an interim reply.
  request.body = std::string(1536 * 1024, 'x') + "\n";
  auto response = transport.RoundTrip(request);
  ASSERT_TRUE(response) << response.error()->Error();
  const RecordedRequest seen = OnlyRequest();
  EXPECT_FALSE(seen.HasHeader("Expect"));
  EXPECT_EQ(seen.body, request.body);
  EXPECT_EQ(seen.Header("Content-Length"), std::to_string(request.body.size()));
}

TEST_F(CurlTransportTest, GzipReplyIsInflated) {
  // The service compresses what it sends, while reply.body keeps the plain text and so serves as
  // the expected result below.
  Reply reply = Reply::Json(200, R"({"name":"compressed","pad":")" + std::string(500, 'z') + "\"}");
  reply.gzip = true;
  service_->Route("GET", "/v1/zip", reply);
  CurlTransport transport(Direct());
  Request request = To("GET", "/v1/zip");
  auto response = transport.RoundTrip(request);
  ASSERT_TRUE(response) << response.error()->Error();
  EXPECT_EQ(response->body, reply.body);
  // Content-Encoding and Content-Length describe the compressed bytes, so both go once the body is
  // inflated. The length becomes -1 for unknown, and the uncompressed flag keeps DumpResponse from
  // reading that as a reply ended by closing the connection.
  EXPECT_TRUE(response->uncompressed);
  EXPECT_FALSE(response->header.Has("Content-Encoding"));
  EXPECT_FALSE(response->header.Has("Content-Length"));
  EXPECT_EQ(response->content_length, -1);
  auto dump = DumpResponse(*response, true);
  ASSERT_TRUE(dump);
  EXPECT_TRUE(dump->starts_with("HTTP/1.1 200 OK\r\n")) << *dump;
  EXPECT_TRUE(dump->ends_with("\r\n\r\n" + reply.body)) << *dump;
  EXPECT_EQ(dump->find("Content-Length"), std::string::npos) << *dump;
}

TEST_F(CurlTransportTest, RealRepliesDumpExactly) {
  Reply bare;
  bare.body = "{}";
  service_->Route("GET", "/v1/bare", bare);
  // This body is 31 bytes, the length expected in the dump. The header added in lower case below
  // comes out as X-Request-Id, in its sorted place.
  Reply json = Reply::Json(404, R"({"description":"d","error":"e"})");
  json.headers.emplace_back("x-request-id", "r-1");
  service_->Route("GET", "/v1/json", json);
  CurlTransport transport(Direct());
  Request request = To("GET", "/v1/bare");
  auto response = transport.RoundTrip(request);
  ASSERT_TRUE(response) << response.error()->Error();
  EXPECT_FALSE(response->header.Has("Content-Type"));
  EXPECT_EQ(*DumpResponse(*response, true),
            "HTTP/1.1 200 OK\r\nContent-Length: 2\r\nKeep-Alive: timeout=5, max=1000\r\n\r\n{}");
  request = To("GET", "/v1/json");
  response = transport.RoundTrip(request);
  ASSERT_TRUE(response) << response.error()->Error();
  EXPECT_EQ(*DumpResponse(*response, true),
            "HTTP/1.1 404 Not Found\r\nContent-Length: 31\r\nContent-Type: application/json\r\n"
            "Keep-Alive: timeout=5, max=1000\r\nX-Request-Id: r-1\r\n\r\n"
            R"({"description":"d","error":"e"})");
}

TEST_F(CurlTransportTest, OwnAcceptEncodingIsNotInflated) {
  Reply reply = Reply::Json(200, "{}");
  reply.gzip = true;
  service_->Route("GET", "/v1/zip", reply);
  CurlTransport transport(Direct());
  Request request = To("GET", "/v1/zip");
  // The value is the one the transport would send by itself; what matters is that the caller set
  // it. The caller then gets the compressed bytes and the Content-Encoding header untouched.
  request.header.Set("Accept-Encoding", "gzip");
  auto response = transport.RoundTrip(request);
  ASSERT_TRUE(response);
  EXPECT_FALSE(response->uncompressed);
  EXPECT_EQ(response->header.Get("Content-Encoding"), "gzip");
  EXPECT_NE(response->body, "{}");
}

TEST_F(CurlTransportTest, TransportsWithMatchingSettingsShareOneConnection) {
  service_->Route("GET", "/v1/a", Reply::Json(200, "{}"));
  // An ASSERT in here leaves only the lambda, so the test carries on with its connection counts
  // even after a failed request.
  auto send = [this](CurlTransport& transport) {
    Request request = To("GET", "/v1/a");
    auto response = transport.RoundTrip(request);
    ASSERT_TRUE(response) << response.error()->Error();
    EXPECT_EQ(response->status_code, 200);
  };
  {
    // The inner scope destroys this transport before the next one is made, which shows that the
    // connection belongs to the process and outlives the transport that opened it.
    CurlTransport transport(Direct());
    for (int i = 0; i < 3; ++i) send(transport);
  }
  EXPECT_EQ(service_->ConnectionCount(), 1u);
  // A later transport with the same settings, after the first one is gone.
  CurlTransport same(Direct());
  send(same);
  EXPECT_EQ(service_->ConnectionCount(), 1u);
  // Other TLS settings never take a connection made under different ones.
  TransportOptions verifying = Direct(/*insecure=*/false);
  verifying.CAFile = service_->CertificateFile().string();
  CurlTransport other(verifying);
  send(other);
  EXPECT_EQ(service_->ConnectionCount(), 2u);
  // Going back to the first settings finds the first connection still open. That makes 3 + 1 + 1 +
  // 1 = 6 requests over two connections.
  send(same);
  EXPECT_EQ(service_->Requests().size(), 6u);
  EXPECT_EQ(service_->ConnectionCount(), 2u);
}

TEST_F(CurlTransportTest, VerificationRefusesTheSelfSignedCertificate) {
  // No CAFile is given, so the system store decides, and it does not know this certificate. The
  // handshake fails before any HTTP is sent, hence the empty request list at the end.
  CurlTransport transport(Direct(/*insecure=*/false));
  Request request = To("GET", "/v1/a");
  auto response = transport.RoundTrip(request);
  ASSERT_FALSE(response);
  EXPECT_TRUE(response.error()->Error().starts_with("tls: failed to verify certificate: "))
      << response.error()->Error();
  EXPECT_NE(response.error()->Error().find("self-signed certificate"), std::string::npos) << response.error()->Error();
  EXPECT_FALSE(errors::IsDeadlineExceeded(response.error()));
  EXPECT_TRUE(service_->Requests().empty());
}

TEST_F(CurlTransportTest, VerificationAcceptsATrustedCertificateForItsName) {
  service_->Route("GET", "/v1/a", Reply::Json(200, "{}"));
  TransportOptions options = Direct(/*insecure=*/false);
  options.CAFile = service_->CertificateFile().string();
  CurlTransport transport(options);
  Request request = To("GET", "/v1/a");
  auto response = transport.RoundTrip(request);
  ASSERT_TRUE(response) << response.error()->Error();
  EXPECT_EQ(response->status_code, 200);
}

// Must be created before the transport, which reads the proxy settings when it is constructed. The
// variables belong to the whole process, so tests using this cannot run side by side in threads.
class ProxyEnvironment {
 public:
  explicit ProxyEnvironment(const std::string& proxy) {
    setenv("HTTPS_PROXY", proxy.c_str(), 1);
    // Values inherited from the machine could name another proxy or exempt the test hosts from
    // proxying.
    unsetenv("https_proxy");
    unsetenv("NO_PROXY");
    unsetenv("no_proxy");
  }
  ~ProxyEnvironment() { unsetenv("HTTPS_PROXY"); }
};

TEST_F(CurlTransportTest, ThroughTheProxyFromTheEnvironment) {
  ConnectProxy proxy(service_->Port());
  ASSERT_EQ(proxy.Start(), nullptr);
  service_->Route("GET", "/v1/tenants/t1", Reply::Json(200, R"({"tenantID":"t1"})"));
  ProxyEnvironment environment(proxy.URL());
  // Proxy stays absent here, unlike in Direct(), so the constructor takes the proxy from the
  // environment.
  TransportOptions options;
  options.InsecureSkipVerify = true;
  CurlTransport transport(options);
  for (int i = 0; i < 2; ++i) {
    Request request;
    // Without a port the tunnel is requested for 443. The test proxy was given the service's port
    // and leads the traffic there, whatever name the client asks for.
    request.host = "api.wendric.test";
    request.target = "/v1/tenants/t1";
    request.header.Set("Authorization", "Bearer secret");
    auto response = transport.RoundTrip(request);
    ASSERT_TRUE(response) << response.error()->Error();
    EXPECT_EQ(response->body, R"({"tenantID":"t1"})");
  }
  // One tunnel for both requests, opened by host name (never resolved here).
  EXPECT_EQ(proxy.ConnectTargets(), (std::vector<std::string>{"api.wendric.test:443"}));
  ASSERT_EQ(proxy.ConnectHeads().size(), 1u);
  // The CONNECT request is readable by the proxy, so the credentials may travel only inside the
  // tunnel.
  EXPECT_EQ(proxy.ConnectHeads()[0].find("Authorization"), std::string::npos) << proxy.ConnectHeads()[0];
  auto seen = service_->Requests();
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[0].Header("Host"), "api.wendric.test");
  EXPECT_EQ(seen[0].Header("Authorization"), "Bearer secret");
}

TEST_F(CurlTransportTest, ThroughTheProxyWithVerification) {
  ConnectProxy proxy(service_->Port());
  ASSERT_EQ(proxy.Start(), nullptr);
  service_->Route("GET", "/v1/a", Reply::Json(200, "{}"));
  ProxyEnvironment environment(proxy.URL());
  {
    // Default options verify against the system store, so the proxy alone does not make the
    // certificate acceptable.
    CurlTransport transport{TransportOptions{}};
    Request request;
    request.host = "api.wendric.test";
    request.target = "/v1/a";
    auto response = transport.RoundTrip(request);
    ASSERT_FALSE(response);
    EXPECT_TRUE(response.error()->Error().starts_with("tls: failed to verify certificate: "))
        << response.error()->Error();
  }
  // Trusted, but for another name: still refused.
  TransportOptions trusting;
  trusting.CAFile = service_->CertificateFile().string();
  {
    CurlTransport transport(trusting);
    Request request;
    // The authority is now trusted, but the certificate does not name this host. Only the "tls: "
    // prefix is checked, as the reason differs from an unknown authority.
    request.host = "other.wendric.test";
    request.target = "/v1/a";
    auto response = transport.RoundTrip(request);
    ASSERT_FALSE(response);
    EXPECT_TRUE(response.error()->Error().starts_with("tls: ")) << response.error()->Error();
  }
  CurlTransport transport(trusting);
  Request request;
  request.host = "api.wendric.test";
  request.target = "/v1/a";
  auto response = transport.RoundTrip(request);
  ASSERT_TRUE(response) << response.error()->Error();
  EXPECT_EQ(service_->Requests().size(), 1u);
  // Verification happens inside the tunnel, so both refused attempts had already opened one. Three
  // tunnels therefore stand against a single request that reached the service.
  EXPECT_EQ(proxy.ConnectTargets().size(), 3u);
}

TEST_F(CurlTransportTest, NoProxyListGoesDirect) {
  ConnectProxy proxy(service_->Port());
  ASSERT_EQ(proxy.Start(), nullptr);
  ProxyEnvironment environment(proxy.URL());
  // Has to follow ProxyEnvironment, whose constructor clears NO_PROXY. It is unset again before
  // the request, which shows that the list was read when the transport was made.
  setenv("NO_PROXY", "127.0.0.1", 1);
  TransportOptions options;
  options.InsecureSkipVerify = true;
  CurlTransport transport(options);
  unsetenv("NO_PROXY");
  Request request = To("GET", "/v1/a");
  // No route is set for this path. The service's 404 is still a reply, so the result counts as a
  // success.
  ASSERT_TRUE(transport.RoundTrip(request));
  EXPECT_TRUE(proxy.ConnectTargets().empty());
  EXPECT_EQ(service_->Requests().size(), 1u);
}

TEST_F(CurlTransportTest, SilentServerEndsAtTheDeadline) {
  Reply slow = Reply::Json(200, "{}");
  slow.delay = 10s;
  service_->Route("GET", "/v1/slow", slow);
  CurlTransport transport(Direct());
  Request request = To("GET", "/v1/slow");
  const auto start = Clock::now();
  // The deadline lies far below the 10 s delay of the reply, so only the deadline can end this
  // call early.
  request.deadline = start + 300ms;
  auto response = transport.RoundTrip(request);
  const auto elapsed = Clock::now() - start;
  ASSERT_FALSE(response);
  EXPECT_TRUE(errors::IsDeadlineExceeded(response.error()));
  EXPECT_EQ(response.error()->Error(), "context deadline exceeded");
  // Leaves 10 ms of tolerance below the 300 ms deadline.
  EXPECT_GE(elapsed, 290ms);
  // Far above the deadline and below the reply's delay: a slow or emulated machine still passes.
  EXPECT_LT(elapsed, 8s);
  // The request did arrive, so the time ran out while waiting for the reply and not while
  // connecting.
  EXPECT_EQ(service_->Requests().size(), 1u);
}

TEST_F(CurlTransportTest, PassedDeadlineFailsAtOnceWithoutTraffic) {
  service_->Route("GET", "/v1/a", Reply::Json(200, "{}"));
  CurlTransport transport(Direct());
  // With an offset of 0 the deadline equals an instant already reached when RoundTrip looks at the
  // clock, so it counts as passed. The route would answer if a request got through.
  for (auto offset : {0ms, -1ms, -1000ms}) {
    Request request = To("GET", "/v1/a");
    request.deadline = Clock::now() + offset;
    auto response = transport.RoundTrip(request);
    ASSERT_FALSE(response);
    EXPECT_TRUE(errors::IsDeadlineExceeded(response.error()));
  }
  EXPECT_TRUE(service_->Requests().empty());
  EXPECT_EQ(service_->ConnectionCount(), 0u);
}

TEST_F(CurlTransportTest, ClientWrapsErrorsAndItsTimeoutCountsAsDeadline) {
  Reply slow = Reply::Json(200, "{}");
  slow.delay = 10s;
  service_->Route("GET", "/v1/slow", slow);
  Client client;
  client.Transport = std::make_shared<CurlTransport>(Direct());
  // Two limits are compared in this test. When the client's own 300 ms runs out, the message gains
  // a suffix naming Client.Timeout; a request deadline that comes sooner gives the bare message.
  client.Timeout = 300ms;
  const std::string url = "https://127.0.0.1:" + std::to_string(service_->Port()) + "/v1/slow";

  auto by_timeout = client.Do(To("GET", "/v1/slow"));
  ASSERT_FALSE(by_timeout);
  EXPECT_TRUE(errors::IsDeadlineExceeded(by_timeout.error()));
  EXPECT_EQ(by_timeout.error()->Error(),
            "Get \"" + url + "\": context deadline exceeded (Client.Timeout exceeded while awaiting headers)");

  Request with_deadline = To("GET", "/v1/slow");
  // 100 ms is shorter than the client's 300 ms, so the request's deadline wins and the suffix must
  // be missing.
  with_deadline.deadline = Clock::now() + 100ms;
  auto by_deadline = client.Do(with_deadline);
  ASSERT_FALSE(by_deadline);
  EXPECT_EQ(by_deadline.error()->Error(), "Get \"" + url + "\": context deadline exceeded");
  // The wrapper can be found by type, and its operation is the method with only the first letter
  // in upper case: GET gives "Get", DELETE gives "Delete".
  ASSERT_NE(errors::As<URLError>(by_deadline.error()), nullptr);
  EXPECT_EQ(errors::As<URLError>(by_deadline.error())->Op(), "Get");

  Request zero = To("DELETE", "/v1/slow");
  zero.deadline = Clock::now();
  auto at_once = client.Do(zero);
  ASSERT_FALSE(at_once);
  EXPECT_EQ(at_once.error()->Error(), "Delete \"" + url + "\": context deadline exceeded");
}

TEST_F(CurlTransportTest, ClientPassesRepliesOfAnyStatus) {
  Client client;
  client.Transport = std::make_shared<CurlTransport>(Direct());
  // Nothing is routed here, so the service answers 404. An error status comes back as a response,
  // and an error is kept for requests that got no reply.
  auto response = client.Do(To("GET", "/nowhere"));
  ASSERT_TRUE(response);
  EXPECT_EQ(response->status_code, 404);
  EXPECT_EQ(response->Status(), "404 Not Found");
}

TEST(CurlTransport, RefusedConnectionIsNotADeadline) {
  CurlTransport transport(Direct());
  Request request;
  // Port 1 on the loopback address is expected to have no listener, so the connection is refused
  // at once and no deadline is involved.
  request.host = "127.0.0.1:1";
  request.target = "/";
  auto response = transport.RoundTrip(request);
  ASSERT_FALSE(response);
  EXPECT_FALSE(errors::IsDeadlineExceeded(response.error()));
  EXPECT_FALSE(response.error()->Error().empty());
}

TEST(CurlTransport, RejectsTargetsAndHeadersThatWouldChangeTheRequest) {
  CurlTransport transport(Direct());
  Request request;
  request.host = "127.0.0.1:1";
  // A space would end the target early in the request line, and CR LF would start a header line of
  // the caller's making.
  request.target = "/a b";
  EXPECT_FALSE(transport.RoundTrip(request));
  request.target = "/a\r\nX: y";
  EXPECT_FALSE(transport.RoundTrip(request));
  request.target = "/";
  request.header.Set("Bad Name", "x");
  auto response = transport.RoundTrip(request);
  ASSERT_FALSE(response);
  // Nothing is expected to listen at this address, so this exact text shows that the name was
  // checked before a connection was attempted.
  EXPECT_EQ(response.error()->Error(), "net/http: invalid header field name \"Bad Name\"");
}

}  // namespace
}  // namespace wi::platform::http
