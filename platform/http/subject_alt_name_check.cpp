/*
 * Hooks a verify callback into the OpenSSL context libcurl creates, so that a server certificate
 * without a DNS or IP alternative name fails the handshake. RequireSubjectAltName registers
 * OnSslContext on the handle; libcurl calls that with its SSL_CTX, and it installs
 * VerifyServerCertificate, which OpenSSL runs while checking the chain. These steps share the
 * function table from LoadedOpenSsl, and each of them refuses when the table is not available.
 */
#include "platform/http/subject_alt_name_check.h"

#include <dlfcn.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>

#include "platform/http/curl_library.h"
#include "platform/os/once.h"

namespace wi::platform::http {
namespace {

// The OpenSSL functions the check calls, from the copy libcurl loaded. Only
// OpenSSL's types and constants come from its headers.
struct OpenSsl {
  void (*ctx_set_verify)(SSL_CTX*, int, SSL_verify_cb) = nullptr;
  int (*ctx_get_verify_mode)(const SSL_CTX*) = nullptr;
  int (*store_get_error_depth)(const X509_STORE_CTX*) = nullptr;
  X509* (*store_get_current_cert)(const X509_STORE_CTX*) = nullptr;
  void (*store_set_error)(X509_STORE_CTX*, int) = nullptr;
  void* (*get_ext_d2i)(const X509*, int, int*, int*) = nullptr;
  int (*sk_num)(const OPENSSL_STACK*) = nullptr;
  void* (*sk_value)(const OPENSSL_STACK*, int) = nullptr;
  void (*general_names_free)(GENERAL_NAMES*) = nullptr;
};

// The slot's type supplies the signature for the cast, so each field of OpenSsl must be declared
// exactly as the library declares the function.
template <typename Function>
bool Find(void* library, const char* name, Function& slot) {
  slot = reinterpret_cast<Function>(dlsym(library, name));
  return slot != nullptr;
}

// The outcome is kept for the process, failure included, so libcurl's OpenSSL must be loaded
// before the first call. The dlopen references are held on to, which keeps the libraries in place
// for the stored pointers.
const OpenSsl* LoadedOpenSsl() {
  static os::Once once;
  static OpenSsl functions;
  static bool found = false;
  once.Call([] {
    // RTLD_NOLOAD: only the copy already in the process (libcurl's) will do.
    void* ssl = dlopen("libssl.so.3", RTLD_NOW | RTLD_LOCAL | RTLD_NOLOAD);
    void* crypto = dlopen("libcrypto.so.3", RTLD_NOW | RTLD_LOCAL | RTLD_NOLOAD);
    // The null tests come first because on glibc dlsym with a null handle searches the global
    // scope instead of failing.
    found = ssl != nullptr && crypto != nullptr && Find(ssl, "SSL_CTX_set_verify", functions.ctx_set_verify) &&
            Find(ssl, "SSL_CTX_get_verify_mode", functions.ctx_get_verify_mode) &&
            Find(crypto, "X509_STORE_CTX_get_error_depth", functions.store_get_error_depth) &&
            Find(crypto, "X509_STORE_CTX_get_current_cert", functions.store_get_current_cert) &&
            Find(crypto, "X509_STORE_CTX_set_error", functions.store_set_error) &&
            Find(crypto, "X509_get_ext_d2i", functions.get_ext_d2i) &&
            Find(crypto, "OPENSSL_sk_num", functions.sk_num) && Find(crypto, "OPENSSL_sk_value", functions.sk_value) &&
            Find(crypto, "GENERAL_NAMES_free", functions.general_names_free);
  });
  return found ? &functions : nullptr;
}

// Whether the certificate has a DNS name or an IP address among its
// alternative names.
bool HasHostAltName(const OpenSsl& ssl, const X509* cert) {
  // Null when the extension is absent or cannot be decoded. Otherwise the list belongs to this
  // function and is freed below.
  auto* names = static_cast<GENERAL_NAMES*>(ssl.get_ext_d2i(cert, NID_subject_alt_name, nullptr, nullptr));
  if (names == nullptr) return false;
  bool found = false;
  // The typed sk_GENERAL_NAME helpers would need libcrypto at link time, so the list is read
  // through the table's generic stack functions.
  const auto* stack = reinterpret_cast<const OPENSSL_STACK*>(names);
  for (int i = 0; i < ssl.sk_num(stack) && !found; ++i) {
    const auto* name = static_cast<const GENERAL_NAME*>(ssl.sk_value(stack, i));
    found = name != nullptr && (name->type == GEN_DNS || name->type == GEN_IPADD);
  }
  ssl.general_names_free(names);
  return found;
}

int VerifyServerCertificate(int preverified, X509_STORE_CTX* store) {
  const OpenSsl* ssl = LoadedOpenSsl();
  if (ssl == nullptr) return 0;
  // An earlier failure is passed on unchanged. Depth 0 is the server's own certificate; the
  // issuers above it need no host name.
  if (preverified == 0 || ssl->store_get_error_depth(store) != 0) return preverified;
  if (HasHostAltName(*ssl, ssl->store_get_current_cert(store))) return 1;
  // The chain was accepted up to here, so the refusal has to record its own reason.
  ssl->store_set_error(store, X509_V_ERR_HOSTNAME_MISMATCH);
  return 0;
}

CURLcode OnSslContext(CURL*, void* context, void*) {
  const OpenSsl* ssl = LoadedOpenSsl();
  if (ssl == nullptr) return CURLE_SSL_CERTPROBLEM;
  auto* ctx = static_cast<SSL_CTX*>(context);
  // SSL_CTX_set_verify sets mode and callback together; reading the mode back keeps the one
  // libcurl chose.
  ssl->ctx_set_verify(ctx, ssl->ctx_get_verify_mode(ctx), &VerifyServerCertificate);
  return CURLE_OK;
}

}  // namespace

error RequireSubjectAltName(const CurlLibrary& curl, CURL* easy) {
  if (LoadedOpenSsl() == nullptr || curl.easy_setopt(easy, CURLOPT_SSL_CTX_FUNCTION, &OnSslContext) != CURLE_OK) {
    return errors::New("tls: the certificate's names cannot be checked with this libcurl");
  }
  return nullptr;
}

}  // namespace wi::platform::http
