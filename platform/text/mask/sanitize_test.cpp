#include "platform/text/mask/sanitize.h"

#include <gtest/gtest.h>
#include <re2/re2.h>

#include <random>

namespace wi::platform::text::mask {
namespace {

struct Case {
  const char* name;
  std::string in;
  std::string out;
};

class SanitizeTable : public ::testing::TestWithParam<Case> {};

TEST_P(SanitizeTable, Masks) { EXPECT_EQ(Sanitize(GetParam().in), GetParam().out); }

const std::string H = "[PRIVATE DATA HIDDEN]";

INSTANTIATE_TEST_SUITE_P(
    Cases, SanitizeTable,
    ::testing::Values(
        // Header lines.
        Case{"bearer_header_loses_its_cr", "GET / HTTP/1.1\r\nAuthorization: Bearer abc.def\r\nHost: h\r\n\r\n",
             "GET / HTTP/1.1\r\nAuthorization: " + H + "\nHost: h\r\n\r\n"},
        Case{"x_auth_header", "X-Auth-Refresh-Token: r1\r\nX-Other: v\r\n", "X-Auth-Refresh-Token: " + H + "\nX-Other: v\r\n"},
        Case{"header_names_are_case_sensitive", "x-auth-token: v\r\nauthorization: v\r\n",
             "x-auth-token: v\r\nauthorization: v\r\n"},
        Case{"header_only_at_line_start", "Via: Authorization: x\r\n", "Via: Authorization: x\r\n"},
        Case{"empty_bearer", "Authorization: Bearer\r\n", "Authorization: " + H + "\n"},
        // Query and form parameters.
        Case{"access_token_then_more", "GET /?access_token=abc&b=1 HTTP/1.1", "GET /?access_token=" + H + "&b=1 HTTP/1.1"},
        Case{"password_to_end_of_text", "POST /?Password=abc HTTP/1.1\r\nHost: h\r\n\r\n", "POST /?Password=" + H},
        Case{"passcode_and_apikey_in_form", "passcode=1234&APIKEY=k&grant_type=x", "passcode=" + H + "&APIKEY=" + H + "&grant_type=x"},
        Case{"other_parameters_untouched", "user=me&tokens_left=3", "user=me&tokens_left=3"},
        // JSON values.
        Case{"json_secrets", R"({"access_token":"a1","refresh_token":"r1","apikey":"k1","token_type":"bearer","n":1})",
             R"({"access_token":")" + H + R"(","refresh_token":")" + H + R"(","apikey":")" + H +
                 R"(","token_type":"bearer","n":1})"},
        Case{"camel_case_keys", R"({"accessToken": "a", "refreshToken":"r", "userPassword" :"p"})",
             R"({"accessToken":")" + H + R"(", "refreshToken":")" + H + R"(", "userPassword" :"p"})"},
        Case{"number_value_kept", R"({"token":12,"x":"y"})", R"({"token":12,"x":"y"})"},
        Case{"comma_inside_value_hidden_whole", R"({"password":"se,cret","user":"u"})",
             R"({"password":")" + H + R"(","user":"u"})"},
        Case{"escaped_quote_and_comma_inside_value", R"({"apikey":"a\",b","z":"1"})", R"({"apikey":")" + H + R"(","z":"1"})"},
        Case{"value_runs_to_last_quote_before_comma", "{\"token\":\"abc\"}\n{\"other\":\"v\"}", "{\"token\":\"" + H + "\"}"},
        Case{"key_with_keyword_after_underscore", R"({"my_password":"p","password_hint":"h"})",
             R"({"my_password":")" + H + R"(","password_hint":"h"})"},
        Case{"pretty_printed", "{\n  \"token\": \"t\",\n  \"name\": \"n\"\n}", "{\n  \"token\":\"" + H + "\",\n  \"name\": \"n\"\n}"},
        Case{"json_secret_holding_a_parameter_name_hidden_whole",
             "HTTP/1.1 200 OK\r\n\r\n{\"password\": \"my token=abc\", \"scope\": \"all\"}",
             "HTTP/1.1 200 OK\r\n\r\n{\"password\":\"" + H + "\", \"scope\": \"all\"}"},
        Case{"bytes_that_are_not_utf8", "GET /?token=\xff\xfe&x=1", "GET /?token=" + H + "&x=1"},
        Case{"nothing_to_hide", "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\n\r\n{\"name\":\"vm\"}",
             "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\n\r\n{\"name\":\"vm\"}"}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

// The masking rules as regular expressions, applied with RE2 (leftmost-first,
// bytes as Latin-1): what Sanitize must give on any input.
std::string SanitizeWithRegularExpressions(std::string_view dump) {
  RE2::Options options;
  options.set_encoding(RE2::Options::EncodingLatin1);
  static const RE2 header(R"((?m)^(Authorization|X-Auth\S*): .*)", options);
  static const RE2 json(
      R"re((?i)"([^"]*(password|token|apikey)[^"_]*)":\s*(?:"(?:[^"\\]|\\.)*"(?:[^,]*")?|"[^,]*"))re", options);
  static const RE2 parameter(R"((?i)(password|token|apikey|passcode)=[^&]*(&|$))", options);
  std::string text(dump);
  RE2::GlobalReplace(&text, header, "\\1: " + H);
  RE2::GlobalReplace(&text, json, "\"\\1\":\"" + H + "\"");
  RE2::GlobalReplace(&text, parameter, "\\1=" + H + "\\2");
  return text;
}

// Random dumps made of the pieces the rules look at, many times over.
TEST(Sanitize, GivesWhatTheRegularExpressionsGiveOnAnyMixOfThePiecesTheyMatch) {
  const std::vector<std::string> pieces = {
      "\"", "\"", "\"", ":", ": ", ",", "\\", "\\\"", "\n", "\r\n", " ", "\t", "\f", "&", "=", "_", "a", "Zq", "{", "}",
      "password", "PassWord", "token", "TOKEN", "apikey", "ApiKey", "passcode", "pass", "tok", "\xff", "\xc3\xa9",
      "Authorization: ", "Authorization:", "Authorization", "X-Auth", "X-Auth-Token: ", "X-Auth:x: ", "\nX-Auth",
      "\nAuthorization: ", "\"token\":", "\"my_token\": \"", "\"password_hint\":\"", "token=", "?apikey=",
  };
  std::mt19937 random(20261216);
  std::uniform_int_distribution<std::size_t> piece(0, pieces.size() - 1);
  std::uniform_int_distribution<int> length(0, 40);
  for (int round = 0; round < 20000; ++round) {
    std::string dump;
    for (int n = length(random); n > 0; --n) dump += pieces[piece(random)];
    ASSERT_EQ(Sanitize(dump), SanitizeWithRegularExpressions(dump)) << "dump: " << testing::PrintToString(dump);
  }
}

TEST(Sanitize, GivesWhatTheRegularExpressionsGiveOnTheTableAndOnEmptyText) {
  EXPECT_EQ(Sanitize(""), "");
  for (const auto& c : {std::string("Authorization: a\nAuthorization: b"), std::string("X-Auth: \n"),
                        std::string("\"token\":\"\\\nx\",\"y\""), std::string("token=")}) {
    EXPECT_EQ(Sanitize(c), SanitizeWithRegularExpressions(c)) << c;
  }
}

}  // namespace
}  // namespace wi::platform::text::mask
