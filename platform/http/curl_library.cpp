#include "platform/http/curl_library.h"

#include <dlfcn.h>

#include "platform/os/once.h"

namespace wi::platform::http {
namespace {

error LoadError(const char* reason) {
  return errors::New(std::string("libcurl could not be loaded: ") + (reason != nullptr ? reason : "unknown reason"));
}

// Looks up `name` and stores it in `slot`; false (with `failure` set) when the
// library lacks it.
template <typename Function>
bool Find(void* library, const char* name, Function& slot, error& failure) {
  dlerror();
  void* symbol = dlsym(library, name);
  if (symbol == nullptr) {
    const char* reason = dlerror();
    failure = LoadError(reason != nullptr ? reason : (std::string(name) + ": symbol not found").c_str());
    return false;
  }
  slot = reinterpret_cast<Function>(symbol);
  return true;
}

}  // namespace

Result<CurlLibrary> LoadCurlLibrary(const std::string& file_name) {
  void* library = dlopen(file_name.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (library == nullptr) return errors::Fail(LoadError(dlerror()));
  CurlLibrary curl;
  error failure;
  const bool found = Find(library, "curl_global_init", curl.global_init, failure) &&
                     Find(library, "curl_easy_init", curl.easy_init, failure) &&
                     Find(library, "curl_easy_reset", curl.easy_reset, failure) &&
                     Find(library, "curl_easy_setopt", curl.easy_setopt, failure) &&
                     Find(library, "curl_easy_perform", curl.easy_perform, failure) &&
                     Find(library, "curl_easy_getinfo", curl.easy_getinfo, failure) &&
                     Find(library, "curl_easy_cleanup", curl.easy_cleanup, failure) &&
                     Find(library, "curl_easy_strerror", curl.easy_strerror, failure) &&
                     Find(library, "curl_slist_append", curl.slist_append, failure) &&
                     Find(library, "curl_slist_free_all", curl.slist_free_all, failure) &&
                     Find(library, "curl_share_init", curl.share_init, failure) &&
                     Find(library, "curl_share_setopt", curl.share_setopt, failure) &&
                     Find(library, "curl_share_cleanup", curl.share_cleanup, failure);
  if (!found) {
    dlclose(library);
    return errors::Fail(failure);
  }
  return curl;
}

Result<const CurlLibrary*> Curl() {
  static os::Once once;
  static Result<CurlLibrary> loaded = errors::Fail("libcurl could not be loaded: not tried");
  once.Call([] {
    loaded = LoadCurlLibrary("libcurl.so.4");
    if (!loaded) return;
    const CURLcode rc = loaded->global_init(CURL_GLOBAL_DEFAULT);
    if (rc != CURLE_OK) {
      loaded = errors::Fail(std::string("libcurl could not be initialised: ") + loaded->easy_strerror(rc));
    }
  });
  if (!loaded) return errors::Fail(loaded.error());
  return &*loaded;
}

}  // namespace wi::platform::http
