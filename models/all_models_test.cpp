// Every model of the list, filled from its own field table, writes, reads
// back and writes the same bytes again, in both the body and the binary form.
#include "models/all_models.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "models/allowed_values.h"
#include "models/model.h"
#include "models/test_texts.h"

namespace wi::models {
namespace {

namespace json = platform::json;

// JSON values to try for a field, until one reads: a date-time text also fits
// a text field, the others fit numbers, booleans, lists and nested models.
constexpr std::string_view kCandidates[] = {
    R"("2024-03-01T12:30:05.123Z")", "2.5", "true", R"(["a"])", "[{}]", "{}",
};

std::string Quote(std::string_view key) { return "\"" + std::string(key) + "\""; }

// An object with a value for every field of M that one of the candidates fits.
template <class M>
std::string FilledObject(std::vector<std::string>& keys) {
  std::string object = "{";
  for (const auto& field : ModelTableOf(static_cast<const M*>(nullptr)).fields) {
    for (std::string_view candidate : kCandidates) {
      const std::string member = Quote(field.key) + ":" + std::string(candidate);
      auto parsed = json::Parse("{" + member + "}");
      M probe{};
      if (!parsed || ReadJSON(probe, *parsed) != nullptr) continue;
      if (object.size() > 1) object += ",";
      object += member;
      keys.emplace_back(field.key);
      break;
    }
  }
  return object + "}";
}

using test_texts::Compact;

TEST(AllModelsTest, EveryModelWritesReadsAndWritesTheSameBytes) {
  ASSERT_EQ(InitAllowedValues(), nullptr);
  AllModels::ForEach([]<class M>() {
    SCOPED_TRACE(ModelTableOf(static_cast<const M*>(nullptr)).name);
    std::vector<std::string> keys;
    const std::string filled = FilledObject<M>(keys);
    EXPECT_EQ(keys.size(), ModelTableOf(static_cast<const M*>(nullptr)).fields.size())
        << "every field reads one of the candidate values: " << filled;

    M first{};
    auto parsed = json::Parse(filled);
    ASSERT_TRUE(parsed.has_value());
    ASSERT_EQ(ReadJSON(first, *parsed), nullptr) << filled;
    const std::string written = Compact(first);
    for (const std::string& key : keys) EXPECT_NE(written.find(Quote(key) + ":"), std::string::npos) << key;

    M second{};
    auto reparsed = json::Parse(written);
    ASSERT_TRUE(reparsed.has_value()) << written;
    ASSERT_EQ(ReadJSON(second, *reparsed), nullptr) << written;
    EXPECT_EQ(Compact(second), written);

    auto binary = MarshalBinary(first);
    ASSERT_TRUE(binary.has_value());
    M third{};
    ASSERT_EQ(UnmarshalBinary(third, *binary), nullptr) << *binary;
    EXPECT_EQ(MarshalBinary(third).value(), *binary);
  });
}

}  // namespace
}  // namespace wi::models
