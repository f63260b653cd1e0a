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

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "client/operation/testing/wire_service.h"
#include "platform/errors/error.h"
#include "platform/openapi/api_error.h"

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
  std::string path;                                   // the request's path on the wire
  std::string pattern;                                // the operation's path pattern, as the reply texts give it
  std::string operation;                              // the operation name of the reply texts ("wcloudWvminstancesGet")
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

// A finer table, one case per (operation, status), for operations with any
// number of result slots: what the method returned (which slot is filled and
// its record's text, or the error and its text), the error's kind, and any
// body per case.
struct CallOutcome {
  int slot = -1;     // index of the filled result slot; -1 for none
  int filled = 0;    // how many slots are filled
  std::string text;  // the filled record's text, else the error's
  error err;
};

template <class R>
CallOutcome OutcomeOf(const Result<std::shared_ptr<R>>& result) {
  CallOutcome out;
  if (result.has_value()) {
    out.slot = *result ? 0 : -1;
    out.filled = *result ? 1 : 0;
    out.text = *result ? (*result)->Error() : "";
  } else {
    out.err = result.error();
    out.text = out.err ? out.err->Error() : "";
  }
  return out;
}

template <class... T>
CallOutcome OutcomeOf(const std::tuple<T...>& result) {
  constexpr std::size_t kSlots = sizeof...(T) - 1;
  CallOutcome out;
  out.err = std::get<kSlots>(result);
  [&]<std::size_t... I>(std::index_sequence<I...>) {
    (([&] {
       if (const auto& record = std::get<I>(result)) {
         ++out.filled;
         out.slot = static_cast<int>(I);
         out.text = record->Error();
       }
     }()),
     ...);
  }
  (std::make_index_sequence<kSlots>{});
  if (out.filled == 0 && out.err) out.text = out.err->Error();
  return out;
}

// Checks that an error is the reply record R.
template <class R>
std::function<bool(const error&)> IsRecord() {
  return [](const error& err) { return platform::errors::As<R>(err) != nullptr; };
}

// An undocumented status: the unknown error carrying the status.
inline std::function<bool(const error&)> IsUnknownError(int status) {
  return [status](const error& err) {
    const auto* api = platform::errors::As<platform::openapi::APIError>(err);
    return api != nullptr && api->Code() == status && api->OperationName() == "unknown error";
  };
}

struct StatusCase {
  StatusCase(std::string name, std::function<CallOutcome()> call, std::string method, std::string path, int status,
             std::string body, int slot, std::string text, std::function<bool(const error&)> error_is = nullptr)
      : name(std::move(name)),
        call(std::move(call)),
        method(std::move(method)),
        path(std::move(path)),
        status(status),
        body(std::move(body)),
        slot(slot),
        text(std::move(text)),
        error_is(std::move(error_is)) {}

  std::string name;
  std::function<CallOutcome()> call;
  std::string method;
  std::string path;  // as the service sees it, escaped, without the query
  int status = 200;
  std::string body;
  int slot = -1;  // the slot the reply fills; -1 when it comes back as the error
  // The record's or error's whole text; a text ending in "*" is a prefix (the
  // part of a success record's text after its payload's name is not fixed).
  std::string text;
  std::function<bool(const error&)> error_is;  // for slot -1: what the error must be
};

inline void ExpectText(const std::string& got, const std::string& want, const std::string& name) {
  if (!want.empty() && want.back() == '*') {
    const std::string prefix = want.substr(0, want.size() - 1);
    EXPECT_EQ(got.substr(0, prefix.size()), prefix) << name;
  } else {
    EXPECT_EQ(got, want) << name;
  }
}

inline void RunStatusCases(WireService& wire, const std::vector<StatusCase>& cases) {
  for (const StatusCase& c : cases) {
    wire.service.Reset();
    wire.service.Route(c.method, c.path, tests::support::Reply::Json(c.status, c.body));
    const CallOutcome out = c.call();
    const std::string name = c.name + " answered " + std::to_string(c.status);
    EXPECT_EQ(wire.service.Requests().size(), 1u) << name;
    if (c.slot >= 0) {
      EXPECT_EQ(out.err, nullptr) << name << ": " << out.text;
      EXPECT_EQ(out.filled, 1) << name;
      EXPECT_EQ(out.slot, c.slot) << name;
    } else {
      EXPECT_EQ(out.filled, 0) << name;
      ASSERT_NE(out.err, nullptr) << name;
      if (c.error_is) {
        EXPECT_TRUE(c.error_is(out.err)) << name << ": " << out.text;
      }
    }
    ExpectText(out.text, c.text, name);
  }
}

}  // namespace wi::client::operation::testing
