#pragma once
// A local HTTP proxy for tests: listens on 127.0.0.1 on a free port, answers
// every CONNECT by opening a tunnel to one fixed local port (the test service),
// whatever host the client asked for, and records the host:port asked for.
// Other requests get 405.

#include <memory>
#include <string>
#include <vector>

#include "platform/errors/error.h"

namespace wi::tests::support {

class ConnectProxy {
 public:
  // Tunnels go to 127.0.0.1:target_port.
  explicit ConnectProxy(int target_port);
  // Stops the proxy.
  ~ConnectProxy();
  ConnectProxy(const ConnectProxy&) = delete;
  ConnectProxy& operator=(const ConnectProxy&) = delete;

  error Start();
  // Closes the listener and every tunnel and waits for the threads; safe to call twice.
  void Stop();

  int Port() const;
  // "http://127.0.0.1:<port>", the value for HTTPS_PROXY.
  std::string URL() const;
  // The authority of every CONNECT request, in arrival order ("api.test:443").
  std::vector<std::string> ConnectTargets() const;
  // The request heads (request line and header lines) of every CONNECT, as received.
  std::vector<std::string> ConnectHeads() const;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace wi::tests::support
