// The host files read with only the members a record reads built and the key
// map kept as text until a save needs it, against the reading that built the
// whole file at once: the same failure for every file, and the same bytes
// saved afterwards.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/json/reader.h"
#include "sdk/ostrix/configuration/core_config/cf_config_data.h"
#include "sdk/ostrix/configuration/core_config/ox_config_data.h"
#include "sdk/ostrix/configuration/key_map.h"

namespace wi::sdk::ostrix::configuration::core_config {
namespace {

// A read's failure text, or what the record saves next (a whole save and the
// key map's own save).
struct Outcome {
  std::string failure;
  std::string saved;
  std::string saved_map;
  friend bool operator==(const Outcome&, const Outcome&) = default;
};

template <class Data>
Outcome Saved(Data& data) {
  Outcome out;
  out.saved = data.Marshal().value_or("<write failed>");
  out.saved_map = data.raw.Marshal().value_or("<write failed>");
  return out;
}

template <class Data>
Outcome ReadNow(const std::string& bytes) {
  Data data;
  if (error err = data.Unmarshal(bytes)) return {err->Error(), "", ""};
  return Saved(data);
}

// The former reading: the whole file parsed, the record decoded from it, the
// key map made from the whole document.
template <class Data>
Outcome ReadAsBefore(const std::string& bytes) {
  Data data;
  data.fromFile = true;
  auto document = platform::json::Parse(bytes);
  if (!document) return {document.error()->Error(), "", ""};
  if (error err = DecodeRecord(*document, data)) return {err->Error(), "", ""};
  if constexpr (std::is_same_v<Data, CFConfigData>) {
    if (data.ConfigVersion != kCFConfigVersion) {
      CFConfigData empty;
      return Saved(empty);
    }
  }
  auto map = KeyMapFromDocument(std::move(*document), KeyMapNumbers::AsDouble);
  if (!map) return {map.error()->Error(), "", ""};
  data.raw.Set(std::move(*map));
  return Saved(data);
}

Outcome KeyMapNow(const std::string& bytes) {
  KeyMap map;
  if (error err = map.Unmarshal(bytes)) return {err->Error(), "", ""};
  return {"", map.Marshal().value_or("<write failed>"), ""};
}

Outcome KeyMapAsBefore(const std::string& bytes) {
  auto map = DecodeKeyMap(bytes, KeyMapNumbers::AsDouble);
  if (!map) return {map.error()->Error(), "", ""};
  return {"", EncodeKeyMap(*map).value_or("<write failed>"), ""};
}

void ExpectSameReading(const std::string& bytes) {
  const auto show = [&] { return ::testing::PrintToString(bytes.substr(0, 200)); };
  const Outcome host = ReadNow<OXConfigData>(bytes);
  EXPECT_EQ(host, ReadAsBefore<OXConfigData>(bytes)) << show() << " -> " << host.failure;
  const Outcome cf = ReadNow<CFConfigData>(bytes);
  EXPECT_EQ(cf, ReadAsBefore<CFConfigData>(bytes)) << show() << " -> " << cf.failure;
  const Outcome map = KeyMapNow(bytes);
  EXPECT_EQ(map, KeyMapAsBefore(bytes)) << show() << " -> " << map.failure;
}

const std::string kFiles[] = {
    "",
    "null",
    " {} ",
    "[1e400]",
    "\"text\"",
    "12",
    R"({"APIEndpoint": "https://api.example", "Unknown": {"b": [1.50, 2e3, -0], "a": null}, "z": "<&>"})",
    R"({"Unknown": 1e400, "Region": "us-south"})",
    R"({"Region": 1e400})",
    R"({"Region": 7, "Unknown": 1e400})",
    R"({"unknown": [1, 1e400], "unknown": 2})",
    R"({"unknown": 2, "unknown": [1, 1e400]})",
    R"({"a": {"x": 1e400}, "a": {"x": 1}})",
    R"({"region": "a", "REGION": "b", "Region": null, "HTTPTimeout": 30.0, "httptimeout": 1e2})",
    R"({"Account": {"GUID": "g", "Extra": [1e308]}, "ACCOUNT": {"Name": "n"}})",
    R"({"ConfigVersion": 3, "Target": "https://cf.example", "Unknown": [[[{"k": 1e-400}]]]})",
    R"({"ConfigVersion": 2, "Unknown": 1e400})",
    R"({"ConfigVersion": 3, "Unknown": 1e400})",
    R"({"PluginRepos": [{"Name": "r", "URL": "u"}], "pluginrepos": null})",
    R"({"SSLDisabled": "yes", "Unknown": 1e400})",
    R"({"Unknown": [1, 2,]})",
    R"({"Unknown": "\q", "Region": 1})",
    R"({"IAMToken": "tok", "Unknown": {"deep": )" + std::string(10001, '[') + "}}",
    R"({"Unknown": "\ud800", "k\udc00": 1, "Locale": "\xff"})",
    "{\"Region\":\"a\"} trailing",
};

TEST(HostFileRead, SameFailuresAndSavesAsReadingTheWholeFile) {
  for (const std::string& bytes : kFiles) ExpectSameReading(bytes);
}

// The fuzz seeds of the host files, and bytes of them changed at random.
TEST(HostFileRead, SameOnTheFuzzSeedsAndTheirMutations) {
  const char* source = std::getenv("WI_SOURCE_DIR");
  ASSERT_NE(source, nullptr);
  std::vector<std::string> seeds(std::begin(kFiles), std::end(kFiles));
  for (const auto& entry :
       std::filesystem::directory_iterator(std::filesystem::path(source) / "tests/fuzz/corpus/host_config")) {
    std::ifstream in(entry.path(), std::ios::binary);
    seeds.emplace_back((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  }
  ASSERT_GT(seeds.size(), std::size(kFiles));
  std::uint64_t state = 17;
  const auto next = [&] {
    state = state * 6364136223846793005ull + 1442695040888963407ull;
    return static_cast<std::size_t>(state >> 33);
  };
  static constexpr char kBytes[] = "{}[]:,\" \\0123456789.eE+-ntf1e400";
  for (int i = 0; i < 3000; ++i) {
    std::string bytes = seeds[next() % seeds.size()];
    if (!bytes.empty()) {
      const std::size_t at = next() % bytes.size();
      if (next() % 2 == 0) {
        bytes[at] = kBytes[next() % (sizeof kBytes - 1)];
      } else {
        bytes.insert(at, i % 3 == 0 ? "1e400" : std::string(1, kBytes[next() % (sizeof kBytes - 1)]));
      }
    }
    ExpectSameReading(bytes);
    if (HasFailure()) return;
  }
}

// A host file with a large array under a key the record does not
// know is read without building that array: only a copy of the text is kept,
// and the array is written back whole by the next save.
TEST(HostFileRead, LargeUnknownMemberIsKeptAsText) {
  std::string bytes = R"({"Region": "us-south", "UnknownList": [0)";
  for (int i = 1; i < 100'000; ++i) bytes += ",0";
  bytes += "]}";
  OXConfigData data;
  ASSERT_EQ(data.Unmarshal(bytes), nullptr);
  EXPECT_EQ(data.Region, "us-south");
  const auto saved = data.Marshal();
  ASSERT_TRUE(saved.has_value());
  EXPECT_EQ(*saved, ReadAsBefore<OXConfigData>(bytes).saved);
  const auto reread = platform::json::Parse(*saved);
  ASSERT_TRUE(reread.has_value());
  EXPECT_EQ(reread->Find("UnknownList")->Items().size(), 100'000u);
}

}  // namespace
}  // namespace wi::sdk::ostrix::configuration::core_config
