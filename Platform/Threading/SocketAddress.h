// A host and a port, with the IPv4 address that the host stands for once it is known.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace threading {

class SocketAddress {
public:
    SocketAddress() = default;
    // A dotted address is resolved at once; a name waits for resolve().
    SocketAddress(std::string host, std::uint16_t port);

    // Looks the name up, blocking, unless the address is known already. Returns isResolved().
    bool resolve();
    bool isResolved() const { return m_ip.has_value(); }

    const std::string& host() const { return m_host; }
    std::uint16_t port() const { return m_port; }
    // In host byte order; 0 while unresolved.
    std::uint32_t ip() const { return m_ip.value_or(0); }

private:
    std::string m_host;
    std::optional<std::uint32_t> m_ip;
    std::uint16_t m_port = 0;
};

} // namespace threading
