/*
 * Supplies the one bit that makes Schannel tolerate unreachable revocation servers.
 */
#include <curl/curl.h>

#include "platform/http/tls_backend_options.h"

namespace wi::platform::http {

long TlsBackendOptions() { return CURLSSLOPT_REVOKE_BEST_EFFORT; }

}  // namespace wi::platform::http
