/*
 * Supplies an empty option mask, so no back-end default is changed.
 */
#include "platform/http/tls_backend_options.h"

namespace wi::platform::http {

long TlsBackendOptions() { return 0; }

}  // namespace wi::platform::http
