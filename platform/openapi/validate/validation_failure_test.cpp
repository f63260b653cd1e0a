/*
 * Pins the exact message texts, codes and stored fields of single failures, then how a list prints
 * when it is empty and when it holds another list.
 */
#include "platform/openapi/validate/validation_failure.h"

#include <gtest/gtest.h>

namespace wi::platform::openapi::validate {
namespace {

TEST(ValidationFailureTest, MessagesAndCodes) {
  const auto required = Required("serverName", "body");
  EXPECT_EQ(required->Error(), "serverName in body is required");
  EXPECT_EQ(errors::As<ValidationFailure>(required)->Code(), 602);

  // "Shared" differs from the allowed "shared" only in case, which is enough to fail; the failure
  // keeps the spelling it was given.
  const auto enum_fail = Enum("procType", "body", "Shared", {"dedicated", "shared"});
  ASSERT_NE(enum_fail, nullptr);
  EXPECT_EQ(enum_fail->Error(), "procType in body should be one of [dedicated shared]");
  const auto* failure = errors::As<ValidationFailure>(enum_fail);
  EXPECT_EQ(failure->Code(), 606);
  EXPECT_EQ(failure->Value(), "Shared");
  EXPECT_EQ(failure->Values(), (std::vector<std::string>{"dedicated", "shared"}));
  EXPECT_EQ(Enum("procType", "body", "shared", {"dedicated", "shared"}), nullptr);

  // The quotes inside the value come out escaped in the message, so its end stays recognisable.
  const auto bad_date = FormatOf("creationDate", "body", "date-time", "2019-03-01 \"x\"", strfmt::Default());
  ASSERT_NE(bad_date, nullptr);
  EXPECT_EQ(bad_date->Error(), R"(creationDate in body must be of type date-time: "2019-03-01 \"x\"")");
  EXPECT_EQ(errors::As<ValidationFailure>(bad_date)->Code(), 601);

  // The same format name is known to the default registry but not to this empty one, so the type
  // name is reported and not the value "x".
  const auto unknown = FormatOf("creationDate", "body", "date-time", "x", strfmt::FormatRegistry{});
  EXPECT_EQ(unknown->Error(), "date-time is an invalid type name");
  EXPECT_EQ(errors::As<ValidationFailure>(unknown)->Name(), "");
  EXPECT_EQ(errors::As<ValidationFailure>(unknown)->In(), "body");
  EXPECT_EQ(errors::As<ValidationFailure>(unknown)->Code(), 601);
}

TEST(ValidationFailureListTest, NestedListsPrintLineByLine) {
  const ValidationFailureList empty({});
  EXPECT_EQ(empty.Error(), "validation failure list");
  EXPECT_EQ(empty.Code(), 422);

  // The inner list's whole text, heading included, becomes one entry of the outer list. The
  // heading therefore appears twice, and nothing is indented to show the depth.
  const error inner = std::make_shared<ValidationFailureList>(std::vector<error>{Required("href", "body")});
  const ValidationFailureList outer({inner, Required("tenantID", "body")});
  EXPECT_EQ(outer.Error(),
            "validation failure list:\n"
            "validation failure list:\n"
            "href in body is required\n"
            "tenantID in body is required");
}

}  // namespace
}  // namespace wi::platform::openapi::validate
