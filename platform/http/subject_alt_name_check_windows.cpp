// With Schannel, Windows checks the server's name against its certificate
// itself during the handshake; there is no OpenSSL context to add a check to.
#include "platform/http/subject_alt_name_check.h"

namespace wi::platform::http {

error RequireSubjectAltName(const CurlLibrary&, CURL*) { return nullptr; }

}  // namespace wi::platform::http
