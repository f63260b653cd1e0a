#pragma once
// The broker's headers of a request that reached the test service, names as
// sent, for the wire tests of the broker's operations.

#include <strings.h>

#include <string>
#include <utility>
#include <vector>

#include "tests/support/test_service.h"

namespace wi::client::operation::testing {

using Headers = std::vector<std::pair<std::string, std::string>>;

inline Headers BrokerHeaders(const tests::support::RecordedRequest& request) {
  Headers out;
  for (const auto& [name, value] : request.headers) {
    if (name.size() >= 8 && strncasecmp(name.c_str(), "X-Broker", 8) == 0) out.emplace_back(name, value);
  }
  return out;
}

}  // namespace wi::client::operation::testing
