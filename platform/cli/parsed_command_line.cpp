#include "platform/cli/parsed_command_line.h"

namespace wi::platform::cli {

const ParsedCommandLine::FlagValue* ParsedCommandLine::Find(std::string_view name) const {
  for (const FlagValue& value : flags_) {
    for (const std::string& flag_name : FlagNames(value.flag)) {
      if (flag_name == name) return &value;
    }
  }
  return nullptr;
}

bool ParsedCommandLine::Bool(std::string_view name) const {
  const FlagValue* value = Find(name);
  return value != nullptr && value->flag.Kind == FlagKind::Bool && value->bool_value;
}

std::string ParsedCommandLine::String(std::string_view name) const {
  const FlagValue* value = Find(name);
  return value != nullptr && value->flag.Kind == FlagKind::String ? value->string_value : std::string();
}

double ParsedCommandLine::Decimal(std::string_view name) const {
  const FlagValue* value = Find(name);
  return value != nullptr && value->flag.Kind == FlagKind::Decimal ? value->decimal_value : 0;
}

bool ParsedCommandLine::IsSet(std::string_view name) const {
  const FlagValue* value = Find(name);
  return value != nullptr && !value->names_given.empty();
}

}  // namespace wi::platform::cli
