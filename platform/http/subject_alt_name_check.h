#pragma once
// With verification on, the server's certificate must name the host in its
// subjectAltName. libcurl falls back to the common name when a certificate
// has no DNS or IP alternative name at all; such a certificate is refused
// here during the handshake, before any request byte is sent, as current TLS
// clients do. libcurl's own check then matches the alternative names.

#include <curl/curl.h>

#include "platform/errors/error.h"

namespace wi::platform::http {

// Installs the check on the handle for its next transfer. libcurl's TLS
// library (OpenSSL) is looked up in the process, where libcurl brought it;
// without it the check cannot be made and the request must not go out.
error RequireSubjectAltName(const struct CurlLibrary& curl, CURL* easy);

}  // namespace wi::platform::http
