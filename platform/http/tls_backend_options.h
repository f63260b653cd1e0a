#pragma once
// The options of libcurl's TLS back end (CURLOPT_SSL_OPTIONS) that the
// transport sets. With OpenSSL on Linux there are none. On Windows, Schannel
// checks revocation and by default fails the handshake when the revocation
// servers cannot be reached (offline networks, TLS-inspecting proxies), where
// the Linux program connects; there the check is best effort: a certificate
// known to be revoked is still refused, an unreachable list is not a failure.

namespace wi::platform::http {

// The CURLSSLOPT_* bits for the server and for an HTTPS proxy (0: none).
long TlsBackendOptions();

}  // namespace wi::platform::http
