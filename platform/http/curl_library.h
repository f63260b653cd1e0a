#pragma once
// libcurl loaded at its first use rather than linked: commands that send no
// request then start without mapping libcurl and the many libraries it brings.
// <curl/curl.h> is included for its types and constants only; every call into
// libcurl goes through the function pointers below.

#include <curl/curl.h>

#include <string>

#include "platform/errors/error.h"

namespace wi::platform::http {

// The libcurl functions the transport calls.
struct CurlLibrary {
  CURLcode (*global_init)(long flags) = nullptr;
  CURL* (*easy_init)() = nullptr;
  void (*easy_reset)(CURL* easy) = nullptr;
  CURLcode (*easy_setopt)(CURL* easy, CURLoption option, ...) = nullptr;
  CURLcode (*easy_perform)(CURL* easy) = nullptr;
  CURLcode (*easy_getinfo)(CURL* easy, CURLINFO info, ...) = nullptr;
  void (*easy_cleanup)(CURL* easy) = nullptr;
  const char* (*easy_strerror)(CURLcode code) = nullptr;
  curl_slist* (*slist_append)(curl_slist* list, const char* text) = nullptr;
  void (*slist_free_all)(curl_slist* list) = nullptr;
  CURLSH* (*share_init)() = nullptr;
  CURLSHcode (*share_setopt)(CURLSH* share, CURLSHoption option, ...) = nullptr;
  CURLSHcode (*share_cleanup)(CURLSH* share) = nullptr;
};

// Opens the shared library `file_name` and looks up every function of
// CurlLibrary in it. The library stays loaded for the life of the process.
// Fails with "libcurl could not be loaded: <reason>".
Result<CurlLibrary> LoadCurlLibrary(const std::string& file_name);

// The process's libcurl ("libcurl.so.4"), loaded and globally initialised once,
// at the first call; later calls return the same library or the same error.
Result<const CurlLibrary*> Curl();

}  // namespace wi::platform::http
