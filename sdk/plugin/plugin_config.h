#pragma once
// The plug-in's own key/value store, one JSON object in "config.json" of the
// plug-in's folder. Values are free JSON values; the typed getters convert
// them under fixed rules and report a value of the wrong kind with
// PluginConfigInvalidTypeError (returning the default beside it).

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <shared_mutex>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/errors/error.h"
#include "platform/json/value.h"
#include "platform/os/once.h"
#include "sdk/ostrix/configuration/persistor.h"

namespace wi::sdk::plugin {

using platform::json::Value;

class PluginConfigInvalidTypeError final : public platform::errors::ErrorValue {
 public:
  PluginConfigInvalidTypeError(std::string key, std::string expected_type, platform::json::Value value)
      : Key(std::move(key)), ExpectedType(std::move(expected_type)), Value(std::move(value)) {}
  std::string Error() const override;

  std::string Key;
  std::string ExpectedType;
  platform::json::Value Value;
};

class PluginConfig {
 public:
  virtual ~PluginConfig() = default;
  virtual error Erase(std::string_view key) = 0;
  virtual bool Exists(std::string_view key) = 0;
  // The key's value; none for a missing key and for null.
  virtual std::optional<Value> Get(std::string_view key) = 0;
  virtual std::pair<bool, error> GetBool(std::string_view key) = 0;
  virtual std::pair<bool, error> GetBoolWithDefault(std::string_view key, bool defaultVal) = 0;
  virtual std::pair<double, error> GetFloat(std::string_view key) = 0;
  virtual std::pair<std::vector<double>, error> GetFloatSlice(std::string_view key) = 0;
  virtual std::pair<double, error> GetFloatWithDefault(std::string_view key, double defaultVal) = 0;
  virtual std::pair<int, error> GetInt(std::string_view key) = 0;
  virtual std::pair<std::vector<int>, error> GetIntSlice(std::string_view key) = 0;
  virtual std::pair<int, error> GetIntWithDefault(std::string_view key, int defaultVal) = 0;
  virtual std::pair<std::string, error> GetString(std::string_view key) = 0;
  virtual std::pair<std::map<std::string, Value>, error> GetStringMap(std::string_view key) = 0;
  virtual std::pair<std::map<std::string, std::string>, error> GetStringMapString(std::string_view key) = 0;
  virtual std::pair<std::vector<std::string>, error> GetStringSlice(std::string_view key) = 0;
  virtual std::pair<std::string, error> GetStringWithDefault(std::string_view key, std::string defaultVal) = 0;
  virtual Value GetWithDefault(std::string_view key, Value defaultVal) = 0;
  virtual error Set(std::string_view key, Value value) = 0;
};

// The store's content as a record: Marshal writes the object with sorted keys
// in the configuration-file layout; Unmarshal merges a file's object into it.
class pd final : public ostrix::configuration::DataInterface {
 public:
  Result<std::string> Marshal() override;
  error Unmarshal(const std::string& bytes) override;

  std::map<std::string, Value> values;
};

// Called with a load failure; the default prints the error and ends the process with status 2.
using LoadFailureHandler = std::function<void(const error&)>;

class pluginConfig final : public PluginConfig {
 public:
  explicit pluginConfig(std::shared_ptr<ostrix::configuration::Persistor> persistor,
                        LoadFailureHandler onLoadFailure = nullptr);

  error Erase(std::string_view key) override;
  bool Exists(std::string_view key) override;
  std::optional<Value> Get(std::string_view key) override;
  std::pair<bool, error> GetBool(std::string_view key) override;
  std::pair<bool, error> GetBoolWithDefault(std::string_view key, bool defaultVal) override;
  std::pair<double, error> GetFloat(std::string_view key) override;
  std::pair<std::vector<double>, error> GetFloatSlice(std::string_view key) override;
  std::pair<double, error> GetFloatWithDefault(std::string_view key, double defaultVal) override;
  std::pair<int, error> GetInt(std::string_view key) override;
  std::pair<std::vector<int>, error> GetIntSlice(std::string_view key) override;
  std::pair<int, error> GetIntWithDefault(std::string_view key, int defaultVal) override;
  std::pair<std::string, error> GetString(std::string_view key) override;
  std::pair<std::map<std::string, Value>, error> GetStringMap(std::string_view key) override;
  std::pair<std::map<std::string, std::string>, error> GetStringMapString(std::string_view key) override;
  std::pair<std::vector<std::string>, error> GetStringSlice(std::string_view key) override;
  std::pair<std::string, error> GetStringWithDefault(std::string_view key, std::string defaultVal) override;
  Value GetWithDefault(std::string_view key, Value defaultVal) override;
  error Set(std::string_view key, Value value) override;

  // Offered beside the interface: a list value unchanged.
  std::pair<std::vector<Value>, error> GetSlice(std::string_view key);

 private:
  void init();
  error save();

  platform::os::Once initOnce;
  std::shared_mutex lock;
  pd data;
  std::shared_ptr<ostrix::configuration::Persistor> persistor;
  LoadFailureHandler onLoadFailure_;
};

// The store of a plug-in over the file at path (nothing is read yet).
std::shared_ptr<PluginConfig> NewPluginConfig(std::string path);

}  // namespace wi::sdk::plugin
