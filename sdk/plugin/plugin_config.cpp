/*
 * Keeps a plug-in's settings in memory and mirrors them to one file through a persistor. The first
 * access loads the file, lookups then read the in-memory record, and each change rewrites the
 * whole file before it returns. Typed getters go through Get and then convert the copy they
 * receive, so conversion runs outside the lock. The public operations take the lock, and the
 * private load and save steps rely on their caller holding it.
 */
#include "sdk/plugin/plugin_config.h"

#include "platform/os/exit.h"
#include "platform/os/once.h"
#include "sdk/i18n/i18n.h"
#include "sdk/ostrix/configuration/disk_persistor.h"
#include "sdk/ostrix/configuration/key_map.h"
#include "sdk/plugin/value_conversion.h"

namespace wi::sdk::plugin {
namespace configuration = ostrix::configuration;
using Kind = Value::Kind;

namespace {

// Needs a non-null error, which init guarantees by calling the handler just for a failed load.
void StopOnLoadFailure(const error& err) { platform::os::PrintAndExit(err->Error(), 2); }

// Copies the key into an owned string, since the error may outlive the text the caller's view
// points to.
error InvalidType(std::string_view key, std::string_view expected, const Value& found) {
  return std::make_shared<PluginConfigInvalidTypeError>(std::string(key), std::string(expected), found);
}

// A list whose every element converts; the first that does not fails it all.
template <class T, class Convert>
std::optional<std::vector<T>> ConvertList(const Value& value, Convert convert) {
  // Scalars are refused rather than wrapped into a list of one element.
  if (value.kind() != Kind::Array) return std::nullopt;
  std::vector<T> out;
  out.reserve(value.Items().size());
  for (const Value& item : value.Items()) {
    auto converted = convert(item);
    // Elements converted so far are dropped, so a caller never sees a shortened list.
    if (!converted) return std::nullopt;
    out.push_back(std::move(*converted));
  }
  return out;
}

// As ConvertToString, with null giving the empty text.
std::optional<std::string> StringOrEmpty(const Value& value) {
  // Used for elements inside lists and maps; a null directly under a key is already filtered out
  // by Get.
  if (value.IsNull()) return std::string();
  return ConvertToString(value);
}

}  // namespace

std::string PluginConfigInvalidTypeError::Error() const {
  // Inside this class Value names the member holding the offending value, not the JSON type, so
  // KindName describes what was found.
  return "plugin config: invalid type of value for key '" + Key + "', expected type " + ExpectedType + ", but got " +
         KindName(Value);
}

Result<std::string> pd::Marshal() {
  // The std::map yields its entries in key order, which fixes the order of the top-level members
  // in the file.
  std::vector<Value::Member> members(values.begin(), values.end());
  auto map = configuration::ToKeyMapValue(Value::Object(std::move(members)), configuration::KeyMapNumbers::AsDouble);
  // Conversion can refuse a value, for example an infinite number; returning here means no text is
  // produced for the persistor to write.
  if (!map) return platform::errors::Fail(map.error());
  return configuration::EncodeKeyMap(*map);
}

// Decodes everything before touching the record, so text that fails to decode leaves the values as
// they were. On success the file's entries replace those with the same key, and other keys already
// in memory stay.
error pd::Unmarshal(const std::string& bytes) {
  auto map = configuration::DecodeKeyMap(bytes, configuration::KeyMapNumbers::AsDouble);
  if (!map) return map.error();
  for (auto& [key, value] : map->Members()) values.insert_or_assign(key, std::move(value));
  return nullptr;
}

// An empty handler is replaced by the one that ends the process, so init can call onLoadFailure_
// without testing it.
pluginConfig::pluginConfig(std::shared_ptr<configuration::Persistor> file, LoadFailureHandler onLoadFailure)
    : persistor(std::move(file)), onLoadFailure_(onLoadFailure ? std::move(onLoadFailure) : StopOnLoadFailure) {}

// Call with the lock held, shared or exclusive. It takes no lock itself, because locking a
// std::shared_mutex twice on one thread is undefined.
void pluginConfig::init() {
  // Readers holding the shared lock can arrive here together, so the lock alone would not keep two
  // of them from loading into data at once; initOnce does. If the handler returns after a failure,
  // the caller carries on with what data holds.
  initOnce.Call([this] {
    if (error err = persistor->Load(data)) onLoadFailure_(err);
  });
}

// Call with the exclusive lock held and after init, since the complete record is written and not
// just the changed key.
error pluginConfig::save() {
  if (error err = persistor->Save(data)) {
    return platform::errors::Wrap(i18n::SDKTranslate("Unable to save plugin config: "), err);
  }
  return nullptr;
}

// Returns a copy made under the lock, so the result stays valid when another thread changes or
// erases the key afterwards.
std::optional<Value> pluginConfig::Get(std::string_view key) {
  std::shared_lock hold(lock);
  // Loading fills data under a mere shared lock; this works because init runs the load through
  // initOnce.
  init();
  auto found = data.values.find(std::string(key));
  if (found == data.values.end() || found->second.IsNull()) return std::nullopt;
  return found->second;
}

// A key stored as null yields the default too, because Get reports it as missing.
Value pluginConfig::GetWithDefault(std::string_view key, Value defaultVal) {
  auto value = Get(key);
  return value ? std::move(*value) : std::move(defaultVal);
}

bool pluginConfig::Exists(std::string_view key) { return Get(key).has_value(); }

error pluginConfig::Set(std::string_view key, Value value) {
  std::unique_lock hold(lock);
  // Loading has to come first: a later load would overwrite the new value with the file's, and
  // saving without it would lose the file's other keys.
  init();
  // Memory changes before the file does, and a failed save does not undo it: the caller gets the
  // error while Get returns the new value.
  data.values.insert_or_assign(std::string(key), std::move(value));
  return save();
}

error pluginConfig::Erase(std::string_view key) {
  std::unique_lock hold(lock);
  init();
  // Erasing an unknown key is no error, yet the file is still rewritten.
  data.values.erase(std::string(key));
  return save();
}

namespace {

// Every typed getter: none gives the fallback; a failed conversion gives the
// fallback and the type error.
template <class T, class Convert>
std::pair<T, error> Typed(pluginConfig& store, std::string_view key, T fallback, std::string_view expected,
                          Convert convert) {
  // Takes a private copy and releases the lock, so the conversion and the error text work on the
  // same value even if a writer steps in.
  auto value = store.Get(key);
  if (!value) return {std::move(fallback), nullptr};
  std::optional<T> converted = convert(*value);
  // The fallback travels with the error, so a caller that ignores the error still has a usable
  // value.
  if (!converted) return {std::move(fallback), InvalidType(key, expected, *value)};
  return {std::move(*converted), nullptr};
}

// Elements keep their own kinds, nulls included; just the outer value is checked.
std::optional<std::vector<Value>> AsList(const Value& v) {
  if (v.kind() != Kind::Array) return std::nullopt;
  return v.Items();
}

std::optional<std::map<std::string, Value>> AsMap(const Value& v) {
  if (v.kind() != Kind::Object) return std::nullopt;
  std::map<std::string, Value> out;
  // Should a key occur twice, the later member wins.
  for (const auto& [key, member] : v.Members()) out.insert_or_assign(key, member);
  return out;
}

std::optional<std::map<std::string, std::string>> AsTextMap(const Value& v) {
  if (v.kind() != Kind::Object) return std::nullopt;
  std::map<std::string, std::string> out;
  for (const auto& [key, member] : v.Members()) {
    auto text = StringOrEmpty(member);
    // One nested list or object is enough to refuse the whole map, as with the list getters.
    if (!text) return std::nullopt;
    out.insert_or_assign(key, std::move(*text));
  }
  return out;
}

}  // namespace

std::pair<std::string, error> pluginConfig::GetString(std::string_view key) {
  return Typed<std::string>(*this, key, {}, "string", ConvertToString);
}
// The default is returned both for a missing key, without an error, and for a value that does not
// convert, with one.
std::pair<std::string, error> pluginConfig::GetStringWithDefault(std::string_view key, std::string defaultVal) {
  return Typed<std::string>(*this, key, std::move(defaultVal), "string", ConvertToString);
}
std::pair<bool, error> pluginConfig::GetBool(std::string_view key) {
  return Typed<bool>(*this, key, false, "bool", ConvertToBool);
}
std::pair<bool, error> pluginConfig::GetBoolWithDefault(std::string_view key, bool defaultVal) {
  return Typed<bool>(*this, key, defaultVal, "bool", ConvertToBool);
}
std::pair<int, error> pluginConfig::GetInt(std::string_view key) {
  return Typed<int>(*this, key, 0, "int", ConvertToInt);
}
std::pair<int, error> pluginConfig::GetIntWithDefault(std::string_view key, int defaultVal) {
  return Typed<int>(*this, key, defaultVal, "int", ConvertToInt);
}
std::pair<double, error> pluginConfig::GetFloat(std::string_view key) {
  return Typed<double>(*this, key, 0.0, "float", ConvertToFloat);
}
std::pair<double, error> pluginConfig::GetFloatWithDefault(std::string_view key, double defaultVal) {
  return Typed<double>(*this, key, defaultVal, "float", ConvertToFloat);
}
std::pair<std::vector<Value>, error> pluginConfig::GetSlice(std::string_view key) {
  return Typed<std::vector<Value>>(*this, key, {}, "[]interface{}", AsList);
}
// Null elements become empty strings instead of failing the list, so ["a", 2, null] gives "a", "2"
// and "".
std::pair<std::vector<std::string>, error> pluginConfig::GetStringSlice(std::string_view key) {
  return Typed<std::vector<std::string>>(*this, key, {}, "[]string",
                                         [](const Value& v) { return ConvertList<std::string>(v, StringOrEmpty); });
}
std::pair<std::vector<int>, error> pluginConfig::GetIntSlice(std::string_view key) {
  return Typed<std::vector<int>>(*this, key, {}, "[]int",
                                 [](const Value& v) { return ConvertList<int>(v, ConvertToInt); });
}
std::pair<std::vector<double>, error> pluginConfig::GetFloatSlice(std::string_view key) {
  return Typed<std::vector<double>>(*this, key, {}, "[]float64",
                                    [](const Value& v) { return ConvertList<double>(v, ConvertToFloat); });
}
std::pair<std::map<std::string, Value>, error> pluginConfig::GetStringMap(std::string_view key) {
  return Typed<std::map<std::string, Value>>(*this, key, {}, "map[string]interface{}", AsMap);
}
std::pair<std::map<std::string, std::string>, error> pluginConfig::GetStringMapString(std::string_view key) {
  return Typed<std::map<std::string, std::string>>(*this, key, {}, "map[string]string", AsTextMap);
}

// Passes no handler, so a store made here ends the process when its file cannot be loaded.
std::shared_ptr<PluginConfig> NewPluginConfig(std::string path) {
  return std::make_shared<pluginConfig>(std::make_shared<configuration::DiskPersistor>(std::move(path)));
}

}  // namespace wi::sdk::plugin
