#pragma once
// The harness with its proxy's tunnels going to a raw TLS service instead of
// the test service: the tenant read answers as usual, every other request
// gets the bytes a test gives, as they stand.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "tests/e2e/plugin_harness.h"
#include "tests/support/raw_tls_service.h"

namespace wi::tests::e2e {

class RawServiceBehindProxy {
 public:
  explicit RawServiceBehindProxy(PluginHarness& harness) : harness_(harness) {}

  // Stops the service and proxy that answered before, starts new ones that
  // answer bytes, and points the harness's HTTPS_PROXY at them.
  error Serve(std::string bytes);

 private:
  PluginHarness& harness_;
  std::unique_ptr<support::RawTlsService> raw_;
  std::unique_ptr<support::ConnectProxy> proxy_;
};

// A test whose tenant read answers as usual and every other request gets
// the bytes given to Serve.
class RawServiceTest : public testing::Test {
 public:
  void Serve(std::string bytes) { ASSERT_EQ(raw_.Serve(std::move(bytes)), nullptr); }

  PluginHarness harness_;
  RawServiceBehindProxy raw_{harness_};
};

// A whole "200 OK" reply carrying the JSON body, gzip-compressed when gzip is set.
std::string JsonReplyBytes(const std::string& body, bool gzip);

}  // namespace wi::tests::e2e
