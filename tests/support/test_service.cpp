#include "tests/support/test_service.h"

#ifndef CPPHTTPLIB_OPENSSL_SUPPORT
#define CPPHTTPLIB_OPENSSL_SUPPORT
#endif
#include <arpa/inet.h>
#include <dirent.h>
#include <httplib.h>
#include <netinet/in.h>
#include <signal.h>
#include <strings.h>
#include <sys/socket.h>
#include <unistd.h>

#include <condition_variable>
#include <cstdlib>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <thread>

#include "tests/support/config_folder.h"
#include "tests/support/deadline_bounds.h"
#include "tests/support/gzip_compress.h"
#include "tests/support/self_signed_certificate.h"

namespace wi::tests::support {

namespace errors = wi::platform::errors;
namespace {

// Marks a reply that is to go without Content-Type: httplib adds "text/plain"
// to every reply with a body, so the post-routing step takes both out again.
constexpr const char* kOmitContentType = "X-Test-Service-Omit-Content-Type";

bool SameName(std::string_view a, std::string_view b) {
  return a.size() == b.size() && strncasecmp(a.data(), b.data(), a.size()) == 0;
}

// Shuts down the connections this process accepted on 127.0.0.1:port. httplib
// keeps an idle kept-alive connection open for seconds after stop(); clients
// of this process keep theirs in a shared pool, so without this every stop
// would wait for them. Only sockets whose own end is the service's port match:
// a client's socket has the port at its peer's end.
void ShutDownAcceptedConnections(int port) {
  DIR* folder = opendir("/proc/self/fd");
  if (folder == nullptr) return;
  while (const dirent* entry = readdir(folder)) {
    char* end = nullptr;
    const long fd = std::strtol(entry->d_name, &end, 10);
    if (end == entry->d_name || *end != '\0' || fd == dirfd(folder)) continue;
    sockaddr_in own{};
    socklen_t own_size = sizeof own;
    sockaddr_in peer{};
    socklen_t peer_size = sizeof peer;
    if (getsockname(static_cast<int>(fd), reinterpret_cast<sockaddr*>(&own), &own_size) != 0) continue;
    if (own.sin_family != AF_INET || ntohs(own.sin_port) != port || ntohl(own.sin_addr.s_addr) != INADDR_LOOPBACK) {
      continue;
    }
    if (getpeername(static_cast<int>(fd), reinterpret_cast<sockaddr*>(&peer), &peer_size) != 0) continue;
    shutdown(static_cast<int>(fd), SHUT_RDWR);
  }
  closedir(folder);
}

}  // namespace

std::string RecordedRequest::Header(std::string_view name) const {
  for (const auto& [key, value] : headers) {
    if (SameName(key, name)) return value;
  }
  return {};
}

bool RecordedRequest::HasHeader(std::string_view name) const {
  for (const auto& [key, value] : headers) {
    if (SameName(key, name)) return true;
  }
  return false;
}

std::vector<std::string> RecordedRequest::HeaderValues(std::string_view name) const {
  std::vector<std::string> values;
  for (const auto& [key, value] : headers) {
    if (SameName(key, name)) values.push_back(value);
  }
  return values;
}

Reply Reply::Json(int status, std::string body) {
  Reply reply;
  reply.status = status;
  reply.headers = {{"Content-Type", "application/json"}};
  reply.body = std::move(body);
  return reply;
}

struct TestService::State {
  Options options;
  std::optional<ConfigFolder> own_folder;
  CertificateFiles certificate;
  std::unique_ptr<httplib::SSLServer> server;
  std::thread thread;
  int port = 0;

  mutable std::mutex mutex;
  std::condition_variable stopping_changed;
  bool stopping = false;
  std::map<std::pair<std::string, std::string>, Reply> routes;
  Reply default_reply = Reply::Json(404, R"({"description":"no route for this request","error":"not found"})");
  std::vector<RecordedRequest> requests;

