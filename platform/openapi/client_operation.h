#pragma once
// The description of one operation call, and the transport that submits it.

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "platform/errors/error.h"
#include "platform/http/client.h"
#include "platform/openapi/client_request.h"
#include "platform/openapi/client_response.h"
#include "platform/openapi/context.h"

namespace wi::platform::openapi {

struct ClientOperation {
  std::string ID;
  std::string Method;
  std::string PathPattern;
  std::vector<std::string> ProducesMediaTypes;  // become the Accept header
  std::vector<std::string> ConsumesMediaTypes;  // the first non-empty one is the body's type
  std::vector<std::string> Schemes;
  std::shared_ptr<const ClientRequestWriter> Params;
  std::shared_ptr<const ClientResponseReader> Reader;
  std::shared_ptr<const ClientAuthInfoWriter> AuthInfo;  // may be null: no authorisation
  std::shared_ptr<openapi::Context> Context;             // may be null: the time-out applies
  std::shared_ptr<const http::Client> Client;            // may be null: the transport's client
};

// The REST transport: submits an operation and returns the reader's result.
class ClientTransport {
 public:
  virtual ~ClientTransport() = default;
  virtual Result<std::any> Submit(const ClientOperation& operation) = 0;
};

}  // namespace wi::platform::openapi
