#include "platform/http/header.h"

#include <gtest/gtest.h>

namespace wi::platform::http {
namespace {

TEST(CanonicalHeaderKey, Table) {
  struct Case {
    const char* in;
    const char* out;
  };
  for (const Case& c :
       {Case{"x-broker-api-version", "X-Broker-Api-Version"}, Case{"X-BROKER-API-VERSION", "X-Broker-Api-Version"},
        Case{"content-type", "Content-Type"}, Case{"www-authenticate", "Www-Authenticate"}, Case{"-x", "-X"},
        Case{"a--b", "A--B"}, Case{"has space", "has space"}, Case{"colon:name", "colon:name"}, Case{"", ""}}) {
    EXPECT_EQ(CanonicalHeaderKey(c.in), c.out) << c.in;
  }
}

TEST(Header, AddSetGetDelUseCanonicalNames) {
  Header header;
  header.Add("accept", "a");
  header.Add("ACCEPT", "b");
  EXPECT_EQ(header.Values("Accept"), (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(header.Get("aCCept"), "a");
  header.Set("accept", "c");
  EXPECT_EQ(header.Values("Accept"), (std::vector<std::string>{"c"}));
  header.Del("ACCEPT");
  EXPECT_FALSE(header.Has("Accept"));
  EXPECT_EQ(header.Get("Accept"), "");
  header.SetValues("X-A", {});
  EXPECT_TRUE(header.empty());
}

}  // namespace
}  // namespace wi::platform::http
