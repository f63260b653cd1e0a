/*
 * Builds flag descriptions and turns them into the lines shown in help. The constructors go
 * through one helper that leaves aliases empty and the flag visible, so callers set those fields
 * afterwards, as the help and version flags do.
 */
#include "platform/cli/flag.h"

namespace wi::platform::cli {

namespace {

Flag Make(FlagKind kind, std::string name, std::string usage) {
  Flag flag;
  flag.Kind = kind;
  flag.Name = std::move(name);
  flag.Usage = std::move(usage);
  return flag;
}

}  // namespace

Flag BoolFlag(std::string name, std::string usage) { return Make(FlagKind::Bool, std::move(name), std::move(usage)); }
Flag StringFlag(std::string name, std::string usage) {
  return Make(FlagKind::String, std::move(name), std::move(usage));
}
Flag DecimalFlag(std::string name, std::string usage) {
  return Make(FlagKind::Decimal, std::move(name), std::move(usage));
}

std::vector<std::string> FlagNames(const Flag& flag) {
  std::vector<std::string> names{flag.Name};
  names.insert(names.end(), flag.Aliases.begin(), flag.Aliases.end());
  return names;
}

std::string FlagText(const Flag& flag) {
  std::string text;
  for (const std::string& name : FlagNames(flag)) {
    if (!text.empty()) text += ", ";
    text += name.size() == 1 ? "-" : "--";
    text += name;
    // This runs for each name, so a string flag "image" with alias "i" reads "--image value, -i
    // value".
    if (flag.Kind != FlagKind::Bool) text += " value";
  }
  // AlignColumns ends a cell at this tab, which lines up the usage texts.
  text += '\t';
  text += flag.Usage;
  // A decimal flag always shows its default, which is 0.
  if (flag.Kind == FlagKind::Decimal) text += " (default: 0)";
  return text;
}

Flag HelpFlag() {
  Flag flag = BoolFlag("help", "show help");
  flag.Aliases = {"h"};
  return flag;
}

Flag VersionFlag() {
  Flag flag = BoolFlag("version", "print the version");
  flag.Aliases = {"v"};
  return flag;
}

}  // namespace wi::platform::cli
