/*
 * Supplies a bearer token to requests through a writer that callers hold only by its interface.
 */
#include "platform/openapi/bearer_token.h"

namespace wi::platform::openapi {
namespace {

class BearerTokenWriter final : public ClientAuthInfoWriter {
 public:
  explicit BearerTokenWriter(std::string token) : token_(std::move(token)) {}
  error AuthenticateRequest(ClientRequest& request, const Formats&) const override {
    // The value is built on each call, so one writer can serve many requests.
    return request.SetHeaderParam("Authorization", {"Bearer " + token_});
  }

 private:
  std::string token_;
};

}  // namespace

std::shared_ptr<const ClientAuthInfoWriter> BearerToken(std::string token) {
  return std::make_shared<BearerTokenWriter>(std::move(token));
}

}  // namespace wi::platform::openapi
