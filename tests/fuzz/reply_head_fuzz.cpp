// Whole replies, head and body, from any bytes, read by the curl transport
// from a local plain-HTTP peer on 127.0.0.1 that writes the bytes and closes.
// A reply whose header section never ended is an error, never a success (a
// line holding a bare CR, "\r\r\n", ends none); a success has a body no
// longer than the body limit and, when it announced a length, exactly that
// long, and none when its status is 204 or 304; every error says why.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

#include "platform/http/body_limit.h"
#include "platform/http/curl_transport.h"
#include "tests/fuzz/fuzz_check.h"

namespace {

namespace http = wi::platform::http;

// A listener on 127.0.0.1; each RoundTrip below makes one connection, served
// by one short thread.
struct Peer {
  int listener = -1;
  int port = 0;

  Peer() {
    signal(SIGPIPE, SIG_IGN);
    listener = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    WI_FUZZ_CHECK(listener >= 0 && bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
                      listen(listener, 4) == 0 &&
                      getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length) == 0,
                  "the local peer listens on 127.0.0.1");
    port = ntohs(address.sin_port);
  }

  // Reads the request head, writes the bytes and closes.
  void ServeOnce(std::string_view bytes) const {
    const int fd = accept(listener, nullptr, nullptr);
    if (fd < 0) return;
    std::string request;
    char chunk[4096];
    while (request.find("\r\n\r\n") == std::string::npos) {
      const ssize_t n = read(fd, chunk, sizeof chunk);
      if (n <= 0) break;
      request.append(chunk, static_cast<std::size_t>(n));
    }
    std::string_view rest = bytes;
    while (!rest.empty()) {
      const ssize_t n = write(fd, rest.data(), rest.size());
      if (n <= 0) break;
      rest.remove_prefix(static_cast<std::size_t>(n));
    }
    shutdown(fd, SHUT_RDWR);
    close(fd);
  }
};

// A status line "HTTP/... 1xx": an interim head, which another head follows.
bool IsInterimStatusLine(std::string_view line) {
  if (!line.starts_with("HTTP/")) return false;
  const auto blank = line.find(' ');
  if (blank == std::string_view::npos || line.size() < blank + 4) return false;
  const std::string_view code = line.substr(blank + 1, 3);
  return code[0] == '1' && code[1] >= '0' && code[1] <= '9' && code[2] >= '0' && code[2] <= '9';
}

// The status line of the reply's head, after any interim heads, when that
// head ended at an empty line: a line that is just CRLF or LF. A line that
// starts with CR otherwise ("\r\r\n", "\rX: y\r\n") is no empty line, and the
// head it is in never ended.
std::optional<std::string_view> EndedHeadStatusLine(std::string_view bytes) {
  while (true) {
    const std::string_view status_line = bytes.substr(0, bytes.find('\n'));
    while (true) {
      const auto lf = bytes.find('\n');
      if (lf == std::string_view::npos) return std::nullopt;
      const std::string_view line = bytes.substr(0, lf + 1);
      bytes.remove_prefix(lf + 1);
      if (line == "\r\n" || line == "\n") break;
      if (line.front() == '\r') return std::nullopt;
    }
    if (!IsInterimStatusLine(status_line)) return status_line;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const Peer peer;
  static http::CurlTransport transport([] {
    http::TransportOptions options;
    options.Proxy = [](const http::Request&) { return std::optional<std::string>(); };
    return options;
  }());
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  std::thread serving([&bytes] { peer.ServeOnce(bytes); });
  http::Request request;
  request.scheme = "http";
  request.host = "127.0.0.1:" + std::to_string(peer.port);
  request.target = "/v1/items";
  request.deadline = http::Clock::now() + std::chrono::seconds(5);
  auto response = transport.RoundTrip(request);
  serving.join();
  if (!response) {
    WI_FUZZ_CHECK(!response.error()->Error().empty(), "a failed reply says why");
    return 0;
  }
  const auto status_line = EndedHeadStatusLine(bytes);
  WI_FUZZ_CHECK(status_line.has_value(), "a reply whose header section never ended is no success");
  WI_FUZZ_CHECK(response->body.size() <= http::kMaxBodyBytes, "a body stays within the limit");
  if (response->content_length >= 0) {
    WI_FUZZ_CHECK(response->body.size() == static_cast<std::size_t>(response->content_length),
                  "a body announced with a length is exactly that long");
  }
  if (response->status_code == 204 || response->status_code == 304) {
    WI_FUZZ_CHECK(response->body.empty(), "a 204 or 304 reply has no body");
  }
  return 0;
}
