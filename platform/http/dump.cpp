/*
 * Renders requests and replies as HTTP/1.1 text. A request takes its header lines from
 * WireHeaderLines, the list the transport's tests compare with real traffic. A reply is rebuilt
 * from its parsed fields: the body framing is settled first from length, transfer encoding and
 * flags, then the status line, headers and body are written to agree with it.
 */
#include "platform/http/dump.h"

#include <cstdio>

#include "platform/http/wire_form.h"
#include "platform/text/ascii/ascii.h"

namespace wi::platform::http {
namespace {

bool BodyAllowedForStatus(int code) {
  if (code >= 100 && code <= 199) return false;
  return code != 204 && code != 304;
}

// Only the first coding is looked at, and the match is case-sensitive.
bool IsChunked(const std::vector<std::string>& transfer_encoding) {
  return !transfer_encoding.empty() && transfer_encoding.front() == "chunked";
}

}  // namespace

Result<std::string> DumpRequestOut(const Request& request, bool body) {
  std::string out =
      (request.method.empty() ? std::string("GET") : request.method) + " " + request.RequestTarget() + " HTTP/1.1\r\n";
  for (const auto& [name, value] : WireHeaderLines(request)) out += name + ": " + value + "\r\n";
  out += "\r\n";
  if (body) out += request.body;
  return out;
}

Result<std::string> DumpResponse(const Response& response, bool body) {
  const bool to_head = response.request_method == "HEAD";
  std::int64_t length = response.content_length;
  // A zero length beside a non-empty body is treated as unknown, so it skips the mismatch check.
  if (length == 0 && !response.body.empty()) length = -1;
  // A reply to HEAD may declare a length without carrying a body.
  if (length > 0 && !to_head && static_cast<std::int64_t>(response.body.size()) != length) {
    return errors::Fail("http: ContentLength=" + std::to_string(length) + " with Body length " +
                        std::to_string(response.body.size()));
  }
  const bool chunked = IsChunked(response.transfer_encoding);
  bool close = response.close;
  // With neither length nor chunks, only the connection's end can delimit the body. Inflated
  // replies are exempt.
  if (length == -1 && !close && !chunked && !response.uncompressed) close = true;

  std::string text = response.status_text;
  if (text.empty()) {
    text = std::string(StatusText(response.status_code));
    if (text.empty()) text = "status code " + std::to_string(response.status_code);
  }
  int major = 1;
  int minor = 1;
  if (std::sscanf(response.proto.c_str(), "HTTP/%d.%d", &major, &minor) != 2) {
    // A partial match such as "HTTP/2" has already changed major, so both are reset.
    major = 1;
    minor = 1;
  }
  char code[16];
  std::snprintf(code, sizeof code, "%03d", response.status_code);
  std::string out = "HTTP/" + std::to_string(major) + "." + std::to_string(minor) + " " + code + " " + text + "\r\n";

  if (close && !HasToken(response.header.Values("Connection"), "close")) out += "Connection: close\r\n";
  bool length_sent = false;
  if (!chunked) {
    const std::string& method = response.request_method;
    if (length > 0) {
      length_sent = true;
    } else if (length == 0 && (method == "POST" || method == "PUT" || method == "PATCH")) {
      length_sent = true;
    }
  }
  if (length_sent) {
    out += "Content-Length: " + std::to_string(length) + "\r\n";
  } else if (chunked) {
    out += "Transfer-Encoding: chunked\r\n";
  }
  for (const auto& [name, values] : response.header.Fields()) {
    // These were decided above; copying them would repeat or contradict the framing.
    if (name == "Content-Length" || name == "Transfer-Encoding" || name == "Trailer") continue;
    for (const auto& value : values) out += name + ": " + WireValue(value) + "\r\n";
  }
  // Other methods get their zero length after the headers, unless the status forbids a body.
  if (length == 0 && !chunked && !length_sent && BodyAllowedForStatus(response.status_code)) {
    out += "Content-Length: 0\r\n";
  }
  out += "\r\n";
  if (!body || to_head) return out;
  if (chunked) {
    // An empty chunk would itself end the body, so only the final "0" is written then.
    if (!response.body.empty()) {
      char size[32];
      // The size is hexadecimal: 500 bytes give "1f4".
      std::snprintf(size, sizeof size, "%zx", response.body.size());
      out += std::string(size) + "\r\n" + response.body + "\r\n";
    }
    out += "0\r\n\r\n";
  } else {
    out += response.body;
  }
  return out;
}

}  // namespace wi::platform::http
