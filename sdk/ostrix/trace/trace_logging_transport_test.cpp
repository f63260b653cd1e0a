/*
 * Sends requests through the tracing transport, in front of either a local HTTPS service or a
 * transport that answers from memory, and compares what the caller got, what went out and what was
 * traced. The fixture installs a global printer that writes to a string before each test and
 * clears it afterwards, so a trace holds the output of one test. Each test builds its transport,
 * makes one round trip and then searches the collected text. As the printer is global to the
 * process, these tests must not run side by side in threads.
 */
#include "sdk/ostrix/trace/trace_logging_transport.h"

#include <gtest/gtest.h>
#include <re2/re2.h>

#include <memory>
#include <optional>
#include <string>

#include "platform/http/curl_transport.h"
#include "platform/io/string_writer.h"
#include "sdk/ostrix/terminal/color.h"
#include "sdk/ostrix/trace/global_printer.h"
#include "sdk/ostrix/trace/logger_impl.h"
#include "tests/support/test_service.h"

namespace wi::sdk::ostrix::trace {
namespace {

using platform::http::Request;
using platform::http::Response;
using tests::support::Reply;
using tests::support::TestService;

// The service's own certificate is given as the CA file, so that the TLS connection to it can be
// verified. The proxy function answers nullopt for each request, which sends the exchange straight
// to the local service.
std::shared_ptr<platform::http::RoundTripper> LocalTransport(const TestService& service) {
  platform::http::TransportOptions options;
  options.CAFile = service.CertificateFile().string();
  options.Proxy = [](const Request&) -> std::optional<std::string> { return std::nullopt; };
  return std::make_shared<platform::http::CurlTransport>(options);
}

// The fixture keeps its own hold on the sink, so Trace stays readable after a test has replaced
// the global printer.
class TraceTransportTest : public ::testing::Test {
 protected:
  void SetUp() override {
    sink_ = std::make_shared<platform::io::StringWriter>();
    SetGlobalPrinter(std::make_shared<loggerImpl>(sink_));
  }
  // Detaches the sink, so that code running after this test does not write into its trace.
  void TearDown() override { SetGlobalPrinter(nullptr); }
  std::string Trace() const { return sink_->Text(); }

  std::shared_ptr<platform::io::StringWriter> sink_;
};

bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

TEST_F(TraceTransportTest, DumpsRequestAndResponseOfARealExchangeWithSecretsMasked) {
  TestService service;
  ASSERT_EQ(service.Start(), nullptr);
  // The access token contains a comma, and both of its halves are searched for below: masking has
  // to run to the closing quote of the JSON string and not stop at the comma.
  service.Route("POST", "/identity/token",
                Reply::Json(200, R"({"access_token":"at-1,at-2","token_type":"bearer","refresh_token":"rt-9",)"
                                 R"("expires_in":3600})"));
  auto transport = NewTraceLoggingTransport(LocalTransport(service));

  // Secrets are placed in the query, the form body, two headers and the JSON reply. Harmless
  // neighbours (x=1, username=me, token_type, expires_in) stand beside them and must survive,
  // which shows that masking ends where the secret does.
  auto request = platform::http::NewRequest("POST", service.BaseURL() + "/identity/token?apikey=k-7&x=1",
                                            "grant_type=password&username=me&password=pw-3");
  ASSERT_TRUE(request);
  request->header.Set("Authorization", "Bearer bearer-5");
  request->header.Set("X-Auth-Refresh-Token", "xa-6");
  request->header.Set("Content-Type", "application/x-www-form-urlencoded");
  auto response = transport->RoundTrip(*request);
  ASSERT_TRUE(response) << response.error()->Error();
  EXPECT_EQ(response->body,
            R"({"access_token":"at-1,at-2","token_type":"bearer","refresh_token":"rt-9","expires_in":3600})")
      << "the caller still reads the whole body";

  // Masking may touch only the dump, so the service must have received the password that the trace
  // hides.
  auto sent = service.Requests();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].body, "grant_type=password&username=me&password=pw-3") << "the whole body still goes out";

