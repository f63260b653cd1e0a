#include "sdk/ostrix/authentication/token.h"

#include <gtest/gtest.h>

#include "platform/os/testing/temp_dir.h"
#include "sdk/ostrix/authentication/client_credentials.h"
#include "sdk/ostrix/authentication/errors.h"

namespace wi::sdk::ostrix::authentication {
namespace {

TEST(Token, DisplayFormIsTypeBlankAccessTokenTrimmed) {
  EXPECT_EQ((Token{"abc", "r", "Bearer"}).DisplayForm(), "Bearer abc");
  EXPECT_EQ((Token{"abc", "r", ""}).DisplayForm(), "abc");
  EXPECT_EQ((Token{"", "r", "Bearer"}).DisplayForm(), "Bearer");
  EXPECT_EQ((Token{" x ", "", "\tbearer"}).DisplayForm(), "bearer  x");
  // Unicode white space is trimmed as well.
  EXPECT_EQ((Token{"abc\u3000", "", "\u00A0Bearer"}).DisplayForm(), "Bearer abc");
  EXPECT_EQ((Token{"\u2028", "", ""}).DisplayForm(), "");
}

TEST(TypedErrors, EnglishTexts) {
  EXPECT_EQ(NewInvalidTokenError("expired")->Error(), "Invalid token: expired");
  EXPECT_EQ(NewInvalidGrantTypeError("bad grant")->Error(), "Invalid grant type: bad grant");
  EXPECT_EQ(NewServerError(400, "OXE1", "went wrong {{.X}}")->Error(),
            "Remote server error. Status code: 400, error code: OXE1, message: went wrong {{.X}}");
}

TEST(ClientCredentials, BasicAuthorisationIsStandardBase64WithPadding) {
  EXPECT_EQ(BasicAuthorization("cf", ""), "Basic Y2Y6");
  EXPECT_EQ(BasicAuthorization("ox", "ox"), "Basic b3g6b3g=");
  EXPECT_EQ(BasicAuthorization("user", "pass"), "Basic dXNlcjpwYXNz");
}

TEST(ClientCredentials, IAMClientIsASettingWithAPublicDefault) {
  platform::os::testing::ScopedEnv env;
  for (const auto& name : {"RUZIRUZIDARE_IAM_CLIENT_ID", "OSTRIX_IAM_CLIENT_ID", "RUZIRUZIDARE_IAM_CLIENT_SECRET",
                           "OSTRIX_IAM_CLIENT_SECRET"}) {
    env.Unset(name);
  }
  EXPECT_EQ(IAMClientID(), "ox");
  EXPECT_EQ(IAMClientSecret(), "ox");
  env.Set("OSTRIX_IAM_CLIENT_ID", "legacy");
  env.Set("RUZIRUZIDARE_IAM_CLIENT_SECRET", "s3");
  EXPECT_EQ(IAMClientID(), "legacy");
  EXPECT_EQ(IAMClientSecret(), "s3");
  env.Set("RUZIRUZIDARE_IAM_CLIENT_ID", "current");
  EXPECT_EQ(IAMClientID(), "current");
}

}  // namespace
}  // namespace wi::sdk::ostrix::authentication
