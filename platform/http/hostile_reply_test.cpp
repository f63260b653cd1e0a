// The curl transport against replies an HTTP library would not send: exact
// bytes from the raw TLS service. A broken or hostile reply is a transport
// error, never a success and never unbounded memory.
#include <gtest/gtest.h>

#include <span>

#include "platform/http/body_limit.h"
#include "platform/http/curl_transport.h"
#include "tests/support/gzip_compress.h"
#include "tests/support/raw_tls_service.h"

namespace wi::platform::http {
namespace {

using tests::support::RawHttpReply;
using tests::support::RawReply;
using tests::support::RawRequest;
using tests::support::RawTlsService;

TransportOptions DirectToRawService(std::string ca_file = {}) {
  TransportOptions options;
  options.InsecureSkipVerify = ca_file.empty();
  options.CAFile = std::move(ca_file);
  options.Proxy = [](const Request&) { return std::optional<std::string>(); };
  return options;
}

Request To(const RawTlsService& service, std::string host = "127.0.0.1") {
  Request request;
  request.method = "GET";
  request.scheme = "https";
  request.host = host + ":" + std::to_string(service.Port());
  request.target = "/v1/items";
  return request;
}

// One reply, the same for every request.
Result<Response> Fetch(const std::string& bytes) {
  RawTlsService service([&bytes](const RawRequest&) { return RawReply{bytes}; });
  if (error err = service.Start()) return errors::Fail(err);
  CurlTransport transport(DirectToRawService());
  Request request = To(service);
  return transport.RoundTrip(request);
}

struct BrokenCase {
  const char* name;
  std::string bytes;
  std::string error;  // empty: any error (libcurl's own text)
};

void ExpectEachFails(std::span<const BrokenCase> cases) {
  for (const auto& c : cases) {
    auto response = Fetch(c.bytes);
    ASSERT_FALSE(response) << c.name << ": status " << response->status_code;
    if (!c.error.empty()) {
      EXPECT_EQ(response.error()->Error(), c.error) << c.name;
    }
  }
}

TEST(HostileReply, BrokenFramingIsATransportError) {
  const std::string json = "Content-Type: application/json";
  const BrokenCase cases[] = {
      {"status line only", "HTTP/1.1 200 OK", ""},
      {"status line and CRLF", "HTTP/1.1 200 OK\r\n", "unexpected EOF inside the reply's header section"},
      {"header lines without the empty line", "HTTP/1.1 204 No Content\r\n" + json + "\r\n",
       "unexpected EOF inside the reply's header section"},
      {"interim reply only", "HTTP/1.1 100 Continue\r\n\r\nHTTP/1.1 200 OK\r\n",
       "unexpected EOF inside the reply's header section"},
      {"Content-Length not a number", "HTTP/1.1 200 OK\r\n" + json + "\r\nContent-Length: abc\r\n\r\n[]", ""},
      {"Content-Length negative", "HTTP/1.1 200 OK\r\nContent-Length: -2\r\n\r\n[]", ""},
      {"two different Content-Length values", "HTTP/1.1 200 OK\r\nContent-Length: 2\r\nContent-Length: 3\r\n\r\n[]",
       ""},
      {"a length of two values", "HTTP/1.1 200 OK\r\nContent-Length: 2, 3\r\n\r\n[]", ""},
      // libcurl reads these as HTTP/1.0 200 and frames the body by that, not by the line's status.
      {"a version that is no number", "HTTP/x 204 No Content\r\n\r\n{}",
       "malformed HTTP response: a status line that cannot be read"},
      {"a version of letters", "HTTP/a.b 404 Not Found\r\nContent-Length: 2\r\n\r\n{}",
       "malformed HTTP response: a status line that cannot be read"},
  };
  ExpectEachFails(cases);
}

// A line holding a bare CR is no empty line: libcurl ends the head at it and
// reads the rest as the body, but the head never ended.
TEST(HostileReply, HeadEndedByABareCRFails) {
  const std::string json = "Content-Type: application/json";
  const std::string bare_cr = "malformed HTTP response: a bare CR in the reply's header section";
  const std::string cut = "unexpected EOF inside the reply's header section";
  const BrokenCase cases[] = {
      {"CR CR LF", "HTTP/1.1 200 OK\r\n" + json + "\r\n\r\r\n{\"a\":1}", bare_cr},
      {"LF CR CR LF", "HTTP/1.1 200 OK\n" + json + "\n\r\r\n{\"a\":1}", bare_cr},
      {"CR CR CR LF", "HTTP/1.1 200 OK\r\n" + json + "\r\n\r\r\r\n{\"a\":1}", bare_cr},
      {"CR CR LF, then CRLF", "HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\r\n\r\n[]", bare_cr},
      {"CR CR LF with the body's length", "HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\r\n[]", bare_cr},
      {"CR before a header line", "HTTP/1.1 200 OK\r\n\rContent-Length: 2\r\n\r\n[]", bare_cr},
      {"CR CR LF ending a 204 head", "HTTP/1.1 204 No Content\r\n\r\r\n", bare_cr},
      {"CR CR LF ending an interim head",
       "HTTP/1.1 100 Continue\r\n\r\r\nHTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\n[]", bare_cr},
      {"CR CR LF after a status line ending in CR CR LF", "HTTP/1.1 200 OK\r\r\n\r\r\n[]", bare_cr},
      {"a lone CR at the end", "HTTP/1.1 200 OK\r\n" + json + "\r\n\r", cut},
      {"a lone CR before the body", "HTTP/1.1 200 OK\r\n" + json + "\r\n\r{\"a\":1}", cut},
  };
  ExpectEachFails(cases);
}

TEST(HostileReply, BodyShorterThanItsLengthFails) {
  for (const std::string& bytes : {RawHttpReply("200 OK", {"Content-Length: 10"}, "[]"),
                                   std::string("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n5\r\n[1,2")}) {
    auto response = Fetch(bytes);
    EXPECT_FALSE(response) << bytes;
  }
}

TEST(HostileReply, WellFormedRepliesStillRead) {
  const struct {
    std::string bytes;
    std::string body;
    std::string field;  // the value of X-Field
  } cases[] = {
      {RawHttpReply("200 OK", {"Content-Type: application/json"}, "[1]"), "[1]", ""},
      {"HTTP/1.1 200 OK\r\nContent-Length: 3\r\nContent-Length: 3\r\n\r\n[2]", "[2]", ""},
      {"HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n[3]", "[3]", ""},
      {"HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\nContent-Length: 99\r\n\r\n3\r\n[4]\r\n0\r\n\r\n", "[4]", ""},
      {"HTTP/1.1 100 Continue\r\n\r\nHTTP/1.1 204 No Content\r\n\r\n", "", ""},
      // Lines ended by LF alone, and an LF line before CRLF.
      {"HTTP/1.1 200 OK\nX-Field: a\nContent-Length: 3\n\n[5]", "[5]", "a"},
      {"HTTP/1.1 100 Continue\n\nHTTP/1.1 200 OK\nX-Field: b\n\r\n[6]", "[6]", "b"},
      // A bare CR inside the head, not where it ends, leaves the head whole.
      {"HTTP/1.1 200 OK\r\r\nX-Field: c\r\r\nContent-Length: 3\r\n\r\n[7]", "[7]", "c"},
      {"HTTP/1.1 200 OK\r\nX-Field: d\re\r\nContent-Length: 3\r\n\r\n[8]", "[8]", "d e"},
  };
  for (const auto& c : cases) {
    auto response = Fetch(c.bytes);
    ASSERT_TRUE(response) << c.bytes << ": " << response.error()->Error();
    EXPECT_EQ(response->body, c.body) << c.bytes;
    EXPECT_EQ(response->header.Get("X-Field"), c.field) << c.bytes;
  }
}

TEST(HostileReply, BodyPastTheLimitFailsWhetherAnnouncedOrNot) {
  const std::string big(kMaxBodyBytes + 1, 'x');
  for (const std::string& head : {"HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(big.size()) + "\r\n\r\n",
                                  std::string("HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n")}) {
    auto response = Fetch(head + big);
    ASSERT_FALSE(response) << head;
    EXPECT_EQ(response.error()->Error(), kBodyTooLarge);
  }
  auto at_limit = Fetch(RawHttpReply("200 OK", {}, std::string(kMaxBodyBytes, 'y')));
  ASSERT_TRUE(at_limit) << at_limit.error()->Error();
  EXPECT_EQ(at_limit->body.size(), kMaxBodyBytes);
}

TEST(HostileReply, GzipBombStopsAtTheLimit) {
  // About 130 KiB of gzip that inflates to 128 MiB.
  const std::string bomb = tests::support::GzipCompress(std::string(2 * kMaxBodyBytes, '\0'));
  ASSERT_LT(bomb.size(), 1u << 20);
  auto response = Fetch(RawHttpReply("200 OK", {"Content-Encoding: gzip"}, bomb));
  ASSERT_FALSE(response);
  EXPECT_EQ(response.error()->Error(), kBodyTooLarge);
}

TEST(HostileReply, CertificateNamingTheHostOnlyInItsCommonNameIsRefused) {
  for (const bool alt_names : {false, true}) {
    RawTlsService::Options options;
    options.host_names = {"127.0.0.1"};
    options.alt_names = alt_names;
    RawTlsService service([](const RawRequest&) { return RawReply{RawHttpReply("200 OK", {}, "{}")}; }, options);
    ASSERT_EQ(service.Start(), nullptr);
    CurlTransport transport(DirectToRawService(service.CertificateFile().string()));
    Request request = To(service);
    request.header.Set("Authorization", "Bearer secret");
    auto response = transport.RoundTrip(request);
    if (alt_names) {
      ASSERT_TRUE(response) << response.error()->Error();
      EXPECT_EQ(service.Requests().size(), 1u);
    } else {
      ASSERT_FALSE(response) << "a certificate without subjectAltName was accepted";
      EXPECT_TRUE(response.error()->Error().starts_with("tls: ")) << response.error()->Error();
      EXPECT_TRUE(service.Requests().empty()) << "the request went out before the refusal";
    }
  }
}

TEST(HostileReply, ProxyPasswordIsNeverQuotedInTheError) {
  for (const char* proxy : {"http://user:s3cretpw@127.0.0.1:99999", "http://user:s3cretpw@[::1x]:8080",
                            "http://user:s3cretpw@127.0.0.1:80a"}) {
    TransportOptions options = DirectToRawService();
    options.Proxy = [proxy](const Request&) { return std::optional<std::string>(proxy); };
    CurlTransport transport(options);
    Request request;
    request.scheme = "https";
    request.host = "127.0.0.1:1";
    request.target = "/";
    auto response = transport.RoundTrip(request);
    ASSERT_FALSE(response) << proxy;
    EXPECT_EQ(response.error()->Error().find("s3cretpw"), std::string::npos) << response.error()->Error();
    EXPECT_NE(response.error()->Error().find("user:xxxxx@"), std::string::npos) << response.error()->Error();
  }
}

TEST(HostileReply, FoldedFirstHeaderLineAfterAnEarlierReplyIsRead) {
  // The second reply's first header line continues a line it does not have.
  int served = 0;
  RawTlsService service([&served](const RawRequest&) {
    ++served;
    if (served == 1)
      return RawReply{RawHttpReply("200 OK", {"Content-Type: application/json", "X-A: b"}, "[1]"), false};
    return RawReply{"HTTP/1.1 200 OK\r\n X-Folded: onto nothing\r\nContent-Length: 3\r\n\r\n[2]"};
  });
  ASSERT_EQ(service.Start(), nullptr);
  CurlTransport transport(DirectToRawService());
  for (int i = 0; i < 2; ++i) {
    Request request = To(service);
    auto response = transport.RoundTrip(request);
    if (i == 0) {
      ASSERT_TRUE(response) << response.error()->Error();
    } else if (response) {
      EXPECT_EQ(response->body, "[2]");
    }
  }
  EXPECT_EQ(served, 2);
}

}  // namespace
}  // namespace wi::platform::http
