// The JSON parser on any bytes, in both modes. A text that parses must survive
// a write and a second parse unchanged, must parse the same way as the first
// value of a longer text, and every number and key it holds must stay usable;
// a number read alone keeps the text it was written with. The parser agrees
// with the reader it replaced (tests/differential): the same value or the
// same failure, the place of a syntax error after a number beyond the double
// range aside. ParseMembers fails exactly where Parse fails and otherwise
// holds the wanted members of Parse's value; so does ParseSelected with a
// selection at every depth.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/json/reader.h"
#include "platform/json/value.h"
#include "platform/json/writer.h"
#include "tests/differential/json_reference.h"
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
      default: break;
    }
  }
  return deepest;
}

// The text of a syntax error from its colon on (without its place).
std::string_view WithoutPlace(std::string_view message) {
  if (!message.starts_with("invalid JSON at line ")) return message;
  const auto colon = message.find(':');
  return colon == std::string_view::npos ? message : message.substr(colon);
}

bool HoldsNumberBeyondDoubleRange(const json::Value& root) {
  std::vector<const json::Value*> pending{&root};
  while (!pending.empty()) {
    const json::Value* value = pending.back();
    pending.pop_back();
    if (value->kind() == json::Value::Kind::Number && !json::ToDouble(value->Text())) return true;
    for (const json::Value& item : value->Items()) pending.push_back(&item);
    for (const json::Value::Member& member : value->Members()) pending.push_back(&member.second);
  }
  return false;
}

void CheckAgainstReference(std::string_view text, json::ParseMode mode, const wi::Result<json::Value>& ours) {
  const auto before = wi::tests::json_reference::Parse(text, mode);
  WI_FUZZ_CHECK(ours.has_value() == before.has_value(), "the parser and the former reader agree on success");
  if (ours) {
    WI_FUZZ_CHECK(*ours == *before, "the parser and the former reader read the same value");
    return;
  }
  const std::string a = ours.error()->Error();
  const std::string b = before.error()->Error();
  // The former reader blanked a number beyond the double range out before it
  // read on, so a syntax error after one was placed within the number.
  const bool beyond_range_quirk = WithoutPlace(a) == WithoutPlace(b) && WithoutPlace(a) != a &&
                                  text.find_first_of("eE0123456789") != std::string_view::npos;
  WI_FUZZ_CHECK(a == b || beyond_range_quirk, "the parser and the former reader fail with the same text");
}

// Keys kept by ParseMembers in this harness: those of odd length.
bool OddLength(std::string_view key) { return key.size() % 2 == 1; }

void CheckParseMembers(std::string_view text, const wi::Result<json::Value>& whole) {
  const auto selected = json::ParseMembers(text, OddLength);
  WI_FUZZ_CHECK(selected.has_value() == whole.has_value(), "ParseMembers fails where Parse fails");
  if (!whole) {
    WI_FUZZ_CHECK(selected.error()->Error() == whole.error()->Error(), "ParseMembers fails as Parse does");
    return;
  }
  WI_FUZZ_CHECK(selected->holds_number_beyond_double_range == HoldsNumberBeyondDoubleRange(*whole),
                "ParseMembers sees every number beyond the double range");
  if (whole->kind() != json::Value::Kind::Object) {
    WI_FUZZ_CHECK(selected->value == *whole, "ParseMembers reads a non-object whole");
    return;
  }
  std::vector<json::Value::Member> wanted;
  for (const json::Value::Member& member : whole->Members()) {
    if (OddLength(member.first)) wanted.push_back(member);
  }
  WI_FUZZ_CHECK(selected->value == json::Value::Object(std::move(wanted)), "ParseMembers keeps the wanted members");
}

// A selection at every depth: the members of odd-length keys, every item.
class OddKeysEverywhere final : public json::Selection {
 public:
  const Selection* Member(std::string_view key) const override { return OddLength(key) ? this : nullptr; }
  const Selection* Item() const override { return this; }
};

// Values nested deeper than this are not pruned for the comparison: the
// recursion would outgrow the stack of a sanitizer build.
constexpr int kDeepestPruned = 1000;

// v with the members OddKeysEverywhere leaves out removed, at every depth;
// nothing when v is nested deeper than kDeepestPruned.
std::optional<json::Value> Pruned(const json::Value& v, int depth = 0) {
  if (depth > kDeepestPruned) return std::nullopt;
  if (v.kind() == json::Value::Kind::Array) {
    std::vector<json::Value> items;
    for (const auto& item : v.Items()) {
      auto pruned = Pruned(item, depth + 1);
      if (!pruned) return std::nullopt;
      items.push_back(std::move(*pruned));
    }
    return json::Value::Array(std::move(items));
  }
  if (v.kind() != json::Value::Kind::Object) return v;
  std::vector<json::Value::Member> members;
  for (const auto& [key, value] : v.Members()) {
    if (!OddLength(key)) continue;
    auto pruned = Pruned(value, depth + 1);
    if (!pruned) return std::nullopt;
    members.emplace_back(key, std::move(*pruned));
  }
  return json::Value::Object(std::move(members));
}

void CheckParseSelected(std::string_view text, json::ParseMode mode, const wi::Result<json::Value>& full) {
  static const OddKeysEverywhere selection;
  const auto selected = json::ParseSelected(text, mode, selection);
  WI_FUZZ_CHECK(selected.has_value() == full.has_value(), "ParseSelected fails where Parse fails");
  if (!full) {
    WI_FUZZ_CHECK(selected.error()->Error() == full.error()->Error(), "ParseSelected fails as Parse does");
    return;
  }
  WI_FUZZ_CHECK(selected->holds_number_beyond_double_range == HoldsNumberBeyondDoubleRange(*full),
                "ParseSelected sees every number beyond the double range");
  if (const auto pruned = Pruned(*full)) {
    WI_FUZZ_CHECK(selected->value == *pruned, "ParseSelected builds what its selection names");
  }
}

// Indented text grows with the square of the nesting, so deep values are
// written compactly only.
constexpr std::size_t kDeepestIndented = 64;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);

  auto first = json::Parse(text, json::ParseMode::FirstValue);
  auto whole = json::Parse(text, json::ParseMode::Whole);
  CheckAgainstReference(text, json::ParseMode::FirstValue, first);
  CheckAgainstReference(text, json::ParseMode::Whole, whole);
  CheckParseMembers(text, whole);
  CheckParseSelected(text, json::ParseMode::Whole, whole);
  CheckParseSelected(text, json::ParseMode::FirstValue, first);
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
    // After the byte order mark that may open the text, and blanks.
    std::string_view written = text;
    if (written.starts_with("\xEF\xBB\xBF")) written.remove_prefix(3);
    written = written.substr(written.find_first_not_of(" \t\r\n"));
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
