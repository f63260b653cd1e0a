#include "platform/http/curl_library.h"

#include <gtest/gtest.h>

#include <string>

namespace wi::platform::http {
namespace {

TEST(CurlLibraryTest, LoadsEveryFunctionOfLibcurl) {
  auto curl = LoadCurlLibrary("libcurl.so.4");
  ASSERT_TRUE(curl.has_value()) << curl.error()->Error();
  EXPECT_NE(curl->global_init, nullptr);
  EXPECT_NE(curl->easy_init, nullptr);
  EXPECT_NE(curl->easy_reset, nullptr);
  EXPECT_NE(curl->easy_setopt, nullptr);
  EXPECT_NE(curl->easy_perform, nullptr);
  EXPECT_NE(curl->easy_getinfo, nullptr);
  EXPECT_NE(curl->easy_cleanup, nullptr);
  EXPECT_NE(curl->easy_strerror, nullptr);
  EXPECT_NE(curl->slist_append, nullptr);
  EXPECT_NE(curl->slist_free_all, nullptr);
  EXPECT_NE(curl->share_init, nullptr);
  EXPECT_NE(curl->share_setopt, nullptr);
  EXPECT_STREQ(curl->easy_strerror(CURLE_OK), "No error");
}

TEST(CurlLibraryTest, FailureToLoadIsAnErrorValue) {
  struct Case {
    std::string file_name;
    std::string names;  // what the reason must mention
  };
  const Case cases[] = {
      {"libwi-no-such-library.so.9", "libwi-no-such-library.so.9"},
      // A library that loads but is not libcurl.
      {"libz.so.1", "curl_global_init"},
  };
  for (const auto& c : cases) {
    auto curl = LoadCurlLibrary(c.file_name);
    ASSERT_FALSE(curl.has_value()) << c.file_name;
    const std::string text = curl.error()->Error();
    EXPECT_TRUE(text.starts_with("libcurl could not be loaded: ")) << text;
    EXPECT_NE(text.find(c.names), std::string::npos) << text;
  }
}

TEST(CurlLibraryTest, ProcessLibraryIsLoadedOnce) {
  auto first = Curl();
  auto second = Curl();
  ASSERT_TRUE(first.has_value()) << first.error()->Error();
  ASSERT_TRUE(second.has_value());
  EXPECT_EQ(*first, *second);
}

}  // namespace
}  // namespace wi::platform::http
