/*
 * Makes a throwaway key and certificate with OpenSSL and writes them as two PEM files for a local
 * TLS server. The certificate is filled in memory first, signed once its fields and extensions are
 * complete, and only then written out. Owning pointers release the OpenSSL objects and close the
 * files on every return path, early failures included.
 */
#include "tests/support/self_signed_certificate.h"

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <cstdio>
#include <memory>

namespace wi::tests::support {

namespace errors = wi::platform::errors;
namespace {

struct PkeyFree {
  void operator()(EVP_PKEY* key) const { EVP_PKEY_free(key); }
};
struct X509Free {
  void operator()(X509* cert) const { X509_free(cert); }
};
struct FileClose {
  void operator()(FILE* file) const { std::fclose(file); }
};

// The certificate is passed as both issuer and subject, since it signs itself. X509_add_ext stores
// a copy, so the extension made here is freed whether or not adding it worked.
bool AddExtension(X509* cert, int nid, const std::string& value) {
  X509V3_CTX ctx;
  X509V3_set_ctx_nodb(&ctx);
  X509V3_set_ctx(&ctx, cert, cert, nullptr, nullptr, 0);
  X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value.c_str());
  if (ext == nullptr) return false;
  const bool ok = X509_add_ext(cert, ext, -1) == 1;
  X509_EXTENSION_free(ext);
  return ok;
}

}  // namespace

Result<CertificateFiles> WriteSelfSignedCertificate(const std::filesystem::path& folder,
                                                    const std::vector<std::string>& dns_names, bool alt_names) {
  std::unique_ptr<EVP_PKEY, PkeyFree> key(EVP_EC_gen("P-256"));
  if (!key) return errors::Fail("certificate: cannot make a key");
  std::unique_ptr<X509, X509Free> cert(X509_new());
  if (!cert) return errors::Fail("certificate: out of memory");
  // Versions count from zero: 2 means X.509 v3, the version that allows extensions.
  X509_set_version(cert.get(), 2);
  ASN1_INTEGER_set(X509_get_serialNumber(cert.get()), 1);
  // Starting an hour in the past keeps a slightly slow clock from rejecting the new certificate.
  X509_gmtime_adj(X509_getm_notBefore(cert.get()), -3600);
  X509_gmtime_adj(X509_getm_notAfter(cert.get()), 24 * 3600);
  X509_set_pubkey(cert.get(), key.get());
  X509_NAME* name = X509_get_subject_name(cert.get());
  const std::string common_name = dns_names.empty() ? std::string("localhost") : dns_names.front();
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(common_name.c_str()), -1,
                             -1, 0);
  // The issuer is a copy of the subject, so this has to follow the common name entry.
  X509_set_issuer_name(cert.get(), name);
  std::string alt_name_list = "IP:127.0.0.1";
  for (const auto& dns : dns_names) alt_name_list += ",DNS:" + dns;
  // CA:TRUE and keyCertSign let a client trust this certificate as its own root.
  if ((alt_names && !AddExtension(cert.get(), NID_subject_alt_name, alt_name_list)) ||
      !AddExtension(cert.get(), NID_basic_constraints, "critical,CA:TRUE") ||
      !AddExtension(cert.get(), NID_key_usage, "critical,digitalSignature,keyCertSign")) {
    return errors::Fail("certificate: cannot add extensions");
  }
  if (X509_sign(cert.get(), key.get(), EVP_sha256()) == 0) return errors::Fail("certificate: cannot sign");

  // Fixed names: a second call for the same folder overwrites the first pair.
  CertificateFiles files{folder / "service-cert.pem", folder / "service-key.pem"};
  std::unique_ptr<FILE, FileClose> cert_file(std::fopen(files.certificate.c_str(), "w"));
  std::unique_ptr<FILE, FileClose> key_file(std::fopen(files.private_key.c_str(), "w"));
  if (!cert_file || !key_file) return errors::Fail("certificate: cannot create files in " + folder.string());
  // No cipher is given, so the key loads without a passphrase.
  if (PEM_write_X509(cert_file.get(), cert.get()) != 1 ||
      PEM_write_PrivateKey(key_file.get(), key.get(), nullptr, nullptr, 0, nullptr, nullptr) != 1) {
    return errors::Fail("certificate: cannot write files");
  }
  return files;
}

}  // namespace wi::tests::support
