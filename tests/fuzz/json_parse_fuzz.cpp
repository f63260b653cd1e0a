// The JSON parser on any bytes, in both modes. A text that parses must survive
// a write and a second parse unchanged, must parse the same way as the first
// value of a longer text, and every number and key it holds must stay usable;
// a number read alone keeps the text it was written with.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/json/reader.h"
#include "platform/json/value.h"
#include "platform/json/writer.h"
#include "tests/fuzz/fuzz_check.h"

namespace {

namespace json = wi::platform::json;

// Visits every value without recursion (parsed values may nest thousands
// deep) and returns the deepest nesting.
std::size_t CheckEveryPart(const json::Value& root) {
  std::size_t deepest = 0;
  std::vector<std::pair<const json::Value*, std::size_t>> pending{{&root, 1}};
  while (!pending.empty()) {
    const auto [value, depth] = pending.back();
    pending.pop_back();
    deepest = std::max(deepest, depth);
    switch (value->kind()) {
      case json::Value::Kind::Number:
        WI_FUZZ_CHECK(!value->Text().empty(), "a number keeps its text");
        // Too large for a double is an error value; nothing else may happen.
        (void)json::ToDouble(value->Text());
        break;
      case json::Value::Kind::Array:
        for (const json::Value& item : value->Items()) pending.emplace_back(&item, depth + 1);
        break;
      case json::Value::Kind::Object:
        for (const json::Value::Member& member : value->Members()) {
          WI_FUZZ_CHECK(value->Find(member.first) != nullptr, "every key of an object is found");
          WI_FUZZ_CHECK(json::KeysEqualFold(member.first, member.first), "a key equals itself");
          pending.emplace_back(&member.second, depth + 1);
        }
        break;
      default:
        break;
    }
  }
  return deepest;
}

// Indented text grows with the square of the nesting, so deep values are
// written compactly only.
constexpr std::size_t kDeepestIndented = 64;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);

  auto first = json::Parse(text, json::ParseMode::FirstValue);
  auto whole = json::Parse(text, json::ParseMode::Whole);
  if (!whole) {
    WI_FUZZ_CHECK(!whole.error()->Error().empty(), "a parse failure says why");
  }
  if (!first) {
    WI_FUZZ_CHECK(!first.error()->Error().empty(), "a parse failure says why");
    WI_FUZZ_CHECK(!whole, "a text that is one whole value also has a first value");
    return 0;
  }
  if (whole) {
    WI_FUZZ_CHECK(*whole == *first, "both modes read the same single value");
  }
  const std::size_t deepest = CheckEveryPart(*first);
  if (first->kind() == json::Value::Kind::Number) {
    const std::string_view written = text.substr(text.find_first_not_of(" \t\r\n"));
    WI_FUZZ_CHECK(written.starts_with(first->Text()), "a number keeps the text it was written with");
  }

  // What was read writes out, and the written text reads back as the same value.
  for (const json::WriterOptions& options : {json::WriterOptions{}, json::WriterOptions{"  ", true}}) {
    if (!options.indent.empty() && deepest > kDeepestIndented) continue;
    auto written = json::Marshal(*first, options);
    WI_FUZZ_CHECK(written.has_value(), "a parsed value can be written");
    auto again = json::Parse(*written, json::ParseMode::Whole);
    WI_FUZZ_CHECK(again.has_value(), "the writer's output parses");
    WI_FUZZ_CHECK(*again == *first, "the value survives a write and a parse");
  }
  return 0;
}
