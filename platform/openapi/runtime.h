#pragma once
// The OpenAPI client run time's transport: builds the HTTP request of an
// operation, sends it under its deadline and hands the reply to the
// operation's reader.

#include <any>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/errors/error.h"
#include "platform/http/client.h"
#include "platform/openapi/client_operation.h"
#include "platform/openapi/consumer.h"
#include "platform/openapi/formats.h"
#include "platform/openapi/producer.h"
#include "platform/os/once.h"

namespace wi::platform::openapi {

// Whether SWAGGER_DEBUG or DEBUG is non-empty now.
bool DebugFromEnvironment();

class Runtime final : public ClientTransport {
 public:
  // host: "name[:port]"; base_path: "/" or "/prefix" (a leading slash is added
  // when missing); schemes: may be empty. A null client means a plain client on
  // the platform's default transport, made at the first submission. The debug
  // setting is read from the environment now.
  Runtime(std::string host, std::string base_path, std::vector<std::string> schemes,
          std::shared_ptr<const http::Client> client = nullptr);

  Result<std::any> Submit(const ClientOperation& operation) override;

  const std::string& Host() const { return host_; }
  const std::string& BasePath() const { return base_path_; }
  const std::vector<std::string>& Schemes() const { return schemes_; }
  bool Debug() const { return debug_; }
  const Formats& formats() const { return formats_; }

 private:
  std::shared_ptr<const http::Client> TransportClient();

  std::string host_;
  std::string base_path_;
  std::vector<std::string> schemes_;
  std::string default_media_type_ = "application/json";
  std::map<std::string, std::shared_ptr<const Consumer>> consumers_;
  std::map<std::string, std::shared_ptr<const Producer>> producers_;
  Formats formats_;
  bool debug_;
  os::Once client_once_;
  std::shared_ptr<const http::Client> client_;
};

// A transport on host, base path and schemes with its own client made later.
std::shared_ptr<Runtime> New(std::string host, std::string base_path, std::vector<std::string> schemes);
// The same on the given HTTP client.
std::shared_ptr<Runtime> NewWithClient(std::string host, std::string base_path, std::vector<std::string> schemes,
                                       std::shared_ptr<const http::Client> client);

}  // namespace wi::platform::openapi
