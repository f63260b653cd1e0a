/*
 * Runs a small CONNECT proxy on loopback with one accepting thread and one thread per client. Each
 * client thread reads a request head, records it, connects to the fixed target port and then
 * relays bytes until a side closes. All threads work on the shared State and poll in short waits,
 * so that setting the stop flag ends them. Stop joins them before the State can be destroyed.
 */
#include "tests/support/connect_proxy.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>

namespace wi::tests::support {

namespace errors = wi::platform::errors;
namespace {

// Upper bound of each poll, and so roughly how long an idle loop takes to notice stopping.
constexpr int kPollMillis = 50;
constexpr std::size_t kMaxHead = 64 * 1024;
constexpr auto kHeadTimeout = std::chrono::seconds(10);

// Repeats after partial sends and gives up silently on an error; the relay notices a closed peer
// through its own recv. MSG_NOSIGNAL keeps a closed peer from raising SIGPIPE in the test process.
void SendAll(int fd, std::string_view data) {
  while (!data.empty()) {
    const ssize_t n = send(fd, data.data(), data.size(), MSG_NOSIGNAL);
    if (n <= 0) return;
    data.remove_prefix(static_cast<std::size_t>(n));
  }
}

// Relayed bytes go out at once: with Nagle's algorithm a record that follows
// another would wait for the peer's delayed acknowledgement (about 40 ms).
void SendWithoutDelay(int fd) {
  const int on = 1;
  setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
}

int ConnectLoopback(int port) {
  const int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return -1;
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(static_cast<uint16_t>(port));
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  if (connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
    close(fd);
    return -1;
  }
  SendWithoutDelay(fd);
  return fd;
}

}  // namespace

// The mutex guards tunnels, targets and heads, which client threads and the test's thread both
// reach. The threads hold a plain pointer to this object, so it must outlive them.
struct ConnectProxy::State {
  int target_port = 0;
  int listener = -1;
  int port = 0;
  std::atomic<bool> stopping{false};
  std::thread acceptor;
  mutable std::mutex mutex;
  std::vector<std::thread> tunnels;
  std::vector<std::string> targets;
  std::vector<std::string> heads;

  void AcceptLoop() {
    while (!stopping) {
      pollfd wait{listener, POLLIN, 0};
      if (poll(&wait, 1, kPollMillis) <= 0) continue;
      const int client = accept4(listener, nullptr, nullptr, SOCK_CLOEXEC);
      if (client < 0) continue;
      SendWithoutDelay(client);
      std::lock_guard lock(mutex);
      // A finished thread stays in the list until Stop joins it.
      tunnels.emplace_back([this, client] { Serve(client); });
    }
  }

  // Reads the request head; empty when the client went or took too long.
  std::string ReadHead(int client, std::string& rest) {
    std::string data;
    const auto give_up = std::chrono::steady_clock::now() + kHeadTimeout;
    while (!stopping && std::chrono::steady_clock::now() < give_up && data.size() < kMaxHead) {
      pollfd wait{client, POLLIN, 0};
      if (poll(&wait, 1, kPollMillis) <= 0) continue;
      char buffer[4096];
      const ssize_t n = recv(client, buffer, sizeof buffer, 0);
      if (n <= 0) return {};
      data.append(buffer, static_cast<std::size_t>(n));
      // Searches everything received so far, so an end mark split over two reads is still found.
      // Bytes behind it already belong to the tunnel: "CONNECT a:1 HTTP/1.1\r\n\r\nabc" leaves
      // "abc" in rest.
      if (const auto end = data.find("\r\n\r\n"); end != std::string::npos) {
        rest = data.substr(end + 4);
        return data.substr(0, end + 4);
      }
    }
    return {};
  }