  const std::string trace = Trace();
  for (const char* secret : {"at-1", "at-2", "rt-9", "pw-3", "bearer-5", "xa-6", "k-7"}) {
    EXPECT_FALSE(Contains(trace, secret)) << secret << " leaked:\n" << trace;
  }
  // A masked header line ends in a bare newline, while the request line checked below keeps its
  // carriage return: the replacement takes in everything up to the newline.
  EXPECT_TRUE(Contains(trace, "\nAuthorization: [PRIVATE DATA HIDDEN]\n")) << trace;
  EXPECT_TRUE(Contains(trace, "\nX-Auth-Refresh-Token: [PRIVATE DATA HIDDEN]\n")) << trace;
  EXPECT_TRUE(Contains(trace, "POST /identity/token?apikey=[PRIVATE DATA HIDDEN]&x=1 HTTP/1.1\r\n")) << trace;
  EXPECT_TRUE(Contains(trace, "username=me&password=[PRIVATE DATA HIDDEN]")) << trace;
  EXPECT_TRUE(Contains(trace, R"("access_token":"[PRIVATE DATA HIDDEN]")")) << trace;
  EXPECT_TRUE(Contains(trace, R"("token_type":"bearer")")) << trace;
  EXPECT_TRUE(Contains(trace, R"("expires_in":3600)")) << trace;

  const std::string request_label = terminal::HeaderColor("REQUEST:");
  const std::string response_label = terminal::HeaderColor("RESPONSE:");
  const std::string elapsed_label = terminal::HeaderColor("Elapsed:");
  // Accepts Z as well as a numeric offset, because the stamp is in local time and this test does
  // not fix the zone.
  const std::string stamp = R"(\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d(?:Z|[+-]\d\d:\d\d))";
  // The (?s) lets .* run across line ends. QuoteMeta is needed for the labels, which may carry
  // colour codes containing a bracket, and for the dots of the address. Since the pattern has to
  // match the entire trace, nothing may stand before the request heading, and Host has to follow
  // the request line directly.
  const std::string shape = "(?s)\n" + RE2::QuoteMeta(request_label) + " \\[" + stamp + "\\]\nPOST [^\n]*\r\nHost: " +
                            RE2::QuoteMeta("127.0.0.1:" + std::to_string(service.Port())) + "\r\n.*\n\n" +
                            RE2::QuoteMeta(response_label) + " \\[" + stamp + "\\] " + RE2::QuoteMeta(elapsed_label) +
                            " \\d+ms\nHTTP/1\\.1 200 OK\r\n.*\n";
  EXPECT_TRUE(RE2::FullMatch(trace, shape)) << trace;
}

TEST_F(TraceTransportTest, AMultipartBodyIsHiddenButSentWhole) {
  TestService service;
  ASSERT_EQ(service.Start(), nullptr);
  service.Route("POST", "/upload", Reply::Json(200, "{}"));
  // Records what the wrapped transport is handed, then sends it for real.
  class Recording final : public platform::http::RoundTripper {
   public:
    explicit Recording(std::shared_ptr<platform::http::RoundTripper> next) : next_(std::move(next)) {}
    Result<Response> RoundTrip(Request& request) override {
      // Copied before forwarding, so the later check sees the body just as the tracing transport
      // handed it over, ahead of anything the real transport does with it.
      body = request.body;
      return next_->RoundTrip(request);
    }
    std::string body;

   private:
    std::shared_ptr<platform::http::RoundTripper> next_;
  };
  auto recording = std::make_shared<Recording>(LocalTransport(service));
  auto transport = NewTraceLoggingTransport(recording);
  const std::string body =
      "--b0\r\nContent-Disposition: form-data; name=\"f\"; filename=\"a.txt\"\r\n\r\nfile-secret\r\n--b0--\r\n";
  auto request = platform::http::NewRequest("POST", service.BaseURL() + "/upload", body);
  ASSERT_TRUE(request);
  request->header.Set("Content-Type", "multipart/form-data; boundary=b0");
  ASSERT_TRUE(transport->RoundTrip(*request));

  ASSERT_EQ(service.Requests().size(), 1u);
  EXPECT_EQ(recording->body, body);
  // The length the service was told is that of the full body, so hiding the content in the trace
  // has not shortened the request.
  EXPECT_EQ(service.Requests()[0].Header("Content-Length"), std::to_string(body.size()));
  const std::string trace = Trace();
  EXPECT_FALSE(Contains(trace, "file-secret")) << trace;
  // The pieces come from three calls: the dumped headers end in an empty line and the request
  // format adds one newline, Println writes the hiding line with its own newline, and the last
  // newline opens the response heading.
  const auto hidden = trace.find("\r\n\r\n\n[MULTIPART/FORM-DATA CONTENT HIDDEN]\n\n");
  EXPECT_NE(hidden, std::string::npos) << "headers, the empty line, then the hiding line:\n" << trace;
  EXPECT_LT(hidden, trace.find("RESPONSE:"));
}

