/*
 * Answers TLS requests on a loopback port with bytes a test's handler chooses. Start makes the
 * certificate, the TLS context and the listener, then hands the State to one thread, which accepts
 * a connection, serves it to its end and only then takes the next. Serving cuts requests out of a
 * growing buffer, records them and writes the handler's reply. The caller's thread shares the stop
 * flag and the mutex-guarded request list with it; Stop raises the flag and joins the thread
 * before the listener is closed.
 */
#include "tests/support/raw_tls_service.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <openssl/err.h>
#include <openssl/ssl.h>
#include <poll.h>
#include <signal.h>
#include <strings.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <charconv>
#include <mutex>
#include <optional>
#include <thread>

#include "tests/support/config_folder.h"
#include "tests/support/self_signed_certificate.h"

namespace wi::tests::support {

namespace errors = wi::platform::errors;
// Outside the unnamed namespace: RawTlsService::State holds one.
struct SslCtxFree {
  void operator()(SSL_CTX* ctx) const { SSL_CTX_free(ctx); }
};

namespace {

// The Content-Length of a request head, or 0.
std::size_t RequestBodyLength(std::string_view head) {
  std::size_t start = 0;
  while (start < head.size()) {
    std::size_t end = head.find("\r\n", start);
    if (end == std::string_view::npos) end = head.size();
    const std::string_view line = head.substr(start, end - start);
    start = end + 2;
    constexpr std::string_view kName = "content-length:";
    // The length test comes first because a string_view has no terminator for strncasecmp to stop
    // at. "Content-Length: 12" leaves " 12", then "12", and gives 12; a value that does not start
    // with a digit leaves the length at 0.
    if (line.size() > kName.size() && strncasecmp(line.data(), kName.data(), kName.size()) == 0) {
      std::string_view value = line.substr(kName.size());
      while (!value.empty() && value.front() == ' ') value.remove_prefix(1);
      std::size_t length = 0;
      std::from_chars(value.data(), value.data() + value.size(), length);
      return length;
    }
  }
  return 0;
}

}  // namespace

std::string RawHttpReply(const std::string& status_line, const std::vector<std::string>& header_lines,
                         const std::string& body) {
  std::string out = "HTTP/1.1 " + status_line + "\r\n";
  bool has_length = false;
  for (const auto& line : header_lines) {
    out += line + "\r\n";
    // 15 is the length of "content-length:". A length the caller gives is kept even when it
    // disagrees with the body, which is how a test announces more than it sends.
    has_length = has_length || strncasecmp(line.c_str(), "content-length:", 15) == 0;
  }
  if (!has_length) out += "Content-Length: " + std::to_string(body.size()) + "\r\n";
  return out + "\r\n" + body;
}

// Start fills the fields the service thread reads before it creates that thread, so they need no
// lock; afterwards only stopping (atomic) and requests (under mutex) are shared while both sides
// run.
struct RawTlsService::State {
  Handler handler;
  Options options;
  std::optional<ConfigFolder> folder;
  CertificateFiles certificate;
  std::unique_ptr<SSL_CTX, SslCtxFree> ctx;
  int listener = -1;
  int port = 0;
  std::atomic<bool> stopping{false};
  std::thread thread;
  mutable std::mutex mutex;
  std::vector<RawRequest> requests;

  // Waits until the socket can be read or the service stops.
  bool WaitReadable(int fd) const {
    while (!stopping) {
      // Waiting in slices of 50 ms lets the loop see the stop flag soon without anything having to
      // wake the poll.
      pollfd p{fd, POLLIN, 0};
      const int ready = poll(&p, 1, 50);
      if (ready > 0) return true;
      if (ready < 0 && errno != EINTR) return false;
    }
    return false;
  }

  // Reads more bytes into `buffer`; false at the end of the connection.
  bool ReadMore(SSL* ssl, int fd, std::string& buffer) const {
    char chunk[16384];
    while (true) {
      // Bytes OpenSSL has already decrypted no longer show on the socket, so polling while some
      // are pending could wait for data that is already here.
      if (SSL_pending(ssl) == 0 && !WaitReadable(fd)) return false;
      const int n = SSL_read(ssl, chunk, sizeof chunk);
      if (n > 0) {
        buffer.append(chunk, static_cast<std::size_t>(n));
        return true;
      }
      const int reason = SSL_get_error(ssl, n);
      if (reason != SSL_ERROR_WANT_READ && reason != SSL_ERROR_WANT_WRITE) return false;
    }
  }

