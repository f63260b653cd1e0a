/*
 * Gathers the parts of one request through the ClientRequest interface and leaves them as public
 * fields, which the transport reads once the writers are done.
 */
#pragma once
// The request under construction during one submission.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/http/header.h"
#include "platform/openapi/client_request.h"

namespace wi::platform::openapi {

class RequestBuilder final : public ClientRequest {
 public:
  error SetHeaderParam(std::string_view name, std::vector<std::string> values) override;
  error SetQueryParam(std::string_view name, std::vector<std::string> values) override;
  error SetPathParam(std::string_view name, std::string value) override;
  error SetBodyParam(std::shared_ptr<const BodyValue> body) override;
  error SetTimeout(Duration timeout) override;

  http::Header header;
  // The map's order gives the encoded query its sorted names.
  std::map<std::string, std::vector<std::string>> query;
  std::map<std::string, std::string> path_params;
  // Null means that the request has no body.
  std::shared_ptr<const BodyValue> body;
  // Counts just for an operation without a context; a context brings its own deadline.
  Duration timeout = kDefaultTimeout;
};

}  // namespace wi::platform::openapi
