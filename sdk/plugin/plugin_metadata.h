#pragma once
// The records of a plug-in's metadata answer: name, version, namespaces,
// commands and flags, and their JSON form as the host CLI reads it.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/errors/error.h"
#include "sdk/ostrix/version_type.h"

namespace wi::sdk::plugin {

struct VersionType {
  int Major = 0;
  int Minor = 0;
  int Build = 0;

  // "Major.Minor.Build", also for 0.0.0.
  std::string String() const;
};

// The SDK's version record as the metadata's, field by field (the two differ
// only in their String).
VersionType ToPluginVersion(const ostrix::VersionType& version);

struct Flag {
  std::string Name;
  std::string Description;
  bool HasValue = false;
  bool Hidden = false;
};

struct Command {
  std::string Namespace;
  std::string Name;
  std::string Alias;
  std::optional<std::vector<std::string>> Aliases;
  std::string Description;
  std::string Usage;
  std::optional<std::vector<Flag>> Flags;
  bool Hidden = false;

  // Name, then Aliases when it has at least one element, else Alias when not empty.
  std::vector<std::string> NameAndAliases() const;
};

struct Namespace {
  std::string ParentName;
  std::string Name;
  std::optional<std::vector<std::string>> Aliases;
  std::string Description;

  std::vector<std::string> NameAndAliases() const;
};

struct PluginMetadata {
  std::string Name;
  std::optional<std::vector<std::string>> Aliases;
  VersionType Version;
  VersionType MinCliVersion;
  std::optional<std::vector<Namespace>> Namespaces;
  std::optional<std::vector<Command>> Commands;
  VersionType SDKVersion;

  std::vector<std::string> NameAndAliases() const;
};

// The metadata answer: one compact JSON object, every field written in field
// order, absent lists as null, <, > and & escaped, no trailing newline.
Result<std::string> MarshalMetadata(const PluginMetadata& metadata);

}  // namespace wi::sdk::plugin