  bool WriteAll(SSL* ssl, std::string_view bytes) const {
    while (!bytes.empty() && !stopping) {
      // The cap of 1 MiB keeps the size within SSL_write's int and lets a stop take effect between
      // the pieces of a long reply.
      const int n = SSL_write(ssl, bytes.data(), static_cast<int>(std::min<std::size_t>(bytes.size(), 1 << 20)));
      if (n <= 0) return false;
      bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return bytes.empty();
  }

  // Serves one connection until an error, a stop or a reply that closes it. The descriptor stays
  // the caller's: SSL_set_fd does not pass on ownership, so SSL_free leaves it open for Run to
  // close.
  void Serve(int fd) {
    SSL* ssl = SSL_new(ctx.get());
    if (ssl == nullptr) return;
    SSL_set_fd(ssl, fd);
    if (SSL_accept(ssl) == 1) {
      std::string buffer;
      while (!stopping) {
        std::size_t head_end;
        while ((head_end = buffer.find("\r\n\r\n")) == std::string::npos) {
          if (!ReadMore(ssl, fd, buffer)) break;
        }
        if (head_end == std::string::npos) break;
        RawRequest request;
        // The +2 keeps the last line's CRLF, the +4 below also drops the empty line. For "GET /
        // HTTP/1.1\r\n\r\n" head_end is 14, the head takes 16 bytes and 18 leave the buffer; what
        // follows is the body or the next request.
        request.head = buffer.substr(0, head_end + 2);
        const std::size_t body_length = RequestBodyLength(request.head);
        buffer.erase(0, head_end + 4);
        while (buffer.size() < body_length && ReadMore(ssl, fd, buffer)) {
        }
        if (buffer.size() < body_length) break;
        request.body = buffer.substr(0, body_length);
        buffer.erase(0, body_length);
        const std::size_t method_end = request.head.find(' ');
        const std::size_t target_end = request.head.find(' ', method_end + 1);
        request.method = request.head.substr(0, method_end);
        if (method_end != std::string::npos && target_end != std::string::npos) {
          request.target = request.head.substr(method_end + 1, target_end - method_end - 1);
        }
        {
          // Recorded before the handler runs, so a client that has its reply finds the request in
          // Requests(). The lock is released first, so a handler may call Requests() itself.
          std::lock_guard lock(mutex);
          requests.push_back(request);
        }
        const RawReply reply = handler(request);
        if (!WriteAll(ssl, reply.bytes) || reply.close) break;
      }
    }
    // No close_notify: the connection just ends, as a cut-off peer's would.
    SSL_free(ssl);
  }

  void Run() {
    while (!stopping) {
      if (!WaitReadable(listener)) break;
      const int fd = accept(listener, nullptr, nullptr);
      if (fd < 0) continue;
      const int one = 1;
      setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
      Serve(fd);
      close(fd);
    }
  }
};

RawTlsService::RawTlsService(Handler handler) : RawTlsService(std::move(handler), Options{}) {}

RawTlsService::RawTlsService(Handler handler, Options options) : state_(std::make_unique<State>()) {
  state_->handler = std::move(handler);
  state_->options = std::move(options);
}

RawTlsService::~RawTlsService() { Stop(); }

error RawTlsService::Start() {
  if (state_->listener >= 0) return errors::New("raw TLS service: already started");
  // A client that stops reading mid-reply must not end the test process.
  signal(SIGPIPE, SIG_IGN);
  state_->folder.emplace();
  auto files =
      WriteSelfSignedCertificate(state_->folder->Path(), state_->options.host_names, state_->options.alt_names);
  if (!files) return files.error();
  state_->certificate = *files;
  state_->ctx.reset(SSL_CTX_new(TLS_server_method()));
  if (!state_->ctx ||
      SSL_CTX_use_certificate_file(state_->ctx.get(), files->certificate.c_str(), SSL_FILETYPE_PEM) != 1 ||
      SSL_CTX_use_PrivateKey_file(state_->ctx.get(), files->private_key.c_str(), SSL_FILETYPE_PEM) != 1) {
    return errors::New("raw TLS service: the TLS set-up failed");
  }
  const int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return errors::New("raw TLS service: cannot make a socket");
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  // Port 0 lets the system pick a free port; getsockname then writes the chosen one back into
  // address.
  address.sin_port = 0;
  socklen_t length = sizeof address;
  if (bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || listen(fd, 16) != 0 ||
      getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
    close(fd);
    return errors::New("raw TLS service: cannot listen on 127.0.0.1");
  }
  // Set only once the set-up has succeeded, and before the thread that polls it starts. After an
  // earlier failure it is still -1, so Stop has nothing to do.
  state_->listener = fd;
  state_->port = ntohs(address.sin_port);
  state_->thread = std::thread([state = state_.get()] { state->Run(); });
  return nullptr;
}

void RawTlsService::Stop() {
  if (state_->listener < 0) return;
  // The order matters: the thread must have ended before the listener is closed, or it could poll
  // a descriptor number already reused, and before the State its raw pointer refers to is freed.
  state_->stopping = true;
  if (state_->thread.joinable()) state_->thread.join();
  close(state_->listener);
  state_->listener = -1;
}

int RawTlsService::Port() const { return state_->port; }

std::string RawTlsService::BaseURL() const { return "https://127.0.0.1:" + std::to_string(state_->port); }

std::filesystem::path RawTlsService::CertificateFile() const { return state_->certificate.certificate; }

std::vector<RawRequest> RawTlsService::Requests() const {
  // The copy is made under the lock, as the service thread may be adding a request.
  std::lock_guard lock(state_->mutex);
  return state_->requests;
}

}  // namespace wi::tests::support
