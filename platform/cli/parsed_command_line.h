#pragma once
// What the framework hands to an action: the positional arguments in order
// and the value of each flag by any of its names. A flag that was not given
// reads as false, "" or 0; IsSet tells a flag given on the command line (also
// as --flag=false) from one that was left out.
//
// Reading a name that the command does not define, or a flag as another kind
// than it is declared, is a programming error, not an empty value: the
// process stops at once with a message naming the command and the flag, so
// the first test that takes that path fails.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/cli/flag.h"

namespace wi::platform::cli {

class ParsedCommandLine {
 public:
  struct FlagValue {
    Flag flag;
    bool bool_value = false;
    std::string string_value;
    double decimal_value = 0;
    std::vector<std::string> names_given;  // each name under which the flag was given, in order
  };

  ParsedCommandLine() = default;
  ParsedCommandLine(std::string command_name, std::vector<std::string> args, std::vector<FlagValue> flags)
      : command_name_(std::move(command_name)), args_(std::move(args)), flags_(std::move(flags)) {}

  // The name of the command that runs (empty at the application level).
  const std::string& CommandName() const { return command_name_; }

  const std::vector<std::string>& Args() const { return args_; }
  std::size_t NArg() const { return args_.size(); }
  // The positional argument at index, or "" past the end.
  std::string Arg(std::size_t index) const { return index < args_.size() ? args_[index] : std::string(); }

  bool Bool(std::string_view name) const;
  std::string String(std::string_view name) const;
  double Decimal(std::string_view name) const;
  bool IsSet(std::string_view name) const;

 private:
  const FlagValue* Find(std::string_view name) const;
  // The flag of that name and kind; stops the process when there is none.
  const FlagValue& Expect(std::string_view name, FlagKind kind) const;

  std::string command_name_;
  std::vector<std::string> args_;
  std::vector<FlagValue> flags_;
};

}  // namespace wi::platform::cli
