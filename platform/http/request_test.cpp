/*
 * Checks how NewRequest splits accepted URLs and which ones it refuses, then rebuilds one with
 * URL().
 */
#include "platform/http/request.h"

#include <gtest/gtest.h>

namespace wi::platform::http {
namespace {

TEST(NewRequest, SplitsTheURL) {
  struct Case {
    const char* url;
    const char* scheme;
    const char* host;
    const char* target;
  };
  // Covers a port, an escape and dot segments kept as written, a dropped fragment, a lower-cased
  // scheme, a missing path, and an IPv6 literal whose colons stay in the host.
  for (const Case& c :
       {Case{"https://api.test:8443/a%2Fb/../c?x=1#frag", "https", "api.test:8443", "/a%2Fb/../c?x=1"},
        Case{"HTTP://api.test", "http", "api.test", "/"}, Case{"https://api.test?x=1", "https", "api.test", "/?x=1"},
        Case{"https://[::1]:9/p", "https", "[::1]:9", "/p"}}) {
    auto request = NewRequest("GET", c.url);
    ASSERT_TRUE(request) << c.url;
    EXPECT_EQ(request->scheme, c.scheme) << c.url;
    EXPECT_EQ(request->host, c.host) << c.url;
    EXPECT_EQ(request->target, c.target) << c.url;
  }
  auto request = NewRequest("POST", "https://api.test/p?q", "body");
  ASSERT_TRUE(request);
  EXPECT_EQ(request->URL(), "https://api.test/p?q");
  EXPECT_EQ(request->method, "POST");
  EXPECT_EQ(request->body, "body");
}

TEST(NewRequest, RefusesWhatIsNoHTTPURL) {
  // In turn: no "://", a scheme that is not HTTP, an empty host, and an empty scheme.
  for (const char* url : {"api.test/p", "ftp://api.test/", "https:///p", "://x"}) {
    EXPECT_FALSE(NewRequest("GET", url)) << url;
  }
}

}  // namespace
}  // namespace wi::platform::http
