#pragma once
// Flags of an application or a command: a switch (bool), a text value
// (string) or a floating-point value (decimal). A flag may have further names,
// such as the one-letter "h" of "help"; every name may be given with one or
// two leading dashes.

#include <string>
#include <vector>

namespace wi::platform::cli {

enum class FlagKind { Bool, String, Decimal };

struct Flag {
  FlagKind Kind = FlagKind::Bool;
  std::string Name;
  std::vector<std::string> Aliases;  // further names of the same flag
  std::string Usage;                 // the description shown in help
  bool Hidden = false;               // left out of help
};

Flag BoolFlag(std::string name, std::string usage);
Flag StringFlag(std::string name, std::string usage);
Flag DecimalFlag(std::string name, std::string usage);

// The name followed by the aliases.
std::vector<std::string> FlagNames(const Flag& flag);

// The flag's line in help: each name with "--" (or "-" for a one-letter name),
// joined by ", ", then " value" for a flag that takes a value, a tab, the usage
// and, for a decimal flag, " (default: 0)". For example
// "--memory value\tAmount of memory (default: 0)".
std::string FlagText(const Flag& flag);

// The framework's own flags.
Flag HelpFlag();     // help, h: "show help"
Flag VersionFlag();  // version, v: "print the version"

}  // namespace wi::platform::cli
