// The plug-in's own configuration file read from any bytes. A file that cannot
// be loaded is reported (the plug-in then stops) and keeps its bytes. A file
// that loads answers every typed getter for every key it holds with a value or
// a type error; after a change it is saved, and the saved file loads again
// with the same values.

#include <stdlib.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "platform/json/reader.h"
#include "platform/json/value.h"
#include "platform/json/writer.h"
#include "sdk/ostrix/configuration/disk_persistor.h"
#include "sdk/plugin/plugin_config.h"
#include "tests/fuzz/fuzz_check.h"
#include "tests/fuzz/temp_folder.h"

namespace {

namespace fs = std::filesystem;
namespace json = wi::platform::json;
using wi::sdk::plugin::pluginConfig;

// The harness's folder with the one file.
struct Folder {
  static const Folder& Get() {
    static const Folder folder;
    return folder;
  }
  fs::path File() const { return wi_fuzz::TempFolder::Get("wi-fuzz-plugin-config").Path() / "config.json"; }
};

std::string ReadBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

void WriteBytes(const fs::path& path, std::string_view bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  out.close();
  WI_FUZZ_CHECK(out.good(), "the input file can be written");
}

struct Store {
  std::vector<std::string> load_errors;
  std::unique_ptr<pluginConfig> config;

  explicit Store(const fs::path& file) {
    config = std::make_unique<pluginConfig>(
        std::make_shared<wi::sdk::ostrix::configuration::DiskPersistor>(file.string()), [this](const wi::error& err) {
          WI_FUZZ_CHECK(err != nullptr && !err->Error().empty(), "a load failure says why");
          load_errors.push_back(err->Error());
        });
  }
};

template <class T>
void CheckTyped(const std::pair<T, wi::error>& got) {
  if (got.second) WI_FUZZ_CHECK(!got.second->Error().empty(), "a type error says why");
}

// Every getter on one key; the text form of what Get returns, for comparing.
std::string ReadKey(pluginConfig& config, const std::string& key) {
  CheckTyped(config.GetBool(key));
  CheckTyped(config.GetBoolWithDefault(key, true));
  CheckTyped(config.GetFloat(key));
  CheckTyped(config.GetFloatSlice(key));
  CheckTyped(config.GetFloatWithDefault(key, 1.5));
  CheckTyped(config.GetInt(key));
  CheckTyped(config.GetIntSlice(key));
  CheckTyped(config.GetIntWithDefault(key, 7));
  CheckTyped(config.GetString(key));
  CheckTyped(config.GetStringMap(key));
  CheckTyped(config.GetStringMapString(key));
  CheckTyped(config.GetStringSlice(key));
  CheckTyped(config.GetStringWithDefault(key, "default"));
  CheckTyped(config.GetSlice(key));
  (void)config.GetWithDefault(key, json::Value::String("default"));
  const std::optional<json::Value> value = config.Get(key);
  WI_FUZZ_CHECK(config.Exists(key) == value.has_value(), "a key exists when it has a value");
  if (!value) return "<none>";
  auto text = json::Marshal(*value);
  WI_FUZZ_CHECK(text.has_value(), "a stored value can be written");
  return *text;
}

// The keys of the file's top-level object, as far as the text shows them.
std::vector<std::string> KeysOf(std::string_view bytes) {
  std::vector<std::string> keys{"", "missing"};
  auto value = json::Parse(bytes);
  if (value && value->kind() == json::Value::Kind::Object) {
    for (const auto& member : value->Members()) keys.push_back(member.first);
  }
  return keys;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const Folder& folder = Folder::Get();
  WriteBytes(folder.File(), bytes);
  const std::vector<std::string> keys = KeysOf(bytes);

  Store store(folder.File());
  std::map<std::string, std::string> before;
  for (const std::string& key : keys) before[key] = ReadKey(*store.config, key);
  if (!store.load_errors.empty()) {
    // The plug-in stops here; the file is as it was.
    WI_FUZZ_CHECK_SAME_TEXT(ReadBytes(folder.File()), bytes, "a file that failed to load is never changed");
    return 0;
  }

  const wi::error saved = store.config->Set("fuzz-added", json::Value::Bool(true));
  WI_FUZZ_CHECK(saved == nullptr, "a store that loaded saves");
  Store reloaded(folder.File());
  std::map<std::string, std::string> after;
  for (const std::string& key : keys) after[key] = ReadKey(*reloaded.config, key);
  WI_FUZZ_CHECK(reloaded.load_errors.empty(), "a saved file loads again");
  WI_FUZZ_CHECK(reloaded.config->GetBool("fuzz-added").first, "the change was saved");
  for (const auto& [key, text] : before) {
    if (key == "fuzz-added") continue;
    WI_FUZZ_CHECK_SAME_TEXT(after[key], text, "a saved file keeps every value");
  }
  return 0;
}
