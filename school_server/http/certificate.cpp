/*
 * Hands back the certificate and key files of a folder, making both when either is missing. A new
 * P-256 key signs its own certificate, each is rendered to PEM in memory, and writePrivateFile
 * puts them on disk, the key first. OpenSSL reports failure through return values, which require
 * turns into an exception, so a failed step ends the work while the owning pointers free what was
 * made.
 */
#include "school_server/http/certificate.h"

#include <openssl/pem.h>
#include <openssl/rand.h>
#include <openssl/x509v3.h>

#include <memory>

#include "school_server/private_file.h"

namespace school {
namespace {

constexpr int kDaysValid = 20 * 365;

// The deleter is a plain function pointer, so each owner has to be built with the free function
// that matches its type.
template <typename Object>
using Owned = std::unique_ptr<Object, void (*)(Object*)>;

void require(bool done) {
  if (!done) throw std::runtime_error("cannot make the server's certificate");
}

// X509_add_ext stores a copy, so the extension made here is still ours to free. The -1 appends it
// after the others.
void addExtension(X509* certificate, int id, const char* value) {
  const Owned<X509_EXTENSION> extension(X509V3_EXT_conf_nid(nullptr, nullptr, id, value), X509_EXTENSION_free);
  require(extension && X509_add_ext(certificate, extension.get(), -1));
}

Owned<X509> selfSigned(EVP_PKEY* key) {
  Owned<X509> owned(X509_new(), X509_free);
  X509* certificate = owned.get();
  std::uint64_t serial = 0;
  require(certificate && RAND_bytes(reinterpret_cast<unsigned char*>(&serial), sizeof serial) == 1);
  require(X509_set_version(certificate, X509_VERSION_3) && X509_set_pubkey(certificate, key));
  require(ASN1_INTEGER_set_uint64(X509_get_serialNumber(certificate), serial));
  // Validity starts a day in the past, so a clock that runs a little behind still accepts the
  // certificate.
  require(X509_time_adj_ex(X509_getm_notBefore(certificate), -1, 0, nullptr));
  require(X509_time_adj_ex(X509_getm_notAfter(certificate), kDaysValid, 0, nullptr));

  // This points into the certificate and must not be freed. The same name is then set as issuer,
  // as a self-signed certificate needs.
  X509_NAME* name = X509_get_subject_name(certificate);
  const auto* title = reinterpret_cast<const unsigned char*>("Virel Moxa local school");
  require(X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, title, -1, -1, 0));
  require(X509_set_issuer_name(certificate, name));

  // Not an authority: trusting it must not let its key vouch for any other host.
  addExtension(certificate, NID_basic_constraints, "critical,CA:FALSE");
  addExtension(certificate, NID_ext_key_usage, "serverAuth");
  addExtension(certificate, NID_subject_alt_name, "IP:127.0.0.1,DNS:localhost");
  // The signature covers all the fields above, so it has to come last. X509_sign returns the
  // signature's size, hence the comparison with 0.
  require(X509_sign(certificate, key, EVP_sha256()) > 0);
  return owned;
}

template <typename WritePem>
void save(const std::filesystem::path& file, WritePem writePem) {
  const Owned<BIO> memory(BIO_new(BIO_s_mem()), BIO_vfree);
  require(memory && writePem(memory.get()));
  char* text = nullptr;
  const auto size = static_cast<std::size_t>(BIO_get_mem_data(memory.get(), &text));
  writePrivateFile(file, {text, size});
}

}  // namespace

Certificate certificateIn(const std::filesystem::path& folder) {
  Certificate paths{.file = folder / "ca.pem", .key = folder / "key.pem"};
  // One file alone counts as none, and then both are made anew.
  if (exists(paths.file) && exists(paths.key)) return paths;

  const Owned<EVP_PKEY> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
  require(key != nullptr);
  const Owned<X509> certificate = selfSigned(key.get());
  remove(paths.file);  // A stop half-way must not leave the old certificate beside the new key.
  save(paths.key,
       [&](BIO* out) { return PEM_write_bio_PrivateKey(out, key.get(), nullptr, nullptr, 0, nullptr, nullptr); });
  // Written last, so after a stop in between only key.pem exists and the next call starts over.
  save(paths.file, [&](BIO* out) { return PEM_write_bio_X509(out, certificate.get()); });
  return paths;
}

}  // namespace school
