#pragma once
// A local HTTPS service for tests: listens on 127.0.0.1 on a free port with a
// self-signed certificate made at start, records every request and answers
// from the routes a test registers.

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/errors/error.h"

namespace wi::tests::support {

// One request as it reached the service.
struct RecordedRequest {
  std::string method;
  // The request target exactly as sent ("/a%2Fb%20c/..?x=1").
  std::string target;
  // The target's part before "?", still escaped.
  std::string path;
  // The header lines, names as sent, ordered by name without case (the
  // values of one name in arrival order).
  std::vector<std::pair<std::string, std::string>> headers;
  std::string body;
  std::string remote_address;
  int remote_port = 0;

  // The first value of a header (name compared without case), or "".
  std::string Header(std::string_view name) const;
  bool HasHeader(std::string_view name) const;
  // Every value of a header, in arrival order.
  std::vector<std::string> HeaderValues(std::string_view name) const;
};

// What the service answers.
struct Reply {
  int status = 200;
  // Header lines to send. A reply without Content-Type here goes without one;
  // the service adds Content-Length and "Keep-Alive: timeout=5, max=1000".
  std::vector<std::pair<std::string, std::string>> headers;
  std::string body;
  // Send the body gzip-compressed with "Content-Encoding: gzip".
  bool gzip = false;
  // Wait this long before answering (cut short when the service stops), for
  // deadline tests.
  std::chrono::milliseconds delay{0};

  // A reply with "Content-Type: application/json" and the given body.
  static Reply Json(int status, std::string body);
};

class TestService {
 public:
  struct Options {
    // Host names the certificate is made for (127.0.0.1 is always in it).
    std::vector<std::string> host_names = {"localhost"};
    // Where the certificate files go; empty: a temporary folder of its own.
    std::filesystem::path certificate_folder;
  };

  TestService();
  explicit TestService(Options options);
  // Stops the service.
  ~TestService();
  TestService(const TestService&) = delete;
  TestService& operator=(const TestService&) = delete;

  // Makes the certificate, binds 127.0.0.1 on a free port and starts serving.
  error Start();
  // Stops serving and waits for the service's threads; safe to call twice.
  void Stop();

  int Port() const;
  // "https://127.0.0.1:<port>".
  std::string BaseURL() const;
  // The PEM file of the service's certificate (to trust it in a test).
  std::filesystem::path CertificateFile() const;

  // Answers method + exact path (the escaped path as sent, without the query;
  // a path holding "?" is compared with the whole target) with reply. A later
  // route for the same method and path replaces the earlier one.
  void Route(std::string method, std::string path, Reply reply);
  // The answer to a request no route matches; by default 404 with a JSON error body.
  void SetDefaultReply(Reply reply);
  // Forgets the routes' replies and the recorded requests.
  void Reset();

  std::vector<RecordedRequest> Requests() const;
  // The number of distinct TCP connections the recorded requests came on.
  std::size_t ConnectionCount() const;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace wi::tests::support
