#include "sdk/ostrix/configuration/core_config/token_info.h"

#include <gtest/gtest.h>

namespace wi::sdk::ostrix::configuration::core_config {
namespace {

// URL-safe base64 without padding, as tokens carry their parts.
std::string EncodeTokenPart(std::string_view bytes) {
  static constexpr char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
  std::string out;
  std::size_t i = 0;
  for (; i + 2 < bytes.size(); i += 3) {
    unsigned v = (unsigned char)bytes[i] << 16 | (unsigned char)bytes[i + 1] << 8 | (unsigned char)bytes[i + 2];
    for (int s = 18; s >= 0; s -= 6) out.push_back(kLetters[(v >> s) & 63]);
  }
  if (i + 1 == bytes.size()) {
    unsigned v = (unsigned char)bytes[i] << 16;
    out.push_back(kLetters[(v >> 18) & 63]);
    out.push_back(kLetters[(v >> 12) & 63]);
  } else if (i + 2 == bytes.size()) {
    unsigned v = (unsigned char)bytes[i] << 16 | (unsigned char)bytes[i + 1] << 8;
    for (int s = 18; s >= 6; s -= 6) out.push_back(kLetters[(v >> s) & 63]);
  }
  return out;
}

std::string BearerToken(std::string_view payload) {
  return "Bearer " + EncodeTokenPart(R"({"kid":"20240101","alg":"RS256"})") + "." + EncodeTokenPart(payload) +
         ".c2lnbmF0dXJl";
}

const char kClaims[] =
    R"({"iam_id":"IBMid-55000ABCDE","id":"IBMid-55000ABCDE","realmid":"IBMid","identifier":"55000ABCDE",)"
    R"("given_name":"Ann","family_name":"Berg","name":"Ann Berg","email":"ann.berg@example.com",)"
    R"("sub":"ann.berg@example.com","account":{"valid":true,"bss":"1a2b3c","ketrin":"k-778899"},)"
    R"("iat":1700000000,"exp":1700003600,"iss":"https://iam.example.com/identity","grant_type":"password",)"
    R"("scope":"ibm openid","client_id":"bx","acr":1,"amr":["pwd"]})";

TEST(IAMTokenInfo, ClaimsOfARealLookingToken) {
  IAMTokenInfo info = NewIAMTokenInfo(BearerToken(kClaims));
  EXPECT_EQ(info.UserEmail, "ann.berg@example.com");
  EXPECT_EQ(info.IAMID, "IBMid-55000ABCDE");
  EXPECT_EQ(info.Accounts.AccountID, "1a2b3c");
  EXPECT_EQ(info.Accounts.KetrinAccountID, "k-778899");
  EXPECT_EQ(info.Firstname, "Ann");
  EXPECT_EQ(info.Fullname, "Ann Berg");
  EXPECT_EQ(info.GrantType, "password");
  EXPECT_EQ(info.Expiray.time.time_since_epoch().count(), 1700003600);
}

TEST(IAMTokenInfo, UrlSafeLettersInThePayloadAndExtraParts) {
  // "??>" encodes with "_" and "-" in the URL-safe alphabet.
  const std::string payload = R"({"email":"a@b.c","name":"??>>??~~"})";
  ASSERT_NE(EncodeTokenPart(payload).find_first_of("-_"), std::string::npos);
  EXPECT_EQ(NewIAMTokenInfo(BearerToken(payload)).UserEmail, "a@b.c");
  EXPECT_EQ(NewIAMTokenInfo(BearerToken(payload) + ".more.parts").UserEmail, "a@b.c");
}

TEST(IAMTokenInfo, EverythingEmptyWhenAnyPartFails) {
  struct Case {
    std::string token;
    const char* why;
  } cases[] = {
      {"", "empty"},
      {"Bearer abcdef", "no dot"},
      {"Bearer abc." + EncodeTokenPart(R"({"email":"a@b.c"})"), "one dot"},
      {"Bearer h.x" + EncodeTokenPart(R"({"email":"a@b.c"})").substr(0, 4) + "a.s", "length leaves 1"},
      {"Bearer h.@@@@.s", "letters outside the alphabet"},
      {BearerToken(R"({"email":"a@b.c","exp":1.5})"), "exp with a fraction"},
      {BearerToken(R"({"email":"a@b.c","exp":1e9})"), "exp with an exponent"},
      {BearerToken(R"({"email":"a@b.c","account":"text"})"), "account not an object"},
      {BearerToken(R"({"email":5})"), "claim of the wrong type"},
      {BearerToken(R"(["email"])"), "not an object"},
      {BearerToken("not json"), "not JSON"},
  };
  for (const auto& c : cases) {
    IAMTokenInfo info = NewIAMTokenInfo(c.token);
    EXPECT_EQ(info.UserEmail, "") << c.why;
    EXPECT_EQ(info.IAMID, "") << c.why;
    EXPECT_EQ(info.Accounts.KetrinAccountID, "") << c.why;
  }
}

TEST(IAMTokenInfo, ClaimKeysInOtherCaseAndNullsAreRead) {
  IAMTokenInfo info = NewIAMTokenInfo(BearerToken(R"({"Email":"x@y.z","exp":null,"IAM_ID":"id-1"})"));
  EXPECT_EQ(info.UserEmail, "x@y.z");
  EXPECT_EQ(info.IAMID, "id-1");
}

// A claim met twice reads twice: a later null keeps the earlier value, a later
// object fills the same record.
TEST(IAMTokenInfo, RepeatedClaimsReadInTheirOrder) {
  IAMTokenInfo info = NewIAMTokenInfo(
      Token(R"({"email":"a@b.c","email":null,"name":"A","NAME":"B","account":{"bss":"1"},"account":{"ketrin":"k"}})"));
  EXPECT_EQ(info.UserEmail, "a@b.c");
  EXPECT_EQ(info.Fullname, "B");
  EXPECT_EQ(info.Accounts.AccountID, "1");
  EXPECT_EQ(info.Accounts.KetrinAccountID, "k");
  auto [name, email, guid] = NewUAATokenInfo(Token(R"({"user_name":"ann","User_Name":null,"user_id":"u"})"));
  EXPECT_EQ(name, "ann");
  EXPECT_EQ(guid, "u");
}

TEST(UAATokenInfo, ThreeClaimsOrThreeEmptyTexts) {
  auto [name, email, guid] = NewUAATokenInfo(BearerToken(R"({"user_name":"ann","email":"ann@cf.io","user_id":"u-1"})"));
  EXPECT_EQ(name, "ann");
  EXPECT_EQ(email, "ann@cf.io");
  EXPECT_EQ(guid, "u-1");
  auto [n2, e2, g2] = NewUAATokenInfo("");
  EXPECT_EQ(n2 + e2 + g2, "");
  auto [n3, e3, g3] = NewUAATokenInfo(BearerToken(R"({"user_name":"ann"})"));
  EXPECT_EQ(n3, "ann");
  EXPECT_EQ(e3, "");
}

TEST(Base64Decode, PaddingAndErrors) {
  EXPECT_EQ(*base64Decode("YQ"), "a");
  EXPECT_EQ(*base64Decode("YWI"), "ab");
  EXPECT_EQ(*base64Decode("YWJj"), "abc");
  EXPECT_EQ(*base64Decode("YQ=="), "a");
  EXPECT_EQ(*base64Decode("-_8"), "\xfb\xff");
  EXPECT_FALSE(base64Decode("YWJjZ"));
  EXPECT_FALSE(base64Decode("YW=j"));
  EXPECT_FALSE(base64Decode("YW+/"));
}

TEST(JsonTime, WholeSecondsBothWays) {
  jsonTime t;
  ASSERT_EQ(t.UnmarshalJSON("1700000000"), nullptr);
  EXPECT_EQ(*t.MarshalJSON(), "1700000000");
  EXPECT_NE(t.UnmarshalJSON("1.5"), nullptr);
  EXPECT_NE(t.UnmarshalJSON("\"1\""), nullptr);
  EXPECT_EQ(*t.MarshalJSON(), "1700000000");
}

}  // namespace
}  // namespace wi::sdk::ostrix::configuration::core_config
