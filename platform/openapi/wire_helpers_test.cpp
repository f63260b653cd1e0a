/*
 * Exercises three helpers for building and reading requests: the choice of a URL scheme, the
 * encoding of query parameters and the parsing of media types.
 */
#include <gtest/gtest.h>

#include "platform/openapi/media_type.h"
#include "platform/openapi/query_encoding.h"
#include "platform/openapi/scheme_choice.h"

namespace wi::platform::openapi {
namespace {

TEST(ChooseScheme, PrefersTheTransportThenTheOperationThenHttp) {
  using V = std::vector<std::string>;
  EXPECT_EQ(ChooseScheme(V{"https"}, V{"http"}), "https");
  EXPECT_EQ(ChooseScheme(V{"http", "https"}, V{"http"}), "https");
  // A lone "http" from the transport stands even though the operation offers "https".
  EXPECT_EQ(ChooseScheme(V{"http"}, V{"https"}), "http");
  EXPECT_EQ(ChooseScheme(V{"ws", "wss"}, V{}), "ws");
  EXPECT_EQ(ChooseScheme(V{}, V{"http"}), "http");
  EXPECT_EQ(ChooseScheme(V{}, V{"http", "https"}), "https");
  EXPECT_EQ(ChooseScheme(V{}, V{}), "http");
}

TEST(EncodeQuery, SortsByNameAndFormEncodes) {
  // The std::map already orders the names, however they are listed here.
  std::map<std::string, std::vector<std::string>> params{
      {"service_id", {"s 1"}}, {"accepts_incomplete", {"true"}}, {"plan_id", {"a&b=c/d"}}};
  EXPECT_EQ(EncodeQuery(params), "accepts_incomplete=true&plan_id=a%26b%3Dc%2Fd&service_id=s+1");
  EXPECT_EQ(EncodeQuery({}), "");
}

TEST(ParseMediaType, FoldsCaseAndReadsParameters) {
  auto plain = ParseMediaType("Application/JSON; charset=UTF-8");
  ASSERT_TRUE(plain.has_value());
  EXPECT_EQ(plain->type, "application/json");
  EXPECT_EQ(plain->params.at("charset"), "UTF-8");

  // Inside quotes a semicolon separates nothing and a backslash escapes the quote after it; the
  // closing semicolon with no parameter behind it is accepted.
  auto quoted = ParseMediaType("text/plain;format=\"a;b\\\"c\";");
  ASSERT_TRUE(quoted.has_value());
  EXPECT_EQ(quoted->type, "text/plain");
  EXPECT_EQ(quoted->params.at("format"), "a;b\"c");
}

TEST(ParseMediaType, RejectsValuesThatAreNoMediaType) {
  // The last row gives one parameter twice, as "x" and "X".
  for (const char* bad : {"", "   ", "json", "application/", "/json", "application/json junk",
                          "application/json; charset", "text/plain; a=\"open", "a/b; x=1; X=2"}) {
    auto parsed = ParseMediaType(bad);
    ASSERT_FALSE(parsed.has_value()) << bad;
    EXPECT_FALSE(parsed.error()->Error().empty());
  }
}

}  // namespace
}  // namespace wi::platform::openapi
