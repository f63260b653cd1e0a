/*
 * Pins the exact text Sanitize returns for small hand-written dumps. Each row of the table at the
 * end pairs an input with its whole expected output, so a row also fails when text around a secret
 * changes or goes missing. GoogleTest turns the rows into separate tests that share one body and
 * keep no state between them, so their order does not matter.
 */
#include "platform/text/mask/sanitize.h"

#include <gtest/gtest.h>

namespace wi::platform::text::mask {
namespace {

struct Case {
  // Becomes the last part of the test's name, so it has to be unique in the table and hold only
  // letters, digits and underscores.
  const char* name;
  // The rows build this from plain literals, which end at the first zero byte; a dump containing
  // one needs a std::string made with an explicit length.
  std::string in;
  // Includes the rewriting that comes with masking: a plain key loses the blanks around its colon
  // ("userPassword" :"p" comes back with a bare colon), while a key holding escapes keeps them.
  std::string out;
};

class SanitizeTable : public ::testing::TestWithParam<Case> {};

TEST_P(SanitizeTable, Masks) { EXPECT_EQ(Sanitize(GetParam().in), GetParam().out); }

// Spelled out instead of read from kPrivateDataHidden, so changing that constant fails the rows
// that hide something. As a std::string it can be joined with + to a literal on either side.
const std::string H = "[PRIVATE DATA HIDDEN]";

// Some rows look odd but follow from where a match ends. With no "&" after Password=abc, the rest
// of the request goes too; with no comma after "abc", masking runs on to the last quotation mark,
// in the second object. A plain value cut off early gains a closing quotation mark, a nested one
// does not. Two levels down, strings open and close with three backslashes before the quotation
// mark; the seven after p do not close the value, as 7 - 3 = 4 is no multiple of 8, so q is hidden
// as well.
INSTANTIATE_TEST_SUITE_P(
    Cases, SanitizeTable,
    ::testing::Values(
        // Header lines.
        Case{"bearer_header_loses_its_cr", "GET / HTTP/1.1\r\nAuthorization: Bearer abc.def\r\nHost: h\r\n\r\n",
             "GET / HTTP/1.1\r\nAuthorization: " + H + "\nHost: h\r\n\r\n"},
        Case{"x_auth_header", "X-Auth-Refresh-Token: r1\r\nX-Other: v\r\n",
             "X-Auth-Refresh-Token: " + H + "\nX-Other: v\r\n"},
        Case{"header_names_are_case_sensitive", "x-auth-token: v\r\nauthorization: v\r\n",
             "x-auth-token: v\r\nauthorization: v\r\n"},
        Case{"header_only_at_line_start", "Via: Authorization: x\r\n", "Via: Authorization: x\r\n"},
        Case{"empty_bearer", "Authorization: Bearer\r\n", "Authorization: " + H + "\n"},
        // Query and form parameters.
        Case{"access_token_then_more", "GET /?access_token=abc&b=1 HTTP/1.1",
             "GET /?access_token=" + H + "&b=1 HTTP/1.1"},
        Case{"password_to_end_of_text", "POST /?Password=abc HTTP/1.1\r\nHost: h\r\n\r\n", "POST /?Password=" + H},
        Case{"passcode_and_apikey_in_form", "passcode=1234&APIKEY=k&grant_type=x",
             "passcode=" + H + "&APIKEY=" + H + "&grant_type=x"},
        Case{"other_parameters_untouched", "user=me&tokens_left=3", "user=me&tokens_left=3"},
        // JSON values.
        Case{"json_secrets", R"({"access_token":"a1","refresh_token":"r1","apikey":"k1","token_type":"bearer","n":1})",
             R"({"access_token":")" + H + R"(","refresh_token":")" + H + R"(","apikey":")" + H +
                 R"(","token_type":"bearer","n":1})"},
        Case{"camel_case_keys", R"({"accessToken": "a", "refreshToken":"r", "userPassword" :"p"})",
             R"({"accessToken":")" + H + R"(", "refreshToken":")" + H + R"(", "userPassword":")" + H + R"("})"},
        Case{"number_value_kept", R"({"token":12,"x":"y"})", R"({"token":12,"x":"y"})"},
        Case{"comma_inside_value_hidden_whole", R"({"password":"se,cret","user":"u"})",
             R"({"password":")" + H + R"(","user":"u"})"},
        Case{"escaped_quote_and_comma_inside_value", R"({"apikey":"a\",b","z":"1"})",
             R"({"apikey":")" + H + R"(","z":"1"})"},
        Case{"value_runs_to_last_quote_before_comma", "{\"token\":\"abc\"}\n{\"other\":\"v\"}",
             "{\"token\":\"" + H + "\"}"},
        Case{"key_with_keyword_after_underscore", R"({"my_password":"p","password_hint":"h"})",
             R"({"my_password":")" + H + R"(","password_hint":"h"})"},
        Case{"pretty_printed", "{\n  \"token\": \"t\",\n  \"name\": \"n\"\n}",
             "{\n  \"token\":\"" + H + "\",\n  \"name\": \"n\"\n}"},
        Case{"json_secret_holding_a_parameter_name_hidden_whole",
             "HTTP/1.1 200 OK\r\n\r\n{\"password\": \"my token=abc\", \"scope\": \"all\"}",
             "HTTP/1.1 200 OK\r\n\r\n{\"password\":\"" + H + "\", \"scope\": \"all\"}"},
        Case{"bytes_that_are_not_utf8", "GET /?token=\xff\xfe&x=1", "GET /?token=" + H + "&x=1"},
        // Forms that pretty-printers, escapes, nesting and cut-off replies give.
        Case{"blank_before_the_colon", "{\n  \"access_token\" : \"a1\",\n  \"n\" : 1\n}",
             "{\n  \"access_token\":\"" + H + "\",\n  \"n\" : 1\n}"},
        Case{"escaped_key", R"({"\u0074oken":"a1","access_\u0074oken": "a2","x":"y"})",
             R"({"\u0074oken":")" + H + R"(","access_\u0074oken": ")" + H + R"(","x":"y"})"},
        Case{"escaped_key_that_names_no_secret", R"({"\u0074oken_type":"bearer"})", R"({"\u0074oken_type":"bearer"})"},
        Case{"json_text_inside_a_string", R"({"body":"{\"access_token\":\"a1\",\"scope\":\"all\"}"})",
             R"({"body":"{\"access_token\":\")" + H + R"(\",\"scope\":\"all\"}"})"},
        Case{"json_text_two_levels_down", R"({"a":"{\"b\":\"{\\\"password\\\":\\\"p\\\\\\\"q\\\"}\"}"})",
             R"({"a":"{\"b\":\"{\\\"password\\\":\\\")" + H + R"(\\\"}\"}"})"},
        Case{"value_cut_off_before_its_quote", "HTTP/1.1 200 OK\r\n\r\n{\"refresh_token\":\"r1r2r3",
             "HTTP/1.1 200 OK\r\n\r\n{\"refresh_token\":\"" + H + "\""},
        Case{"nested_value_cut_off", R"({"body":"{\"token\":\"abc)", R"({"body":"{\"token\":\")" + H},
        Case{"cookie_and_proxy_headers",
             "HTTP/1.1 401 Unauthorized\r\nSet-Cookie: s=1\r\nWww-Authenticate: Bearer realm=\"x\"\r\n"
             "Proxy-Authorization: Basic dTpw\r\nX-Set-Cookie: kept\r\n\r\n",
             "HTTP/1.1 401 Unauthorized\r\nSet-Cookie: " + H + "\nWww-Authenticate: " + H +
                 "\nProxy-Authorization: " + H + "\nX-Set-Cookie: kept\r\n\r\n"},
        Case{"nothing_to_hide", "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\n\r\n{\"name\":\"vm\"}",
             "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\n\r\n{\"name\":\"vm\"}"}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace wi::platform::text::mask
