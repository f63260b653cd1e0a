/*
 * Compares whole dumps with literal text, so header order, blank lines and line ends are all
 * pinned down. Requests and replies are built in memory by two small helpers and passed straight
 * to the dump functions, with no network involved. The request tests cover the headers added or
 * suppressed on sending; the reply tests go through the ways a body can be delimited.
 */
#include "platform/http/dump.h"

#include <gtest/gtest.h>

#include "platform/http/curl_transport.h"

namespace wi::platform::http {
namespace {

Request Make(std::string method, std::string target, std::string body = {}) {
  Request request;
  request.method = std::move(method);
  request.scheme = "https";
  request.host = "api.example.test";
  request.target = std::move(target);
  request.body = std::move(body);
  return request;
}

// Built from the constant the transport uses, so a new agent string needs no change in these
// tests.
const std::string kAgent = "User-Agent: " + std::string(kDefaultUserAgent) + "\r\n";

TEST(DumpRequestOut, GetListsHostAgentSortedHeadersThenGzip) {
  // The escape, the dot segment and the query order must come through unchanged.
  Request request = Make("GET", "/wcloud/v1/x%2Fy/..?b=1&a=2");
  request.header.Set("authorization", "Bearer abc");
  request.header.Set("Accept", "application/json");
  request.header.Add("X-Multi", "one");
  // Names differing only in case are one header; both values keep their order and print under one
  // spelling.
  request.header.Add("x-multi", "two");
  auto dump = DumpRequestOut(request, true);
  ASSERT_TRUE(dump);
  EXPECT_EQ(*dump,
            "GET /wcloud/v1/x%2Fy/..?b=1&a=2 HTTP/1.1\r\n"
            "Host: api.example.test\r\n" +
                kAgent +
                "Accept: application/json\r\n"
                "Authorization: Bearer abc\r\n"
                "X-Multi: one\r\n"
                "X-Multi: two\r\n"
                "Accept-Encoding: gzip\r\n"
                "\r\n");
}

TEST(DumpRequestOut, BodyAndLengthShownOnlyWhenAsked) {
  Request request = Make("PUT", "/v", "{\"a\":1}\n");
  request.header.Set("Content-Type", "application/json");
  // The body is 8 bytes with its newline. The head announces that length even when the body is
  // left out.
  const std::string head = "PUT /v HTTP/1.1\r\nHost: api.example.test\r\n" + kAgent +
                           "Content-Length: 8\r\nContent-Type: application/json\r\nAccept-Encoding: gzip\r\n\r\n";
  EXPECT_EQ(*DumpRequestOut(request, true), head + "{\"a\":1}\n");
  EXPECT_EQ(*DumpRequestOut(request, false), head);
}

TEST(DumpRequestOut, ContentLengthOfBodylessRequestsByMethod) {
  struct Case {
    const char* method;
    bool zero_length;
  };
  for (const Case& c :
       {Case{"POST", true}, Case{"PUT", true}, Case{"PATCH", true}, Case{"DELETE", false}, Case{"GET", false}}) {
    auto dump = DumpRequestOut(Make(c.method, "/"), true);
    ASSERT_TRUE(dump);
    EXPECT_EQ(dump->find("Content-Length: 0\r\n") != std::string::npos, c.zero_length) << c.method;
  }
}

TEST(DumpRequestOut, OwnAgentAcceptEncodingAndLineBreaksInValues) {
  // An empty target becomes "/", and this HEAD request gets no gzip line. The empty User-Agent
  // suppresses the default, and the Host header yields to request.host.
  Request request = Make("HEAD", "");
  request.header.Set("User-Agent", "");
  // The outer blanks are trimmed, while CR and LF each turn into a space, which leaves two spaces
  // inside the value. A raw line break would split the header.
  request.header.Set("X-Note", " line\r\nbreak ");
  request.header.Set("Host", "ignored.example");
  EXPECT_EQ(*DumpRequestOut(request, true), "HEAD / HTTP/1.1\r\nHost: api.example.test\r\nX-Note: line  break\r\n\r\n");
  Request own = Make("GET", "/");
  own.header.Set("Accept-Encoding", "identity");
  own.header.Set("User-Agent", "tool/2");
  EXPECT_EQ(*DumpRequestOut(own, true),
            "GET / HTTP/1.1\r\nHost: api.example.test\r\nUser-Agent: tool/2\r\nAccept-Encoding: identity\r\n\r\n");
}

// The length is given apart from the body so that a test can make the two disagree; -1 means
// unknown.
Response Reply(int code, std::string body, std::int64_t length) {
  Response response;
  response.status_code = code;
  response.status_text = std::string(StatusText(code));
  response.body = std::move(body);
  response.content_length = length;
  return response;
}

TEST(DumpResponse, LengthDelimitedReply) {
  Response response = Reply(404, "{\"e\":1}", 7);
  response.header.Set("Content-Type", "application/json");
  // The dump writes the length from content_length and skips this header, so the line appears
  // once.
  response.header.Set("Content-Length", "7");
  response.header.Set("Date", "Mon, 01 Jan 2024 00:00:00 GMT");
  EXPECT_EQ(*DumpResponse(response, true),
            "HTTP/1.1 404 Not Found\r\n"
            "Content-Length: 7\r\n"
            "Content-Type: application/json\r\n"
            "Date: Mon, 01 Jan 2024 00:00:00 GMT\r\n"
            "\r\n"
            "{\"e\":1}");
  EXPECT_EQ(*DumpResponse(response, false),
            "HTTP/1.1 404 Not Found\r\nContent-Length: 7\r\nContent-Type: application/json\r\n"
            "Date: Mon, 01 Jan 2024 00:00:00 GMT\r\n\r\n");
}

TEST(DumpResponse, ChunkedReplyIsShownChunked) {
  Response response = Reply(200, "hello", -1);
  response.transfer_encoding = {"chunked"};
  EXPECT_EQ(*DumpResponse(response, true),
            "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n5\r\nhello\r\n0\r\n\r\n");
  Response empty = Reply(200, "", -1);
  // No data chunk is written for an empty body, just the terminating one.
  empty.transfer_encoding = {"chunked"};
  EXPECT_EQ(*DumpResponse(empty, true), "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n0\r\n\r\n");
}

TEST(DumpResponse, InflatedReplyHasNoFramingLine) {
  Response response = Reply(200, "plain", -1);
  // Without this flag the unknown length would add "Connection: close", as the next test shows.
  response.uncompressed = true;
  EXPECT_EQ(*DumpResponse(response, true), "HTTP/1.1 200 OK\r\n\r\nplain");
}

TEST(DumpResponse, UnframedReplyIsClosedAndEmptyReplyHasZeroLength) {
  EXPECT_EQ(*DumpResponse(Reply(200, "x", -1), true), "HTTP/1.1 200 OK\r\nConnection: close\r\n\r\nx");
  Response empty = Reply(200, "", 0);
  empty.header.Set("X-A", "1");
  // The zero length follows the headers here but precedes them after a POST, and a 204 gets none
  // because it cannot have a body.
  EXPECT_EQ(*DumpResponse(empty, true), "HTTP/1.1 200 OK\r\nX-A: 1\r\nContent-Length: 0\r\n\r\n");
  Response after_post = Reply(201, "", 0);
  after_post.request_method = "POST";
  after_post.header.Set("X-A", "1");
  EXPECT_EQ(*DumpResponse(after_post, true), "HTTP/1.1 201 Created\r\nContent-Length: 0\r\nX-A: 1\r\n\r\n");
  EXPECT_EQ(*DumpResponse(Reply(204, "", 0), true), "HTTP/1.1 204 No Content\r\n\r\n");
}

TEST(DumpResponse, ReasonFallsBackAndLengthMismatchFails) {
  Response odd = Reply(299, "", 0);
  // With no reason text given and none known for 299, the dump makes one from the number.
  odd.status_text.clear();
  EXPECT_EQ(*DumpResponse(odd, true), "HTTP/1.1 299 status code 299\r\nContent-Length: 0\r\n\r\n");
  // Five bytes are declared but three are present, so the result is an error and no partial dump.
  auto bad = DumpResponse(Reply(200, "abc", 5), true);
  ASSERT_FALSE(bad);
  EXPECT_EQ(bad.error()->Error(), "http: ContentLength=5 with Body length 3");
}

}  // namespace
}  // namespace wi::platform::http
