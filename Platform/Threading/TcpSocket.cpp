#include "Platform/Threading/TcpSocket.h"

#include "Platform/Threading/EventLoop.h"
#include "Platform/Threading/Thread.h"

#include <asio/ip/tcp.hpp>

#include <fcntl.h>

#include <utility>

namespace threading {

using asio::ip::tcp;

// One attempt to connect and what follows from it. Only the socket owns it, so what Asio still has to say about an
// abandoned connection finds nobody to tell.
class TcpSocket::Connection : public std::enable_shared_from_this<Connection> {
public:
    Connection(TcpSocket& owner, std::shared_ptr<EventLoop> loop)
        : m_owner(owner), m_loop(std::move(loop)), m_socket(m_loop->context) {}

    bool start(const SocketAddress& address) {
        std::error_code error;
        if (m_socket.open(tcp::v4(), error) || m_socket.non_blocking(true, error)) return false;
        // A program that the host starts, such as a browser, must not hold the connection open.
        fcntl(m_socket.native_handle(), F_SETFD, FD_CLOEXEC);
        m_socket.set_option(tcp::no_delay(true), error);
        m_socket.async_connect({asio::ip::address_v4(address.ip()), address.port()}, guarded(&Connection::onConnect));
        return true;
    }

    bool isEstablished() const { return m_isEstablished; }

    std::size_t receive(std::span<char> buffer) {
        std::error_code error;
        const std::size_t count = m_socket.read_some(asio::buffer(buffer.data(), buffer.size()), error);
        noteFailure(error);
        awaitInput();
        return count;
    }

    std::size_t send(std::span<const char> bytes) {
        std::error_code error;
        const std::size_t count = m_socket.write_some(asio::buffer(bytes.data(), bytes.size()), error);
        noteFailure(error);
        // A broken connection is reported by the reading side, after whatever the peer still sent.
        if (count < bytes.size() && m_failure == 0) awaitRoom();
        return count;
    }

private:
    using Step = void (Connection::*)(const std::error_code&);

    // A step raises its signal last, since the slot may destroy the connection.
    struct GuardedStep {
        std::weak_ptr<Connection> connection;
        Step step;

        void operator()(const std::error_code& error) const {
            if (Connection* alive = connection.lock().get()) (alive->*step)(error);
        }
    };

    GuardedStep guarded(Step step) { return {weak_from_this(), step}; }

    // The system tells a failure only once, to whichever call meets it first.
    void noteFailure(const std::error_code& error) {
        if (error && error != asio::error::would_block && error != asio::error::eof && m_failure == 0) {
            m_failure = error.value();
        }
    }

    void awaitInput() {
        if (std::exchange(m_awaitsInput, true)) return;
        m_socket.async_wait(tcp::socket::wait_read, guarded(&Connection::onInput));
    }

    void awaitRoom() {
        if (std::exchange(m_awaitsRoom, true)) return;
        m_socket.async_wait(tcp::socket::wait_write, guarded(&Connection::onRoom));
    }

    void onConnect(const std::error_code& error) {
        if (error) return reportEnd(error.value());
        m_isEstablished = true;
        awaitInput();
        m_owner.connected.raise();
    }

    void onInput(const std::error_code& waitError) {
        m_awaitsInput = false;
        if (waitError) return reportEnd(waitError.value());

        char next = 0;
        std::error_code error;
        m_socket.receive(asio::buffer(&next, 1), tcp::socket::message_peek, error);
        noteFailure(error);
        if (!error) {
            m_owner.readable.raise();
        } else if (error == asio::error::would_block) {
            awaitInput();
        } else {
            reportEnd(m_failure);
        }
    }

    void onRoom(const std::error_code& error) {
        m_awaitsRoom = false;
        if (!error) m_owner.writable.raise();
    }

    void reportEnd(int error) {
        TcpSocket& owner = m_owner;
        owner.close();
        owner.closed.raise(error);
    }

    TcpSocket& m_owner;
    // Shared, so that a socket may outlive its thread.
    std::shared_ptr<EventLoop> m_loop;
    tcp::socket m_socket;
    int m_failure = 0;
    bool m_isEstablished = false;
    bool m_awaitsInput = false;
    bool m_awaitsRoom = false;
};

TcpSocket::TcpSocket(Thread& thread) : m_thread(thread) {}

TcpSocket::~TcpSocket() = default;

bool TcpSocket::connect(SocketAddress address) {
    if (m_connection || !address.resolve()) return false;
    m_connection = std::make_shared<Connection>(*this, m_thread.m_loop);
    if (!m_connection->start(address)) close();
    return m_connection != nullptr;
}

std::size_t TcpSocket::receive(std::span<char> buffer) {
    return isConnected() ? m_connection->receive(buffer) : 0;
}

std::size_t TcpSocket::send(std::span<const char> bytes) {
    return isConnected() ? m_connection->send(bytes) : 0;
}

void TcpSocket::close() {
    m_connection.reset();
}

TcpSocket::State TcpSocket::state() const {
    if (!m_connection) return State::Closed;
    return m_connection->isEstablished() ? State::Connected : State::Connecting;
}

} // namespace threading
