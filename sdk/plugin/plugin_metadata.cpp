/*
 * Turns a plug-in's metadata record into one JSON text and builds the name lists of its records.
 * MarshalMetadata drives a single writer through the fields in a fixed order, and the helpers each
 * write one nested object or list into that same writer. A list that is absent becomes null and an
 * empty one becomes [], a difference kept at every level.
 */
#include "sdk/plugin/plugin_metadata.h"

#include "platform/json/writer.h"

namespace wi::sdk::plugin {

VersionType ToPluginVersion(const ostrix::VersionType& version) {
  return {version.Major, version.Minor, version.Build};
}

namespace {

using platform::json::Writer;

// An absent and an empty list both give just the name. Duplicates are kept, also an alias equal to
// the name.
std::vector<std::string> NameThenAliases(const std::string& name,
                                         const std::optional<std::vector<std::string>>& aliases) {
  std::vector<std::string> out{name};
  if (aliases) out.insert(out.end(), aliases->begin(), aliases->end());
  return out;
}

void WriteTexts(Writer& w, const std::optional<std::vector<std::string>>& texts) {
  if (!texts) {
    w.Null();
    return;
  }
  w.BeginArray();
  for (const auto& text : *texts) w.String(text);
  w.EndArray();
}

// The list form for records: write_item must write exactly one complete value per element, as the
// writer puts them straight into the open array.
template <class T, class WriteItem>
void WriteList(Writer& w, const std::optional<std::vector<T>>& items, WriteItem write_item) {
  if (!items) {
    w.Null();
    return;
  }
  w.BeginArray();
  for (const auto& item : *items) write_item(w, item);
  w.EndArray();
}

void WriteVersion(Writer& w, const VersionType& v) {
  w.BeginObject();
  w.Key("Major");
  w.Int(v.Major);
  w.Key("Minor");
  w.Int(v.Minor);
  w.Key("Build");
  w.Int(v.Build);
  w.EndObject();
}

void WriteFlag(Writer& w, const Flag& f) {
  w.BeginObject();
  w.Key("Name");
  w.String(f.Name);
  w.Key("Description");
  w.String(f.Description);
  w.Key("HasValue");
  w.Bool(f.HasValue);
  w.Key("Hidden");
  w.Bool(f.Hidden);
  w.EndObject();
}

// Writes the fields as stored. Alias and Aliases both appear, without the preference that
// NameAndAliases applies.
void WriteCommand(Writer& w, const Command& c) {
  w.BeginObject();
  w.Key("Namespace");
  w.String(c.Namespace);
  w.Key("Name");
  w.String(c.Name);
  w.Key("Alias");
  w.String(c.Alias);
  w.Key("Aliases");
  WriteTexts(w, c.Aliases);
  w.Key("Description");
  w.String(c.Description);
  w.Key("Usage");
  w.String(c.Usage);
  w.Key("Flags");
  WriteList(w, c.Flags, WriteFlag);
  w.Key("Hidden");
  w.Bool(c.Hidden);
  w.EndObject();
}

void WriteNamespace(Writer& w, const Namespace& n) {
  w.BeginObject();
  w.Key("ParentName");
  w.String(n.ParentName);
  w.Key("Name");
  w.String(n.Name);
  w.Key("Aliases");
  WriteTexts(w, n.Aliases);
  w.Key("Description");
  w.String(n.Description);
  w.EndObject();
}

}  // namespace

std::string VersionType::String() const {
  return std::to_string(Major) + "." + std::to_string(Minor) + "." + std::to_string(Build);
}

// With Alias "a", an absent or empty Aliases gives the name and "a"; Aliases {"x", "y"} gives the
// name, "x" and "y", and "a" is dropped.
std::vector<std::string> Command::NameAndAliases() const {
  if (Aliases && !Aliases->empty()) return NameThenAliases(Name, Aliases);
  if (!Alias.empty()) return {Name, Alias};
  return {Name};
}

std::vector<std::string> Namespace::NameAndAliases() const { return NameThenAliases(Name, Aliases); }

std::vector<std::string> PluginMetadata::NameAndAliases() const { return NameThenAliases(Name, Aliases); }

// The nesting here follows the records: commands go through WriteList, and WriteCommand uses
// WriteList again for its flags. The size hint grows with the commands, so ten of them ask for
// 1024 + 5120 = 6144.
Result<std::string> MarshalMetadata(const PluginMetadata& m) {
  Writer w({.indent = "", .escape_html = true});
  // About half a kilobyte a command: the answer grows in place.
  w.Reserve(1024 + 512 * (m.Commands ? m.Commands->size() : 0));
  w.BeginObject();
  w.Key("Name");
  w.String(m.Name);
  w.Key("Aliases");
  WriteTexts(w, m.Aliases);
  w.Key("Version");
  WriteVersion(w, m.Version);
  w.Key("MinCliVersion");
  WriteVersion(w, m.MinCliVersion);
  w.Key("Namespaces");
  WriteList(w, m.Namespaces, WriteNamespace);
  w.Key("Commands");
  WriteList(w, m.Commands, WriteCommand);
  w.Key("SDKVersion");
  WriteVersion(w, m.SDKVersion);
  w.EndObject();
  // Finish is called on the moved writer, so w must not be used after this.
  return std::move(w).Finish();
}

}  // namespace wi::sdk::plugin
