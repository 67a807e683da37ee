/*
 * Runs an HTTPS server on a thread of its own with a key and a self-signed certificate made at
 * construction. The handler counts the requests that get through the TLS handshake, so a client
 * that rejects the certificate leaves the count at zero.
 */
#include "Tests/Support/Basic/UntrustedServer.h"

#include <fmt/format.h>
#include <httplib.h>

#include <atomic>
#include <stdexcept>
#include <thread>

namespace {

constexpr char kLoopback[] = "127.0.0.1";
constexpr long kValidSeconds = 3600;

using Key = std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)>;
using Certificate = std::unique_ptr<X509, decltype(&X509_free)>;

// In date and made out to the right host, so that its signer is its only flaw.
Certificate signedByItself(EVP_PKEY& key) {
    Certificate certificate(X509_new(), X509_free);
    X509_NAME* const name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(kLoopback), -1, -1, 0);
    // Issuer and subject are the same name, which together with the signature by its own key makes
    // it self-signed.
    X509_set_issuer_name(certificate.get(), name);
    // Valid from an hour ago until an hour from now.
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -kValidSeconds);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), kValidSeconds);
    X509_set_pubkey(certificate.get(), &key);
    X509_sign(certificate.get(), &key, EVP_sha256());
    return certificate;
}

} // namespace

struct UntrustedServer::Site {
    // The order of these members matters: the certificate is signed with the key, and the server
    // is built from both.
    Key key{EVP_EC_gen("P-256"), EVP_PKEY_free};
    Certificate certificate = signedByItself(*key);
    httplib::SSLServer server{certificate.get(), key.get()};
    int port = 0;
    std::atomic<int> requestCount = 0;
    std::thread thread;
};

UntrustedServer::UntrustedServer() : m_site(std::make_unique<Site>()) {
    Site& site = *m_site;
    const auto count = [&site](const httplib::Request&, httplib::Response&) { ++site.requestCount; };
    site.server.Get(".*", count).Post(".*", count);
    site.server.set_keep_alive_max_count(1).set_socket_options([](socket_t) {});

    // Binding before the thread starts makes the port known, and a failure can still be thrown to
    // the test.
    site.port = site.server.bind_to_any_port(kLoopback);
    if (site.port <= 0) throw std::runtime_error("no free port for the untrusted server");
    site.thread = std::thread([&site] { site.server.listen_after_bind(); });
    while (!site.server.is_running()) std::this_thread::yield();
}

UntrustedServer::~UntrustedServer() {
    // Stopping makes the listening call return; without it the join would wait for ever.
    m_site->server.stop();
    m_site->thread.join();
}

std::string UntrustedServer::url() const {
    return fmt::format("https://{}:{}", kLoopback, m_site->port);
}

int UntrustedServer::requestCount() const {
    return m_site->requestCount;
}
