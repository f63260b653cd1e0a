#pragma once
// The fixture of an operation client's wire tests: the local HTTPS test
// service, a client of type ClientT on a transport to it, and an
// authorisation writer with a bearer token.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>

#include "client/operation/client_base.h"
#include "client/operation/testing/wire_service.h"
#include "platform/openapi/bearer_token.h"

namespace wi::client::operation::testing {

template <class ClientT>
class ClientTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(wire.Start(), nullptr);
    client = std::make_shared<ClientT>(wire.Transport(), nullptr);
  }

  // The service answers method and path with status and a JSON body.
  void Answer(const std::string& method, const std::string& path, int status, std::string body) {
    wire.service.Route(method, path, tests::support::Reply::Json(status, std::move(body)));
  }
  static std::string ErrorText(const error& err) { return err ? err->Error() : "<no error>"; }

  WireService wire;
  std::shared_ptr<ClientT> client;
  AuthInfo auth = platform::openapi::BearerToken("tok");
};

}  // namespace wi::client::operation::testing
