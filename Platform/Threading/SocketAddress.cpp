/*
 * Turns a host into an IPv4 address, at once when the text is dotted and otherwise by a blocking
 * look-up that keeps the first answer.
 */
#include "Platform/Threading/SocketAddress.h"

#include <arpa/inet.h>
#include <netdb.h>

#include <cstring>
#include <utility>

namespace threading {

SocketAddress::SocketAddress(std::string host, std::uint16_t port) : m_host(std::move(host)), m_port(port) {
    in_addr dotted{};
    if (inet_pton(AF_INET, m_host.c_str(), &dotted) == 1) m_ip = ntohl(dotted.s_addr);
}

bool SocketAddress::resolve() {
    if (isResolved() || m_host.empty()) return isResolved();

    const addrinfo wanted{.ai_family = AF_INET, .ai_socktype = SOCK_STREAM};
    addrinfo* found = nullptr;
    if (getaddrinfo(m_host.c_str(), nullptr, &wanted, &found) != 0) return false;

    sockaddr_in first{};
    // Copied out, since freeaddrinfo() releases the whole list, ai_addr included.
    std::memcpy(&first, found->ai_addr, sizeof first);
    freeaddrinfo(found);
    m_ip = ntohl(first.sin_addr.s_addr);
    return true;
}

} // namespace threading
