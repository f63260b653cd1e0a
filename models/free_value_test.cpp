// Free JSON values inside a model: kept as read from a reply, doubles
// through UnmarshalBinary.
#include <gtest/gtest.h>

#include "models/free_value.h"
#include "models/model.h"

namespace wi::models {
namespace {

struct Envelope {
  Object Payload{};
  std::string Note{};
};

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
  ASSERT_EQ(ReadJSON(from_reply, platform::json::Parse(text, platform::json::ParseMode::FirstValue).value()),
            nullptr);
  EXPECT_EQ(MarshalBinary(from_reply).value(), text);

  Envelope through_binary{};
  ASSERT_EQ(UnmarshalBinary(through_binary, text), nullptr);
  EXPECT_EQ(MarshalBinary(through_binary).value(),
            R"({"payload":{"n":1.5,"big":12345678901234567000,"list":[100,"x",null]}})");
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
