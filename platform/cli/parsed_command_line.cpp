/*
 * Reads flag values for an action by name. The typed readers share Expect, which finds the flag
 * and checks its kind, while IsSet needs only the name. A wrong name or kind ends the process
 * instead of returning a value.
 */
#include "platform/cli/parsed_command_line.h"

#include <cstdlib>
#include <string>

#include "platform/os/write_fully.h"

namespace wi::platform::cli {
namespace {

const char* KindName(FlagKind kind) {
  switch (kind) {
    case FlagKind::Bool: return "bool";
    case FlagKind::String: return "string";
    case FlagKind::Decimal: return "decimal";
  }
  return "unknown";
}

[[noreturn]] void MisusedFlag(const std::string& command, std::string_view name, const std::string& problem) {
  // Reading a bool flag "json" as text in command "list" gives: command 'list' reads flag 'json',
  // declared bool, as string.
  const std::string message =
      "programming error: command '" + command + "' reads flag '" + std::string(name) + "', " + problem + "\n";
  (void)os::WriteFully(2, message);
  // abort does not return, which lets callers use the flag pointer after their null check.
  std::abort();
}

}  // namespace

// The result points into flags_ and is valid no longer than this object.
const ParsedCommandLine::FlagValue* ParsedCommandLine::Find(std::string_view name) const {
  for (const FlagValue& value : flags_) {
    for (const std::string& flag_name : FlagNames(value.flag)) {
      if (flag_name == name) return &value;
    }
  }
  return nullptr;
}

const ParsedCommandLine::FlagValue& ParsedCommandLine::Expect(std::string_view name, FlagKind kind) const {
  const FlagValue* value = Find(name);
  if (value == nullptr) MisusedFlag(command_name_, name, "which it does not define");
  if (value->flag.Kind != kind) {
    MisusedFlag(command_name_, name, std::string("declared ") + KindName(value->flag.Kind) + ", as " + KindName(kind));
  }
  return *value;
}

bool ParsedCommandLine::Bool(std::string_view name) const { return Expect(name, FlagKind::Bool).bool_value; }

std::string ParsedCommandLine::String(std::string_view name) const {
  return Expect(name, FlagKind::String).string_value;
}

double ParsedCommandLine::Decimal(std::string_view name) const { return Expect(name, FlagKind::Decimal).decimal_value; }

bool ParsedCommandLine::IsSet(std::string_view name) const {
  const FlagValue* value = Find(name);
  if (value == nullptr) MisusedFlag(command_name_, name, "which it does not define");
  // Looks at recorded names, not the value, so "--json=false" still counts as set.
  return !value->names_given.empty();
}

}  // namespace wi::platform::cli
