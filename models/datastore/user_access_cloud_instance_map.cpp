/*
 * Fills one process-wide list of role names from a JSON literal. UserAccessRoles goes through
 * InitUserAccessRoles, whose Once guards the reading, and the outcome, values or failure, stays in
 * the shared table for later calls.
 */
#include "models/datastore/user_access_cloud_instance_map.h"

#include <string_view>

#include "platform/json/plain_string_array.h"
#include "platform/json/reader.h"
#include "platform/os/once.h"

namespace wi::models::datastore {
namespace {

constexpr std::string_view kUserAccessRoles = R"(["user-admin","user-readonly","service-admin","service-readonly"])";

struct Table {
  platform::os::Once once;
  std::vector<std::string> values;
  error failure;
};

Table& TheTable() {
  static Table table;
  return table;
}

}  // namespace

error InitUserAccessRoles() {
  Table& table = TheTable();
  table.once.Call([&table] {
    // Built at start-up: the literal is read without building a JSON value.
    if (auto plain = platform::json::ReadPlainStringArray(kUserAccessRoles)) {
      table.values = std::move(*plain);
      return;
    }
    // Reached only when the plain reader declines the literal; the general parser then supplies
    // the values or the error.
    auto parsed = platform::json::Parse(kUserAccessRoles);
    if (!parsed) {
      table.failure = platform::errors::Wrap("user access roles: ", parsed.error());
      return;
    }
    if (parsed->kind() != platform::json::Value::Kind::Array) {
      table.failure = platform::errors::New("user access roles: not a JSON array");
      return;
    }
    for (const auto& item : parsed->Items()) {
      if (item.kind() != platform::json::Value::Kind::String) {
        table.failure = platform::errors::New("user access roles: not a list of strings");
        // Drops the texts gathered before the bad item, so a failure leaves an empty list, not a
        // partial one.
        table.values.clear();
        return;
      }
      table.values.emplace_back(item.Text());
    }
  });
  return table.failure;
}

// The error is dropped here, so a failed reading shows up as an empty list.
const std::vector<std::string>& UserAccessRoles() {
  (void)InitUserAccessRoles();
  return TheTable().values;
}

}  // namespace wi::models::datastore