  void Serve(int client) {
    std::string rest;
    const std::string head = ReadHead(client, rest);
    const auto line_end = head.find("\r\n");
    const std::string line = head.substr(0, line_end == std::string::npos ? 0 : line_end);
    if (!line.starts_with("CONNECT ")) {
      // An empty head means the client left, ran out of time or the proxy is stopping; it gets no
      // reply.
      if (!head.empty()) {
        SendAll(client, "HTTP/1.1 405 Method Not Allowed\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
      }
      close(client);
      return;
    }
    // The target starts at index 8, after "CONNECT ". In "CONNECT api.test:443 HTTP/1.1" the next
    // space is at 20, so 12 characters are taken: "api.test:443".
    const auto target_end = line.find(' ', 8);
    {
      // Recorded before any reply is sent, so a client that has seen the 200 or 502 finds its
      // request in the lists.
      std::lock_guard lock(mutex);
      targets.push_back(line.substr(8, target_end == std::string::npos ? std::string::npos : target_end - 8));
      heads.push_back(head);
    }
    const int upstream = ConnectLoopback(target_port);
    if (upstream < 0) {
      SendAll(client, "HTTP/1.1 502 Bad Gateway\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
      close(client);
      return;
    }
    SendAll(client, "HTTP/1.1 200 Connection established\r\n\r\n");
    if (!rest.empty()) SendAll(upstream, rest);
    Pump(client, upstream);
    close(upstream);
    close(client);
  }

  // Copies bytes both ways until either side closes or the proxy stops.
  void Pump(int client, int upstream) {
    char buffer[16384];
    while (!stopping) {
      pollfd wait[2] = {{client, POLLIN, 0}, {upstream, POLLIN, 0}};
      const int ready = poll(wait, 2, kPollMillis);
      if (ready < 0) return;
      if (ready == 0) continue;
      for (int i = 0; i < 2; ++i) {
        // Hang-ups and errors go to recv as well: it hands over data still waiting before it
        // reports the end.
        if ((wait[i].revents & (POLLIN | POLLHUP | POLLERR)) == 0) continue;
        const ssize_t n = recv(wait[i].fd, buffer, sizeof buffer, 0);
        if (n <= 0) return;
        SendAll(i == 0 ? upstream : client, std::string_view(buffer, static_cast<std::size_t>(n)));
      }
    }
  }
};

ConnectProxy::ConnectProxy(int target_port) : state_(std::make_unique<State>()) { state_->target_port = target_port; }

ConnectProxy::~ConnectProxy() { Stop(); }

error ConnectProxy::Start() {
  if (state_->listener >= 0) return errors::New("proxy: already started");
  const int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return errors::New("proxy: cannot make a socket");
  const int on = 1;
  setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  // Port 0 lets the kernel pick a free port; getsockname below writes the chosen one back into
  // address.
  address.sin_port = 0;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof address;
  if (bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || listen(fd, 64) != 0 ||
      getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
    close(fd);
    return errors::New("proxy: cannot listen on 127.0.0.1");
  }
  state_->listener = fd;
  state_->port = ntohs(address.sin_port);
  state_->acceptor = std::thread([state = state_.get()] { state->AcceptLoop(); });
  return nullptr;
}

void ConnectProxy::Stop() {
  if (state_->listener < 0) return;
  state_->stopping = true;
  // The acceptor goes first, so that no tunnel is added after the list is taken. The tunnels are
  // joined without the mutex, since a client thread may still need it to record its request.
  if (state_->acceptor.joinable()) state_->acceptor.join();
  std::vector<std::thread> tunnels;
  {
    std::lock_guard lock(state_->mutex);
    tunnels.swap(state_->tunnels);
  }
  for (auto& tunnel : tunnels) tunnel.join();
  close(state_->listener);
  // Makes a second call, such as the destructor's after an explicit Stop, return at once.
  state_->listener = -1;
}

int ConnectProxy::Port() const { return state_->port; }

std::string ConnectProxy::URL() const { return "http://127.0.0.1:" + std::to_string(state_->port); }

std::vector<std::string> ConnectProxy::ConnectTargets() const {
  std::lock_guard lock(state_->mutex);
  return state_->targets;
}

std::vector<std::string> ConnectProxy::ConnectHeads() const {
  std::lock_guard lock(state_->mutex);
  return state_->heads;
}

}  // namespace wi::tests::support
