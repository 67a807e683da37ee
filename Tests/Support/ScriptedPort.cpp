/*
 * Keeps three sockets for one server: a bound one that holds the port number, a listener that
 * comes and goes, and the accepted connection. Outgoing bytes wait in m_outbox until transfer
 * writes them, and incoming ones gather in m_inbox for the caller. The caller has to call
 * acceptNext and transfer again and again, and can compare m_activity before and after to see
 * whether anything moved.
 */
#include "Tests/Support/ScriptedPort.h"

#include <gtest/gtest.h>

#include <linux/sockios.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <utility>

namespace {

constexpr int kSocketFlags = SOCK_NONBLOCK | SOCK_CLOEXEC;

void switchOn(int socket, int level, int option) {
    const int on = 1;
    setsockopt(socket, level, option, &on, sizeof on);
}

// Port 0 lets the system choose a free port. SO_REUSEADDR lets the listener bind the number that
// the reservation still holds, which Linux allows as long as no socket on that port listens.
int boundSocket(uint16_t port) {
    const int bound = socket(AF_INET, SOCK_STREAM | kSocketFlags, 0);
    switchOn(bound, SOL_SOCKET, SO_REUSEADDR);
    const sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
    EXPECT_EQ(bind(bound, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0) << "errno " << errno;
    return bound;
}

uint16_t portOf(int socket) {
    sockaddr_in address{};
    socklen_t size = sizeof address;
    getsockname(socket, reinterpret_cast<sockaddr*>(&address), &size);
    return ntohs(address.sin_port);
}

// Leaves -1 behind, so a second call does nothing and cannot close a descriptor that has since
// been given to something else.
void closeSocket(int& socket) {
    if (socket >= 0) close(std::exchange(socket, -1));
}

} // namespace

ScriptedPort::ScriptedPort() : m_reservation(boundSocket(0)), m_number(portOf(m_reservation)) {
    setListening(true);
}

ScriptedPort::~ScriptedPort() {
    closeSocket(m_connection);
    closeSocket(m_listener);
    closeSocket(m_reservation);
}

void ScriptedPort::setListening(bool listening) {
    // The old listener has to go first, since a bind to a port on which a socket listens fails.
    closeSocket(m_listener);
    if (!listening) return;
    m_listener = boundSocket(m_number);
    EXPECT_EQ(listen(m_listener, SOMAXCONN), 0) << "errno " << errno;
}

void ScriptedPort::cut() {
    if (isConnected()) ++m_activity;
    closeSocket(m_connection);
    // m_inbox stays, so what was read before the end is still there for the caller; acceptNext
    // empties it.
    m_outbox.clear();
}

void ScriptedPort::queue(std::string_view bytes) {
    if (!isConnected()) return;
    m_outbox += bytes;
    m_activity += bytes.size();
}

bool ScriptedPort::hasDelivered() const {
    if (!isConnected()) return true;
    if (!m_outbox.empty()) return false;
    // Bytes that the system has sent are in the client's hands: loopback delivers at once. An emulator that cannot
    // count the unsent bytes alone still counts those not yet acknowledged, which the client's end has not taken.
    int unsent = 0;
    const bool counted = ioctl(m_connection, SIOCOUTQNSD, &unsent) == 0 ||
                         (errno == ENOSYS && ioctl(m_connection, SIOCOUTQ, &unsent) == 0);
    return counted && unsent == 0;
}

void ScriptedPort::transfer() {
    if (!isConnected()) return;

    if (!m_outbox.empty()) {
        const ssize_t sent = send(m_connection, m_outbox.data(), m_outbox.size(), MSG_NOSIGNAL);
        if (sent > 0) m_outbox.erase(0, static_cast<size_t>(sent));
    }

    if (!m_reading) return;
    std::array<char, 16384> chunk;
    ssize_t count = 0;
    while ((count = recv(m_connection, chunk.data(), chunk.size(), 0)) > 0) {
        m_inbox.append(chunk.data(), static_cast<size_t>(count));
        m_activity += static_cast<size_t>(count);
    }
    // Zero means that the client has closed its end. EAGAIN means that nothing more waits for now;
    // other errors, such as a reset, end the connection too.
    if (count == 0 || errno != EAGAIN) cut();
}

void ScriptedPort::narrowClientsSendBuffer() const {
    sockaddr_in client{};
    socklen_t size = sizeof client;
    ASSERT_EQ(getpeername(m_connection, reinterpret_cast<sockaddr*>(&client), &size), 0) << "errno " << errno;
    // The client's end is the socket whose own port is the hall's peer, and whose peer is this port.
    for (int socket = 0; socket < 1024; ++socket) {
        sockaddr_in peer{};
        socklen_t peerSize = sizeof peer;
        // Descriptors that are closed, are no sockets or are not connected fail getpeername and
        // are passed over.
        if (socket == m_connection || getpeername(socket, reinterpret_cast<sockaddr*>(&peer), &peerSize) != 0) continue;
        if (ntohs(peer.sin_port) != m_number || portOf(socket) != ntohs(client.sin_port)) continue;
        const int smallest = 1;
        ASSERT_EQ(setsockopt(socket, SOL_SOCKET, SO_SNDBUF, &smallest, sizeof smallest), 0) << "errno " << errno;
        return;
    }
    FAIL() << "the client's end of the connection is not in this process";
}

bool ScriptedPort::acceptNext() {
    const int connection = m_listener >= 0 ? accept4(m_listener, nullptr, nullptr, kSocketFlags) : -1;
    if (connection < 0) return false;

    // Replacing a live connection raises m_activity by two, one for the end and one for the new
    // connection.
    cut();
    m_connection = connection;
    ++m_activity;
    switchOn(m_connection, IPPROTO_TCP, TCP_NODELAY);
    m_inbox.clear();
    return true;
}
