// The TLS options of the Windows transport, which the handshake under wine
// cannot show: Schannel's revocation check is best effort, never switched off,
// and the Schannel libcurl that is linked takes the options.

#include <curl/curl.h>
#include <gtest/gtest.h>

#include "platform/http/tls_backend_options.h"

namespace wi::platform::http {
namespace {

TEST(WindowsTlsOptions, RevocationIsCheckedBestEffort) {
  const long options = TlsBackendOptions();
  EXPECT_NE(options & CURLSSLOPT_REVOKE_BEST_EFFORT, 0);
  EXPECT_EQ(options & CURLSSLOPT_NO_REVOKE, 0) << "a revoked certificate must still be refused";
  EXPECT_EQ(options & ~static_cast<long>(CURLSSLOPT_REVOKE_BEST_EFFORT), 0) << "nothing else is relaxed";
  CURL* easy = curl_easy_init();
  ASSERT_NE(easy, nullptr);
  EXPECT_EQ(curl_easy_setopt(easy, CURLOPT_SSL_OPTIONS, options), CURLE_OK);
  EXPECT_EQ(curl_easy_setopt(easy, CURLOPT_PROXY_SSL_OPTIONS, options), CURLE_OK);
  curl_easy_cleanup(easy);
  const curl_version_info_data* version = curl_version_info(CURLVERSION_NOW);
  ASSERT_NE(version->ssl_version, nullptr);
  EXPECT_NE(std::string(version->ssl_version).find("Schannel"), std::string::npos) << version->ssl_version;
}

}  // namespace
}  // namespace wi::platform::http
