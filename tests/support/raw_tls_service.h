#pragma once
// A local TLS service for tests that writes exact bytes: for each request it
// reads (request line, header lines and a Content-Length body) it sends what
// the test's handler returns, byte for byte, and may then close the
// connection. It serves broken and hostile replies an HTTP library would not
// produce: a head cut off, a body shorter than announced, a gzip bomb. It
// listens on 127.0.0.1 only, serving one connection at a time.

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/errors/error.h"

namespace wi::tests::support {

struct RawRequest {
  std::string method;
  std::string target;
  // The request line and header lines as received, up to the empty line.
  std::string head;
  std::string body;
};

struct RawReply {
  // Written as they stand.
  std::string bytes;
  // Close the connection after the bytes (otherwise the next request is read).
  bool close = true;
};

class RawTlsService {
 public:
  using Handler = std::function<RawReply(const RawRequest&)>;

  struct Options {
    // DNS names of the certificate (127.0.0.1 is always in it).
    std::vector<std::string> host_names = {"localhost"};
    // Without subject alternative names the certificate names its first host
    // in the common name only.
    bool alt_names = true;
  };

  explicit RawTlsService(Handler handler);
  RawTlsService(Handler handler, Options options);
  ~RawTlsService();
  RawTlsService(const RawTlsService&) = delete;
  RawTlsService& operator=(const RawTlsService&) = delete;

  error Start();
  // Closes the listener and the connection being served and waits; safe twice.
  void Stop();

  int Port() const;
  // "https://127.0.0.1:<port>".
  std::string BaseURL() const;
  std::filesystem::path CertificateFile() const;
  std::vector<RawRequest> Requests() const;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

// "HTTP/1.1 <status line>\r\n" + the header lines + "Content-Length" (unless
// given) + the empty line + the body: a well-formed reply to build on.
std::string RawHttpReply(const std::string& status_line, const std::vector<std::string>& header_lines,
                         const std::string& body);

}  // namespace wi::tests::support
