#pragma once
// For the status-table tests of the operation clients: every documented
// status of an operation, answered by the local test service, must come back
// as its own reply record with its own text; any other status is the
// undocumented-status error.
//
//   RunStatusTable(wire, {.method = "GET", .path = "/v1/items/i1", .pattern = "/v1/items/{item_id}",
//                         .operation = "itemsGet", .statuses = {{200, "OK"}, {404, "NotFound"}},
//                         .call = [&] { return Outcome(client->ItemsGet(params, auth)); }});

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "client/operation/testing/wire_service.h"
#include "platform/errors/error.h"

namespace wi::client::operation::testing {

// The outcome of one call as text: "success <record text>" for a filled
// success slot, "failure <error text>", or "nothing".
template <class R>
std::string Outcome(const Result<std::shared_ptr<R>>& result) {
  if (!result) return "failure " + (result.error() ? result.error()->Error() : std::string("<null error>"));
  return *result ? "success " + (*result)->Error() : std::string("nothing");
}

template <class A, class B>
std::string Outcome(const std::tuple<std::shared_ptr<A>, std::shared_ptr<B>, error>& result) {
  const auto& [a, b, err] = result;
  if (err) return "failure " + err->Error();
  if (a) return "success " + a->Error();
  if (b) return "success " + b->Error();
  return "nothing";
}

struct StatusTable {
  const char* method;
  std::string path;     // the request's path on the wire
  std::string pattern;  // the operation's path pattern, as the reply texts give it
  std::string operation;  // the operation name of the reply texts ("wcloudWvminstancesGet")
  std::vector<std::pair<int, const char*>> statuses;  // each documented status and its record's suffix
  std::function<std::string()> call;
};

// Every documented status: a success status fills its slot with the record
// of that suffix; a failure status is its record as the error, with the
// service's Error body in the text. A status the operation does not document
// (418) is the undocumented-status error.
inline void RunStatusTable(WireService& wire, const StatusTable& table) {
  SCOPED_TRACE(table.operation);
  const std::string head = "[" + std::string(table.method) + " " + table.pattern + "]";
  for (const auto& [status, suffix] : table.statuses) {
    SCOPED_TRACE(status);
    const bool success = status >= 200 && status < 300;
    wire.service.Route(table.method, table.path,
                       tests::support::Reply::Json(status, success ? "{}" : R"({"description":"d","error":"e"})"));
    const std::string record = head + "[" + std::to_string(status) + "] " + table.operation + suffix + "  ";
    const std::string outcome = table.call();
    if (success) {
      EXPECT_TRUE(outcome.starts_with("success " + record)) << outcome;
    } else {
      EXPECT_EQ(outcome, "failure " + record + "&{Description:d Error:e}");
    }
  }
  wire.service.Route(table.method, table.path, tests::support::Reply::Json(418, "{}"));
  EXPECT_TRUE(table.call().starts_with("failure unknown error")) << table.call();
}

}  // namespace wi::client::operation::testing
