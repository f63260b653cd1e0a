#pragma once
// The fixture of an operation client's wire tests: the local HTTPS test
// service, a client of type ClientT on a transport to it, and an
// authorisation writer with a bearer token.

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>

#include "client/operation/client_base.h"
#include "client/operation/testing/wire_service.h"
#include "platform/openapi/bearer_token.h"

namespace wi::client::operation::testing {

// One request an operation method sends, as its wire test expects it.
struct WireCase {
  const char* name;
  std::function<void()> call;
  const char* method;
  std::string target;
  bool content_type;  // whether the request says its body is JSON
  std::string body;
  // Checks the body in place of comparing it with `body` (a body whose member
  // order is not fixed).
  std::function<void(const std::string&)> check_body = nullptr;
};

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

  // Makes each case's call alone and checks the one request it sent: method,
  // target, that it accepts JSON, the bearer token, its Content-Type and body.
  void ExpectWireForms(std::initializer_list<WireCase> cases) {
    for (const WireCase& c : cases) {
      wire.service.Reset();
      c.call();
      const auto request = wire.OnlyRequest();
      EXPECT_EQ(request.method, c.method) << c.name;
      EXPECT_EQ(request.target, c.target) << c.name;
      EXPECT_EQ(request.Header("Accept"), "application/json") << c.name;
      EXPECT_EQ(request.Header("Authorization"), "Bearer tok") << c.name;
      EXPECT_EQ(request.HasHeader("Content-Type"), c.content_type) << c.name;
      if (c.content_type) {
        EXPECT_EQ(request.Header("Content-Type"), "application/json") << c.name;
      }
      if (c.check_body) {
        c.check_body(request.body);
      } else {
        EXPECT_EQ(request.body, c.body) << c.name;
      }
    }
  }

  WireService wire;
  std::shared_ptr<ClientT> client;
  AuthInfo auth = platform::openapi::BearerToken("tok");
};

}  // namespace wi::client::operation::testing
