// Free JSON values inside a model: kept as read from a reply, doubles
// through UnmarshalBinary.
#include "models/free_value.h"

#include <gtest/gtest.h>

#include "models/model.h"

namespace wi::models {
namespace {

// Pairs a required free value with an optional string, so both rules show in one text: an empty
// Payload is still written as null, while an empty Note leaves its key out.
struct Envelope {
  Object Payload{};
  std::string Note{};
};

// The pointer is unnamed and never read; its type alone selects this overload. The static table is
// built on the first call, so the returned reference stays valid afterwards.
const ModelTable<Envelope>& ModelTableOf(const Envelope*) {
  static const ModelTable<Envelope> table{"Envelope",
                                          {
                                              Field<&Envelope::Payload, Rule::R>("Payload", "payload"),
                                              Field<&Envelope::Note, Rule::O>("Note", "note"),
                                          }};
  return table;
}

TEST(FreeValueTest, ReplyNumbersKeepTheirTextUnmarshalBinaryMakesDoubles) {
  const std::string text = R"({"payload":{"n":1.50,"big":12345678901234567890,"list":[1E2,"x",null]}})";
  Envelope from_reply{};
  // Reading from an already parsed value is the path that keeps number text, so 1.50 must come
  // back with its trailing zero.
  ASSERT_EQ(ReadJSON(from_reply, platform::json::Parse(text, platform::json::ParseMode::FirstValue).value()), nullptr);
  EXPECT_EQ(MarshalBinary(from_reply).value(), text);

  Envelope through_binary{};
  ASSERT_EQ(UnmarshalBinary(through_binary, text), nullptr);
  // Going through a double loses spelling and digits: 1.50 becomes 1.5, 1E2 becomes 100, and the
  // 20-digit integer keeps 17 digits with zeros behind them.
  EXPECT_EQ(MarshalBinary(through_binary).value(),
            R"({"payload":{"n":1.5,"big":12345678901234567000,"list":[100,"x",null]}})");
}

// Texts the JSON parser alone refuses: a number beyond the double range keeps
// its text in a reply's free value (and fails UnmarshalBinary, which makes
// doubles); a lone surrogate escape reads as U+FFFD; -0 stays -0.
TEST(FreeValueTest, OutOfRangeNumbersLoneSurrogatesAndNegativeZero) {
  struct Case {
    const char* text;
    const char* from_reply;
    const char* through_binary;  // nullptr: UnmarshalBinary fails
  } cases[] = {
      {R"({"payload":{"n":1e400,"m":[-1E+999]}})", R"({"payload":{"n":1e400,"m":[-1E+999]}})", nullptr},
      {R"({"payload":"\ud83d","note":"\udc00!"})", "{\"payload\":\"\uFFFD\",\"note\":\"\uFFFD!\"}",
       "{\"payload\":\"\uFFFD\",\"note\":\"\uFFFD!\"}"},
      {R"({"payload":[-0,-0.0,0]})", R"({"payload":[-0,-0.0,0]})", R"({"payload":[-0,-0,0]})"},
  };
  for (const auto& c : cases) {
    Envelope from_reply{};
    const auto parsed = platform::json::Parse(c.text, platform::json::ParseMode::FirstValue);
    ASSERT_TRUE(parsed.has_value()) << c.text << " -> " << parsed.error()->Error();
    ASSERT_EQ(ReadJSON(from_reply, *parsed), nullptr) << c.text;
    EXPECT_EQ(MarshalBinary(from_reply).value(), c.from_reply) << c.text;
    Envelope through_binary{};
    const error err = UnmarshalBinary(through_binary, c.text);
    // A double ends near 1.8e308, so 1e400 and -1E+999 fit none and the read must fail, although
    // the reply path above accepts the same text.
    if (c.through_binary == nullptr) {
      ASSERT_NE(err, nullptr) << c.text;
      EXPECT_NE(err->Error().find("cannot unmarshal number"), std::string::npos) << err->Error();
    } else {
      // The streamed message is evaluated only when the assertion fails, so err is not
      // dereferenced while it is null.
      ASSERT_EQ(err, nullptr) << c.text << " -> " << err->Error();
      EXPECT_EQ(MarshalBinary(through_binary).value(), c.through_binary) << c.text;
    }
  }
}

TEST(FreeValueTest, NullIsTheEmptyValue) {
  Envelope e{};
  EXPECT_EQ(MarshalBinary(e).value(), R"({"payload":null})");
  EXPECT_EQ(Validate(e)->Error(), "validation failure list:\npayload in body is required");
  ASSERT_EQ(UnmarshalBinary(e, R"({"payload":[true],"note":"<"})"), nullptr);
  EXPECT_EQ(MarshalBinary(e).value(), R"({"payload":[true],"note":"\u003c"})");
  EXPECT_EQ(PrintModel(&e), "&{Payload:[true] Note:<}");
}

}  // namespace
}  // namespace wi::models
