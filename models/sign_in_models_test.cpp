// Broker sign-in, health and version records, and the user-access role tables.

#include <gtest/gtest.h>

#include "models/access_token.h"
#include "models/allowed_values.h"
#include "models/datastore/user_access_cloud_instance_map.h"
#include "models/health.h"
#include "models/model.h"
#include "models/test_texts.h"
#include "models/token.h"
#include "models/user_access.h"
#include "models/user_info.h"
#include "models/version.h"
#include "platform/openapi/validate/validation_failure.h"

namespace wi::models {
namespace {

using test_texts::Text;

// Takes a format registry, which the shared helper of this name does not, so a test can choose the
// formats that Validate knows. Without the argument, Validate receives a null registry.
std::string ValidationText(const auto& model, const platform::openapi::strfmt::FormatRegistry* formats = nullptr) {
  const error err = Validate(model, formats);
  return err ? err->Error() : "valid";
}

// Separates the two places where a token can fail. A missing or null key still reads and is
// reported by validation, but an expires of "tomorrow" or 17 already stops the read.
TEST(TokenTest, ReadValidateAndWriteBack) {
  struct Case {
    const char* json;
    bool reads;
    std::string validation;
    std::string written;
  } cases[] = {
      {"{}", true,
       "validation failure list:\naccessToken in body is required\nexpires in body is required\n"
       "refreshToken in body is required\ntype in body is required",
       R"({"accessToken":null,"expires":null,"refreshToken":null,"type":null})"},
      {R"({"accessToken":"a","expires":"2019-03-01T12:30:05Z","refreshToken":"r","type":"bearer"})", true, "valid",
       R"({"accessToken":"a","expires":"2019-03-01T12:30:05.000Z","refreshToken":"r","type":"bearer"})"},
      {R"({"accessToken":"a","expires":null,"refreshToken":"r","type":"bearer"})", true,
       "validation failure list:\nexpires in body is required",
       R"({"accessToken":"a","expires":null,"refreshToken":"r","type":"bearer"})"},
      {R"({"accessToken":"a","expires":"tomorrow","refreshToken":"r","type":"bearer"})", false, "", ""},
      {R"({"accessToken":"a","expires":17,"refreshToken":"r","type":"bearer"})", false, "", ""},
  };
  // Each case runs through reading, validating and writing. Times come back with three fraction
  // digits, so 12:30:05Z is written as 12:30:05.000Z.
  for (const Case& c : cases) {
    Token token;
    const error err = UnmarshalBinary(token, c.json);
    EXPECT_EQ(err == nullptr, c.reads) << c.json;
    // After a failed read there is no token worth checking, which is why those cases leave the
    // last two columns empty.
    if (!c.reads) continue;
    EXPECT_EQ(ValidationText(token), c.validation) << c.json;
    EXPECT_EQ(Text(token), c.written) << c.json;
  }
}

// The token is complete and its time is well formed, so the failure can come only from the
// registry, which does not know the date-time format.
TEST(TokenTest, ARegistryWithoutDateTimeFailsOnExpires) {
  Token token;
  ASSERT_EQ(UnmarshalBinary(token, R"({"accessToken":"a","expires":"2019-03-01T12:30:05Z","refreshToken":"r",)"
                                   R"("type":"bearer"})"),
            nullptr);
  const platform::openapi::strfmt::FormatRegistry empty;
  EXPECT_EQ(ValidationText(token, &empty), "validation failure list:\ndate-time is an invalid type name");
  const error err = Validate(token, &empty);
  // Unwraps the list to its first entry to reach the code and the name, which the text does not
  // show separately.
  const auto* failure = platform::errors::As<platform::openapi::validate::ValidationFailure>(
      platform::errors::As<platform::openapi::validate::ValidationFailureList>(err)->Errors()[0]);
  ASSERT_NE(failure, nullptr);
  EXPECT_EQ(failure->Code(), 601);
  // The failure is about the format's type name, so it carries no key name, and the text does not
  // mention expires.
  EXPECT_EQ(failure->Name(), "");
}

// Pairs two arrays by index: what the models produce and what is expected. A new case must be
// added to both at the same position, since the loop takes its length from the first and indexes
// the second with it.
TEST(SignInModelsTest, RequiredAndOptionalTexts) {
  struct Case {
    std::string written;
    std::string validation;
  } cases[] = {
      {Text(UserInfo{.Email = "e", .ID = "i", .ImageURL = "", .Name = "n"}), "valid"},
      {Text(UserInfo{}), ValidationText(UserInfo{})},
      {Text(Health{.Status = ""}), ValidationText(Health{.Status = ""})},
      {Text(Health{}), ValidationText(Health{})},
      {Text(AccessToken{}), ValidationText(AccessToken{})},
      {Text(Version{}), ValidationText(Version{})},
  };
  // An empty optional text such as ImageURL is left out, whereas the required Status is written
  // even when it is "" and passes. An unset Status is written as null and fails.
  const Case expected[] = {
      {R"({"email":"e","id":"i","name":"n"})", "valid"},
      {R"({"email":null,"id":null,"name":null})",
       "validation failure list:\nemail in body is required\nid in body is required\nname in body is required"},
      {R"({"status":""})", "valid"},
      {R"({"status":null})", "validation failure list:\nstatus in body is required"},
      {R"({"accessToken":null})", "validation failure list:\naccessToken in body is required"},
      {"{}", "valid"},
  };
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    EXPECT_EQ(cases[i].written, expected[i].written) << i;
    EXPECT_EQ(cases[i].validation, expected[i].validation) << i;
  }
  // The build date is kept as plain text, so a value that is no date reads without error and is
  // written back unchanged.
  Version version;
  ASSERT_EQ(UnmarshalBinary(version, R"({"buildDate":"not a date","version":"1.2"})"), nullptr);
  EXPECT_EQ(Text(version), R"({"buildDate":"not a date","version":"1.2"})");
}

// The tables must be built before they are read, so a failed build ends the test. The vectors are
// compared element by element, which makes the order of the roles part of the check.
TEST(UserAccessRolesTest, BothTablesHoldTheFourRolesInOrder) {
  ASSERT_EQ(InitAllowedValues(), nullptr);
  const std::vector<std::string> roles{"user-admin", "user-readonly", "service-admin", "service-readonly"};
  EXPECT_EQ(userAccessRoles.Values(), roles);
  EXPECT_EQ(datastore::UserAccessRoles(), roles);
  // Building again changes nothing.
  ASSERT_EQ(InitAllowedValues(), nullptr);
  // A second build that appended instead of replacing would leave eight entries here rather than
  // four.
  EXPECT_EQ(userAccessRoles.Values(), roles);
  EXPECT_EQ(datastore::UserAccessRoles(), roles);
}

}  // namespace
}  // namespace wi::models
