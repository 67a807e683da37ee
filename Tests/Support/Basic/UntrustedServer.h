// An HTTPS server on a free loopback port whose certificate nobody vouches for. It grants whatever reaches it.
#pragma once

#include <memory>
#include <string>

class UntrustedServer {
public:
    UntrustedServer();
    ~UntrustedServer();

    // "https://127.0.0.1:<port>"
    std::string url() const;
    int requestCount() const;

private:
    struct Site;
    std::unique_ptr<Site> m_site;
};
