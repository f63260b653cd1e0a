#pragma once
// The request under construction, as parameters records and authorisation
// writers fill it.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/errors/error.h"
#include "platform/openapi/default_timeout.h"
#include "platform/openapi/formats.h"
#include "platform/openapi/producer.h"

namespace wi::platform::openapi {

class ClientRequest {
 public:
  virtual ~ClientRequest() = default;
  virtual error SetHeaderParam(std::string_view name, std::vector<std::string> values) = 0;
  virtual error SetQueryParam(std::string_view name, std::vector<std::string> values) = 0;
  virtual error SetPathParam(std::string_view name, std::string value) = 0;
  virtual error SetBodyParam(std::shared_ptr<const BodyValue> body) = 0;
  virtual error SetTimeout(Duration timeout) = 0;
};

// What writes an operation's parameters into the request (a parameters record).
class ClientRequestWriter {
 public:
  virtual ~ClientRequestWriter() = default;
  virtual error WriteToRequest(ClientRequest& request, const Formats& formats) const = 0;
};

// What adds the authorisation to the request.
class ClientAuthInfoWriter {
 public:
  virtual ~ClientAuthInfoWriter() = default;
  virtual error AuthenticateRequest(ClientRequest& request, const Formats& formats) const = 0;
};

}  // namespace wi::platform::openapi