TEST_F(TraceTransportTest, AFailedRequestLeavesOnlyTheRequestDump) {
  int port = 0;
  {
    TestService service;
    ASSERT_EQ(service.Start(), nullptr);
    port = service.Port();
    auto transport = NewTraceLoggingTransport(LocalTransport(service));
    // The service was started only to obtain a port and a certificate for the transport. Once it
    // is stopped, nothing listens there and the connection fails inside the wrapped transport,
    // after the request dump has been written.
    service.Stop();
    auto request = platform::http::NewRequest("GET", "https://127.0.0.1:" + std::to_string(port) + "/gone");
    ASSERT_TRUE(request);
    auto response = transport->RoundTrip(*request);
    ASSERT_FALSE(response);
    const std::string trace = Trace();
    EXPECT_TRUE(Contains(trace, "GET /gone HTTP/1.1\r\n")) << trace;
    EXPECT_FALSE(Contains(trace, "RESPONSE:")) << trace;
    EXPECT_FALSE(Contains(trace, response.error()->Error())) << "the error itself is not traced";
  }
}

// A transport that answers from memory, to reach the dump failures.
class CannedTransport final : public platform::http::RoundTripper {
 public:
  explicit CannedTransport(Response reply) : reply_(std::move(reply)) {}
  // Keeps the body it was handed for later checks and answers with a copy of the stored reply, so
  // repeated calls would give the same response.
  Result<Response> RoundTrip(Request& request) override {
    seen_body = request.body;
    return reply_;
  }
  std::string seen_body;

 private:
  Response reply_;
};

TEST_F(TraceTransportTest, AResponseThatCannotBeDumpedIsStillReturned) {
  Response broken;
  broken.status_code = 200;
  broken.status_text = "OK";
  broken.body = "abc";
  // Ten bytes are announced but the body has three, and this mismatch is what makes the dump fail.
  // The reply itself counts as a success, so the caller must still receive "abc".
  broken.content_length = 10;
  auto canned = std::make_shared<CannedTransport>(broken);
  auto transport = NewTraceLoggingTransport(canned);
  auto request = platform::http::NewRequest("PUT", "https://api.test/x", "payload");
  ASSERT_TRUE(request);
  auto response = transport->RoundTrip(*request);
  ASSERT_TRUE(response);
  EXPECT_EQ(response->body, "abc");
  EXPECT_EQ(canned->seen_body, "payload");
  const std::string trace = Trace();
  // The leading newline is the one that closes the request dump, so the notice starts on a line of
  // its own. The heading is printed only after a successful dump and must therefore be absent.
  EXPECT_TRUE(Contains(trace, "\nAn error occurred while dumping response:\nhttp: ContentLength=10")) << trace;
  EXPECT_FALSE(Contains(trace, "RESPONSE:")) << trace;
}

TEST_F(TraceTransportTest, TracingOffStillPassesEverythingThrough) {
  // Takes the place of the printer from SetUp, so the sink receives nothing from here on. Status
  // 201 and the body must reach the caller all the same.
  SetGlobalPrinter(nullptr);
  Response ok;
  ok.status_code = 201;
  ok.body = "made";
  auto transport = NewTraceLoggingTransport(std::make_shared<CannedTransport>(ok));
  auto request = platform::http::NewRequest("POST", "https://api.test/x", "b");
  ASSERT_TRUE(request);
  auto response = transport->RoundTrip(*request);
  ASSERT_TRUE(response);
  EXPECT_EQ(response->status_code, 201);
  EXPECT_EQ(Trace(), "");
}

}  // namespace
}  // namespace wi::sdk::ostrix::trace
