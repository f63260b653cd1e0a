#pragma once
// A self-signed TLS certificate and its key, made at run time for the local
// test service.

#include <filesystem>
#include <string>
#include <vector>

#include "platform/errors/error.h"

namespace wi::tests::support {

struct CertificateFiles {
  std::filesystem::path certificate;  // PEM
  std::filesystem::path private_key;  // PEM
};

// Makes an EC P-256 key and a certificate valid for a day, for the given DNS
// names and for 127.0.0.1, and writes both as PEM files into folder. Without
// alt_names the certificate has no subjectAltName and names only the first
// DNS name, in its common name (as old certificates did).
Result<CertificateFiles> WriteSelfSignedCertificate(const std::filesystem::path& folder,
                                                    const std::vector<std::string>& dns_names, bool alt_names = true);

}  // namespace wi::tests::support
