// An asynchronous TCP connection. It is created, used and destroyed on one thread, whose loop raises its signals,
// never from inside a call. A slot may close or destroy the socket, which then reports nothing more.
#pragma once

#include "Platform/Threading/Signal.h"
#include "Platform/Threading/SocketAddress.h"

#include <cstddef>
#include <memory>
#include <span>

namespace threading {

class Thread;

class TcpSocket {
public:
    enum class State { Closed, Connecting, Connected };

    explicit TcpSocket(Thread& thread);
    ~TcpSocket();
    TcpSocket(const TcpSocket&) = delete;
    TcpSocket& operator=(const TcpSocket&) = delete;

    // Starts to connect, after a blocking look-up if the address is unresolved; `connected` or `closed` follows.
    // False, and nothing follows, when the socket is in use, the name is unknown or the system has no socket to give.
    bool connect(SocketAddress address);
    // The number of bytes taken: 0 when none is waiting or the connection is over.
    std::size_t receive(std::span<char> buffer);
    // The number of bytes accepted. After fewer than offered, `writable` or `closed` follows.
    std::size_t send(std::span<const char> bytes);
    // Ends the connection or the attempt without raising `closed`.
    void close();

    State state() const;
    bool isConnected() const { return state() == State::Connected; }

    Signal<> connected;
    // Bytes are waiting. Raised again only after a receive().
    Signal<> readable;
    Signal<> writable;
    // Raised once: on a refusal, or after the last byte has been received. Carries errno, 0 for an orderly end.
    Signal<int> closed;

private:
    class Connection;

    Thread& m_thread;
    std::shared_ptr<Connection> m_connection;
};

} // namespace threading
