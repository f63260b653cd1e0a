/*
 * Pins down how a request path is put together: a value is escaped as one segment, the joined base
 * path and pattern are cleaned, and the slots are filled last. The first tests take escaping and
 * cleaning alone, the last one runs them together through BuildRequestPath. That order shows in
 * the expected strings, since a filled value is no longer subject to cleaning.
 */
#include "platform/openapi/path_builder.h"

#include <gtest/gtest.h>

namespace wi::platform::openapi {
namespace {

TEST(EscapePathSegment, KeepsTheSegmentCharactersAndEscapesTheRest) {
  EXPECT_EQ(EscapePathSegment("a/b c"), "a%2Fb%20c");
  EXPECT_EQ(EscapePathSegment("AZaz09-_.~$&+:=@"), "AZaz09-_.~$&+:=@");
  EXPECT_EQ(EscapePathSegment("?#%;,!'()*[]\"<>"), "%3F%23%25%3B%2C%21%27%28%29%2A%5B%5D%22%3C%3E");
  // Escaping works on bytes, not characters: the two bytes of one UTF-8 letter give two escapes.
  EXPECT_EQ(EscapePathSegment("\xC3\xA9\x01\x7F"), "%C3%A9%01%7F");
  EXPECT_EQ(EscapePathSegment(""), "");
}

// Left plain, "." or ".." could be resolved away as a dot segment; three dots are escaped by the
// same rule.
TEST(EscapePathSegment, EscapesValuesMadeOnlyOfDots) {
  EXPECT_EQ(EscapePathSegment("."), "%2E");
  EXPECT_EQ(EscapePathSegment(".."), "%2E%2E");
  EXPECT_EQ(EscapePathSegment("..."), "%2E%2E%2E");
  // Dots among other characters are no dot segment and stay.
  EXPECT_EQ(EscapePathSegment("..a"), "..a");
  EXPECT_EQ(EscapePathSegment("v1.2"), "v1.2");
}

// A rooted path cannot climb above its root, so "/../a" gives "/a", while the relative "a/../.."
// keeps a "..".
TEST(CleanPath, FoldsSlashesAndDotSegments) {
  struct Case {
    const char* in;
    const char* out;
  } cases[] = {
      {"", "."},       {"/", "/"},        {"//a//b/", "/a/b"}, {"/a/./b", "/a/b"}, {"/a/../b", "/b"},
      {"/../a", "/a"}, {"a/../..", ".."}, {"/a/b/..", "/a"},   {"a/b", "a/b"},     {"/{x}/{y}", "/{x}/{y}"},
  };
  for (const Case& c : cases) EXPECT_EQ(CleanPath(c.in), c.out) << c.in;
}

// One slash joins base and pattern whichever side brings it. The pattern's final slash survives in
// "/tenants/", but a bare "/" adds none to "/base".
TEST(BuildRequestPath, JoinsCleansThenFillsSlots) {
  const std::string pattern = "/wcloud/v1/cloud-instances/{cloud_instance_id}/wvm-instances/{wvm_instance_id}";
  struct Case {
    std::string base;
    std::string pattern;
    std::map<std::string, std::string> params;
    std::string want;
  } cases[] = {
      {"/",
       pattern,
       {{"cloud_instance_id", "c1"}, {"wvm_instance_id", "a/b c"}},
       "/wcloud/v1/cloud-instances/c1/wvm-instances/a%2Fb%20c"},
      // Filling comes after cleaning: empty values leave empty segments.
      {"/",
       pattern,
       {{"cloud_instance_id", ""}, {"wvm_instance_id", ""}},
       "/wcloud/v1/cloud-instances//wvm-instances/"},
      {"/",
       pattern,
       {{"cloud_instance_id", ".."}, {"wvm_instance_id", "."}},
       "/wcloud/v1/cloud-instances/%2E%2E/wvm-instances/%2E"},
      // A slot without a parameter stays as written.
      {"/", pattern, {{"cloud_instance_id", "c1"}}, "/wcloud/v1/cloud-instances/c1/wvm-instances/{wvm_instance_id}"},
      {"api", "/x/{id}", {{"id", "1"}}, "/api/x/1"},
      {"/api/", "x/{id}", {{"id", "1"}}, "/api/x/1"},
      {"", "/tenants/", {}, "/tenants/"},
      {"/", "/", {}, "/"},
      {"/base", "/", {}, "/base"},
      {"/", "//a/./b/../c", {}, "/a/c"},
  };
  for (const Case& c : cases) EXPECT_EQ(BuildRequestPath(c.base, c.pattern, c.params), c.want) << c.base << c.pattern;
}

}  // namespace
}  // namespace wi::platform::openapi
