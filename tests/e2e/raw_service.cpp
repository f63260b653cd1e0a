/*
 * Swaps the harness's proxy for one that tunnels to a raw TLS service giving prepared bytes, and
 * builds such bytes for JSON bodies.
 */
#include "tests/e2e/raw_service.h"

#include "tests/support/gzip_compress.h"

namespace wi::tests::e2e {

error RawServiceBehindProxy::Serve(std::string bytes) {
  // The old proxy goes before the service its tunnels lead to, which the next assignment destroys.
  proxy_.reset();
  raw_ = std::make_unique<support::RawTlsService>([bytes = std::move(bytes)](const support::RawRequest& request) {
    if (request.target == kTenantPath) {
      return support::RawReply{support::RawHttpReply("200 OK", {"Content-Type: application/json"}, kTenantReply),
                               false};
    }
    return support::RawReply{bytes};
  });
  if (error err = raw_->Start()) return err;
  proxy_ = std::make_unique<support::ConnectProxy>(raw_->Port());
  if (error err = proxy_->Start()) return err;
  // Set last, so only specs built after both starts succeed use the new proxy.
  harness_.Env()["HTTPS_PROXY"] = proxy_->URL();
  return nullptr;
}

std::string JsonReplyBytes(const std::string& body, bool gzip) {
  if (gzip) {
    return support::RawHttpReply("200 OK", {"Content-Type: application/json", "Content-Encoding: gzip"},
                                 support::GzipCompress(body));
  }
  return support::RawHttpReply("200 OK", {"Content-Type: application/json"}, body);
}

}  // namespace wi::tests::e2e
