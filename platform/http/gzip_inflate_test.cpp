#include "platform/http/gzip_inflate.h"

#include <gtest/gtest.h>

#include "tests/support/gzip_compress.h"

namespace wi::platform::http {
namespace {

using tests::support::GzipCompress;

TEST(GunzipBody, InflatesOneOrSeveralMembers) {
  EXPECT_EQ(GunzipBody(GzipCompress("hello")), "hello");
  EXPECT_EQ(GunzipBody(GzipCompress("one,") + GzipCompress("two")), "one,two");
  const std::string big(200000, 'q');
  EXPECT_EQ(GunzipBody(GzipCompress(big)), big);
}

TEST(GunzipBody, BadInputFails) {
  auto not_gzip = GunzipBody("{\"plain\":true}");
  ASSERT_FALSE(not_gzip);
  EXPECT_EQ(not_gzip.error()->Error(), "gzip: invalid header");
  const std::string whole = GzipCompress(std::string(1000, 'a'));
  auto cut = GunzipBody(std::string_view(whole).substr(0, whole.size() / 2));
  ASSERT_FALSE(cut);
  EXPECT_EQ(cut.error()->Error(), "gzip: unexpected EOF");
}

}  // namespace
}  // namespace wi::platform::http