  void Handle(const httplib::Request& req, httplib::Response& res) {
    RecordedRequest record;
    record.method = req.method;
    record.target = req.target;
    record.path = req.target.substr(0, req.target.find('?'));
    for (const auto& [name, value] : req.headers) {
      // httplib adds the peer's address as a pseudo header of its own.
      if (name == "REMOTE_ADDR" || name == "REMOTE_PORT" || name == "LOCAL_ADDR" || name == "LOCAL_PORT") continue;
      record.headers.emplace_back(name, value);
    }
    record.body = req.body;
    record.remote_address = req.remote_addr;
    record.remote_port = req.remote_port;
    // The service compresses only when a route asks for it: without this,
    // httplib would gzip every JSON reply to a client that accepts gzip.
    const_cast<httplib::Request&>(req).headers.erase("Accept-Encoding");

    Reply reply;
    {
      std::unique_lock lock(mutex);
      requests.push_back(record);
      auto it = routes.find({record.method, record.path});
      if (it == routes.end()) it = routes.find({record.method, record.target});
      if (it == routes.end() && record.method == "HEAD") it = routes.find({"GET", record.path});
      reply = it != routes.end() ? it->second : default_reply;
      if (reply.delay.count() > 0) {
        stopping_changed.wait_for(lock, reply.delay, [this] { return stopping; });
      }
    }
    res.status = reply.status;
    bool has_content_type = false;
    for (const auto& [name, value] : reply.headers) {
      res.set_header(name.c_str(), value);
      has_content_type = has_content_type || SameName(name, "Content-Type");
    }
    if (!has_content_type) res.set_header(kOmitContentType, "1");
    if (reply.gzip) {
      res.body = GzipCompress(reply.body);
      res.set_header("Content-Encoding", "gzip");
    } else {
      res.body = reply.body;
    }
  }
};

TestService::TestService() : TestService(Options{}) {}

TestService::TestService(Options options) : state_(std::make_unique<State>()) { state_->options = std::move(options); }

TestService::~TestService() { Stop(); }

error TestService::Start() {
  if (state_->server) return errors::New("test service: already started");
  // A client that gives up mid-reply must not end the test process.
  signal(SIGPIPE, SIG_IGN);
  std::filesystem::path folder = state_->options.certificate_folder;
  if (folder.empty()) {
    state_->own_folder.emplace();
    folder = state_->own_folder->Path();
  }
  auto files = WriteSelfSignedCertificate(folder, state_->options.host_names);
  if (!files) return files.error();
  state_->certificate = *files;
  state_->server = std::make_unique<httplib::SSLServer>(files->certificate.c_str(), files->private_key.c_str());
  if (!state_->server->is_valid()) return errors::New("test service: the TLS set-up failed");
  auto& server = *state_->server;
  server.set_keep_alive_max_count(1000);
  // A reply goes out in several writes (head, body); with Nagle's algorithm
  // each later write would wait for the client's delayed acknowledgement.
  server.set_tcp_nodelay(true);
  const auto handler = [state = state_.get()](const httplib::Request& req, httplib::Response& res) {
    state->Handle(req, res);
  };
  const std::string any = "[\\s\\S]*";
  server.Get(any, handler);
  server.Post(any, handler);
  server.Put(any, handler);
  server.Patch(any, handler);
  server.Delete(any, handler);
  server.Options(any, handler);
  server.set_post_routing_handler([](const httplib::Request&, httplib::Response& res) {
    if (res.has_header(kOmitContentType)) {
      res.headers.erase(kOmitContentType);
      res.headers.erase("Content-Type");
    }
  });
  state_->port = server.bind_to_any_port("127.0.0.1");
  if (state_->port <= 0) return errors::New("test service: cannot bind 127.0.0.1");
  state_->thread = std::thread([&server] { server.listen_after_bind(); });
  // However busy the machine, the thread starts within this bound.
  const auto give_up = std::chrono::steady_clock::now() + kFarAboveAnyDeadline;
  while (!server.is_running() && std::chrono::steady_clock::now() < give_up) {
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  if (!server.is_running()) return errors::New("test service: did not start");
  return nullptr;
}

void TestService::Stop() {
  if (!state_->server) return;
  {
    std::lock_guard lock(state_->mutex);
    state_->stopping = true;
  }
  state_->stopping_changed.notify_all();
  state_->server->stop();
  ShutDownAcceptedConnections(state_->port);
  if (state_->thread.joinable()) state_->thread.join();
  state_->server.reset();
}

int TestService::Port() const { return state_->port; }

std::string TestService::BaseURL() const { return "https://127.0.0.1:" + std::to_string(state_->port); }

std::filesystem::path TestService::CertificateFile() const { return state_->certificate.certificate; }

void TestService::Route(std::string method, std::string path, Reply reply) {
  std::lock_guard lock(state_->mutex);
  state_->routes[{std::move(method), std::move(path)}] = std::move(reply);
}

void TestService::SetDefaultReply(Reply reply) {
  std::lock_guard lock(state_->mutex);
  state_->default_reply = std::move(reply);
}

void TestService::Reset() {
  std::lock_guard lock(state_->mutex);
  state_->routes.clear();
  state_->requests.clear();
}

std::vector<RecordedRequest> TestService::Requests() const {
  std::lock_guard lock(state_->mutex);
  return state_->requests;
}

std::size_t TestService::ConnectionCount() const {
  std::lock_guard lock(state_->mutex);
  std::set<std::pair<std::string, int>> connections;
  for (const auto& request : state_->requests) connections.emplace(request.remote_address, request.remote_port);
  return connections.size();
}

}  // namespace wi::tests::support
