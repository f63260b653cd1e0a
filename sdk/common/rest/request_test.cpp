/*
 * Checks the request builder by building requests without sending them and comparing the target,
 * method, headers and body that come out. A chain starts at NewRequest or PostRequest, gathers
 * query parameters, headers, fields, files or a body, and ends in Build, which yields a request or
 * an error. The URL tests turn on whether Query was called, because that decides if the URL text
 * is parsed at all. The last test calls the form decoding functions directly.
 */
#include "sdk/common/rest/request.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "platform/json/value.h"
#include "platform/os/testing/temp_dir.h"

namespace wi::sdk::common::rest {
namespace {

using platform::json::Value;

// Values under one name keep their order, the URL's own first: a=1 from the text stays ahead of
// the added a=0, and sorting by name then puts b last.
TEST(RequestBuild, QueryParametersMergeIntoTheURLsQuerySortedByName) {
  auto built = NewRequest("https://h.example/p?a=1").Query("b", "2").Query("a", "0").Build();
  ASSERT_TRUE(built) << built.error()->Error();
  EXPECT_EQ(built->target, "/p?a=1&a=0&b=2");
  EXPECT_EQ(built->method, "GET");
}

// A bare & or = inside the value would split it into further pairs, so both are escaped. The é
// gives two escapes because its two UTF-8 bytes are encoded one by one.
TEST(RequestBuild, QueryValuesAreFormEscaped) {
  auto built = NewRequest("https://h.example/").Query("q", "a b&c=d/é").Build();
  ASSERT_TRUE(built);
  EXPECT_EQ(built->target, "/?q=a+b%26c%3Dd%2F%C3%A9");
}

// The bad escape %zz and the lone % get through because nothing parses the text; the same %zz
// fails in the table below, where a query parameter is added.
TEST(RequestBuild, WithoutQueryParametersTheURLTextIsUsedUnchanged) {
  auto built = NewRequest("https://h.example/a b/%zz?x=%").Build();
  ASSERT_TRUE(built);
  EXPECT_EQ(built->target, "/a b/%zz?x=%");
}

TEST(RequestBuild, AnUnparsableURLWithQueryParametersFails) {
  auto built = NewRequest("https://h.example/\x01").Query("a", "b").Build();
  ASSERT_FALSE(built);
  EXPECT_NE(built.error()->Error().find("invalid control character"), std::string::npos);
}

// With query parameters the URL is parsed and written back encoded, its query
// replaced; a bad escape or port fails the build.
TEST(RequestBuild, TheURLIsParsedAndWrittenBackEncoded) {
  // Rows that succeed leave error_part null and rows that fail leave target null, so the loop must
  // look at target before it uses either. The escapes %7E and %2F come back as written because
  // that path is already validly encoded, while a space or a raw é forces encoding.
  struct Case {
    const char* url;
    const char* target;  // nullptr: the build fails
    const char* error_part;
  } cases[] = {
      {"https://h.example/a b/c?x=1", "/a%20b/c?q=v&x=1", nullptr},
      {"https://h.example/%7Euser/a%2Fb", "/%7Euser/a%2Fb?q=v", nullptr},
      {"https://h.example/caf\xC3\xA9", "/caf%C3%A9?q=v", nullptr},
      {"https://h.example/p;x=1,y@z:w", "/p;x=1,y@z:w?q=v", nullptr},
      {"https://h.example:8443/p?", "/p?q=v", nullptr},
      {"https://h.example/%zz", nullptr, R"(parse "https://h.example/%zz": invalid URL escape "%zz")"},
      {"https://h.example/a%4", nullptr, R"(invalid URL escape "%4")"},
      {"https://h.example/p#frag%", nullptr, R"(invalid URL escape "%")"},
      {"https://h.example:port/p", nullptr, R"(invalid port ":port" after host)"},
      {"https://h%zz.example/p", nullptr, R"(invalid URL escape "%zz")"},
  };
  for (const auto& c : cases) {
    auto built = NewRequest(c.url).Query("q", "v").Build();
    if (c.target == nullptr) {
      ASSERT_FALSE(built) << c.url;
      EXPECT_NE(built.error()->Error().find(c.error_part), std::string::npos)
          << c.url << " -> " << built.error()->Error();
    } else {
      ASSERT_TRUE(built) << c.url << " -> " << built.error()->Error();
      EXPECT_EQ(built->target, c.target) << c.url;
    }
  }
}

// Field a is added after z but comes out first, and its two values keep their call order.
TEST(RequestBuild, FormFieldsGiveAFormBodyAndItsContentType) {
  auto built = PostRequest("https://h.example/t").Field("z", "last").Field("a", "x y").Field("a", "2").Build();
  ASSERT_TRUE(built);
  EXPECT_EQ(built->method, "POST");
  EXPECT_EQ(built->body, "a=x+y&a=2&z=last");
  EXPECT_EQ(built->header.Get("Content-Type"), "application/x-www-form-urlencoded");
}

TEST(RequestBuild, CustomBodies) {
  auto text = NewRequest("https://h.example/").Method("PUT").Body(std::string("raw <text>")).Build();
  ASSERT_TRUE(text);
  EXPECT_EQ(text->body, "raw <text>");
  EXPECT_FALSE(text->header.Has("Content-Type"));

  auto stream = NewRequest("https://h.example/").Body(std::make_shared<std::istringstream>("from a stream")).Build();
  ASSERT_TRUE(stream);
  EXPECT_EQ(stream->body, "from a stream");

  auto json = NewRequest("https://h.example/")
                  .Body(Value::Object({{"a", Value::String("<&>")}, {"n", Value::Number(1.5)}}))
                  .Build();
  ASSERT_TRUE(json) << json.error()->Error();
  EXPECT_EQ(json->body, R"({"a":"\u003c\u0026\u003e","n":1.5})");

  // Dividing by zero gives infinity here, which JSON cannot express, so the failure comes from
  // writing the body.
  auto bad = NewRequest("https://h.example/").Body(Value::Number(1.0 / 0.0)).Build();
  ASSERT_FALSE(bad);
  // A search with rfind from position 0 can match only at the start, which makes this a prefix
  // check.
  EXPECT_EQ(bad.error()->Error().rfind("Invalid JSON request: ", 0), 0u) << bad.error()->Error();
}

// Both spellings of the client header land under one name, with the values in the order they were
// added.
TEST(RequestBuild, HeadersInCanonicalForm) {
  auto built = NewRequest("https://h.example/").Add("x-client", "a").Add("X-CLIENT", "b").Set("accept", "t/x").Build();
  ASSERT_TRUE(built);
  EXPECT_EQ(built->header.Values("X-Client"), (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(built->header.Get("Accept"), "t/x");
}

TEST(RequestBuild, FilesAndFieldsMakeAMultipartBodyFilePartsFirst) {
  platform::os::testing::TempDir dir;
  const std::string path = dir.Sub("upload.bin");
  platform::os::testing::WriteAll(path, "file-bytes");
  // The test keeps its own pointer to the stream so that it can see after Build whether the stream
  // was closed.
  auto file_stream = std::make_shared<std::ifstream>(path, std::ios::binary);
  auto built = PostRequest("https://h.example/up")
                   .Field("note", "hello")
                   .File("doc", {"a\"b\\c.txt", file_stream, ""})
                   .File("doc", {"second.json", std::make_shared<std::istringstream>("{}"), "application/json"})
                   .Build();
  ASSERT_TRUE(built) << built.error()->Error();
  const std::string content_type = built->header.Get("Content-Type");
  const std::string prefix = "multipart/form-data; boundary=";
  ASSERT_EQ(content_type.rfind(prefix, 0), 0u) << content_type;
  const std::string boundary = content_type.substr(prefix.size());
  EXPECT_EQ(boundary.size(), 60u);
  // The boundary differs from what a test could fix in advance, so the expected body is put
  // together from the one in the header. Quotes and backslashes in a file name get a backslash, an
  // empty content type becomes application/octet-stream, and note comes last although it was added
  // first.
  const std::string want = "--" + boundary +
                           "\r\nContent-Disposition: form-data; name=\"doc\"; filename=\"a\\\"b\\\\c.txt\"\r\n"
                           "Content-Type: application/octet-stream\r\n\r\nfile-bytes\r\n--" +
                           boundary +
                           "\r\nContent-Disposition: form-data; name=\"doc\"; filename=\"second.json\"\r\n"
                           "Content-Type: application/json\r\n\r\n{}\r\n--" +
                           boundary + "\r\nContent-Disposition: form-data; name=\"note\"\r\n\r\nhello\r\n--" +
                           boundary + "--\r\n";
  EXPECT_EQ(built->body, want);
  EXPECT_FALSE(file_stream->is_open()) << "a file's content is closed once it was copied";
}

TEST(FormEncoding, UnescapeAndLenientQueryReading) {
  EXPECT_EQ(QueryUnescape("a+b%41").value(), "a bA");
  EXPECT_FALSE(QueryUnescape("%4"));
  EXPECT_FALSE(QueryUnescape("%zz"));
  // The pair with the bad escape and the one with a semicolon are dropped, the empty piece between
  // the two & signs is skipped, and k without = gets an empty value.
  Values values = ParseQueryLenient("a=1&bad=%zz&&semi;colon=x&k&b=%20");
  EXPECT_EQ(values, (Values{{"a", {"1"}}, {"b", {" "}}, {"k", {""}}}));
}

}  // namespace
}  // namespace wi::sdk::common::rest
