#include "platform/http/proxy.h"

#include <gtest/gtest.h>

namespace wi::platform::http {
namespace {

TEST(ProxyConfig, ChoiceByScheme) {
  ProxyConfig config{.HTTPProxy = "http-proxy:80", .HTTPSProxy = "https://secure-proxy:3129", .NoProxy = ""};
  EXPECT_EQ(config.ProxyFor("https", "api.test"), "https://secure-proxy:3129");
  EXPECT_EQ(config.ProxyFor("http", "api.test"), "http://http-proxy:80");
  ProxyConfig only_http{.HTTPProxy = "p:1", .HTTPSProxy = "", .NoProxy = ""};
  EXPECT_EQ(only_http.ProxyFor("https", "api.test"), std::nullopt);
  // Loopback targets are not exempt by themselves.
  EXPECT_EQ(config.ProxyFor("https", "127.0.0.1:8443"), "https://secure-proxy:3129");
  EXPECT_EQ(config.ProxyFor("https", "localhost"), "https://secure-proxy:3129");
}

TEST(ProxyConfig, NoProxyTable) {
  struct Case {
    const char* no_proxy;
    const char* host;
    bool direct;
  };
  for (const Case& c : {
           Case{"*", "any.test", true},
           Case{"example.com", "example.com", true},
           Case{"example.com", "api.example.com", true},
           Case{"example.com", "badexample.com", false},
           Case{".example.com", "example.com", false},
           Case{".example.com", "api.example.com", true},
           Case{"*.example.com", "api.example.com", true},
           Case{"*.example.com", "example.com", false},
           Case{"EXAMPLE.com", "Api.Example.COM", true},
           Case{"example.com:8443", "example.com:8443", true},
           Case{"example.com:8443", "example.com", false},
           Case{"example.com:443", "example.com", true},
           Case{"10.0.0.0/8", "10.1.2.3:443", true},
           Case{"10.0.0.0/8", "11.1.2.3", false},
           Case{"127.0.0.1", "127.0.0.1:9", true},
           Case{"::1", "[::1]:9", true},
           Case{"fd00::/8", "[fd12::1]", true},
           Case{" a.test , b.test ", "b.test", true},
           Case{",,", "b.test", false},
           Case{":80", "b.test", false},
       }) {
    ProxyConfig config{.HTTPProxy = "", .HTTPSProxy = "http://p:1", .NoProxy = c.no_proxy};
    EXPECT_EQ(!config.ProxyFor("https", c.host).has_value(), c.direct) << c.no_proxy << " / " << c.host;
  }
}

TEST(ProxyConfig, EnvironmentUpperCaseFirst) {
  setenv("HTTPS_PROXY", "upper:1", 1);
  setenv("https_proxy", "lower:1", 1);
  setenv("NO_PROXY", "", 1);
  setenv("no_proxy", "skip.test", 1);
  ProxyConfig config = ProxyConfig::FromEnvironment();
  EXPECT_EQ(config.HTTPSProxy, "upper:1");
  EXPECT_EQ(config.NoProxy, "skip.test");
  unsetenv("HTTPS_PROXY");
  EXPECT_EQ(ProxyConfig::FromEnvironment().HTTPSProxy, "lower:1");
  unsetenv("https_proxy");
  unsetenv("NO_PROXY");
  unsetenv("no_proxy");
}

}  // namespace
}  // namespace wi::platform::http
