// On Windows libcurl (built with Schannel, which does TLS with the system's
// certificate store) is linked statically into the program: there is no
// libcurl DLL to load, so the table points straight at the linked functions.

#include "platform/http/curl_library.h"
#include "platform/os/once.h"

namespace wi::platform::http {
namespace {

CurlLibrary Linked() {
  CurlLibrary curl;
  curl.global_init = curl_global_init;
  curl.easy_init = curl_easy_init;
  curl.easy_reset = curl_easy_reset;
  curl.easy_setopt = curl_easy_setopt;
  curl.easy_perform = curl_easy_perform;
  curl.easy_getinfo = curl_easy_getinfo;
  curl.easy_cleanup = curl_easy_cleanup;
  curl.easy_strerror = curl_easy_strerror;
  curl.slist_append = curl_slist_append;
  curl.slist_free_all = curl_slist_free_all;
  curl.share_init = curl_share_init;
  curl.share_setopt = curl_share_setopt;
  curl.share_cleanup = curl_share_cleanup;
  return curl;
}

}  // namespace

Result<CurlLibrary> LoadCurlLibrary(const std::string&) { return Linked(); }

Result<const CurlLibrary*> Curl() {
  static os::Once once;
  static Result<CurlLibrary> loaded = Linked();
  once.Call([] {
    const CURLcode rc = loaded->global_init(CURL_GLOBAL_DEFAULT);
    if (rc != CURLE_OK) {
      loaded = errors::Fail(std::string("libcurl could not be initialised: ") + loaded->easy_strerror(rc));
    }
  });
  if (!loaded) return errors::Fail(loaded.error());
  return &*loaded;
}

}  // namespace wi::platform::http
