/*
 * Accepts loopback connections and passes bytes between each socket and the Conversation that the
 * opener makes for it. Everything runs in handlers of the io_context, with at most one read and
 * one write under way per connection. Pending handlers own their connection, while the acceptor
 * has only weak pointers, so destroying the Listener ends accepting but cuts no open connection.
 */
#include "Tools/LocalHall/Servers/Listener.h"

#include "Tools/LocalHall/Servers/Loopback.h"

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/steady_timer.hpp>
#include <asio/write.hpp>

#include <array>
#include <string>
#include <utility>
#include <vector>

namespace localhall {
namespace {

using asio::ip::tcp;

// For what a conversation has not used, and for what a peer has not read.
constexpr std::size_t kLargestBacklog = std::size_t{8} * 1024 * 1024;
constexpr std::chrono::milliseconds kPauseAfterFailedAccept{100};

// Lives as long as a read or a write is under way.
class SocketConnection : public Connection, public std::enable_shared_from_this<SocketConnection> {
public:
    explicit SocketConnection(tcp::socket socket) : m_socket(std::move(socket)) {}

    // Kept out of the constructor because shared_from_this works only once a shared_ptr owns the
    // object.
    void begin(const Listener::Opener& opener) {
        asio::error_code ignored;
        m_socket.set_option(tcp::no_delay(true), ignored);
        m_conversation = opener(*this);
        read();
    }

    void write(std::string_view bytes) override {
        if (m_closing) return;
        m_waiting += bytes;
        if (m_waiting.size() > kLargestBacklog) return cut();
        // If a write is under way, its completion sends these bytes. Two writes at once could mix
        // their data.
        if (m_writing.empty()) writeWaiting();
    }

    // Refuses new bytes but lets those already accepted go out; the last write's completion then
    // cuts the socket.
    void close() override {
        m_closing = true;
        if (m_writing.empty()) cut();
    }

    void cut() {
        m_closing = true;
        asio::error_code ignored;
        m_socket.close(ignored);
    }

private:
    void read() {
        m_socket.async_read_some(asio::buffer(m_chunk), [self = shared_from_this()](auto error, std::size_t count) {
            if (!error) return self->onRead(count);
            self->cut();
            self->m_conversation->onClosed();
        });
    }

    // After close, bytes are still read but dropped, so that the peer's end is noticed.
    void onRead(std::size_t count) {
        if (!m_closing) {
            m_received.append(m_chunk.data(), count);
            // onBytes returns how many bytes it used. If it uses 8 of 10, the last 2 wait for the
            // next chunk.
            m_received.erase(0, m_conversation->onBytes(m_received));
        }
        if (m_received.size() > kLargestBacklog) cut();
        // This also follows a cut: the read on the closed socket fails, and that failure is what
        // calls onClosed.
        read();
    }

    void writeWaiting() {
        // The buffer must not change until the write is done, so new bytes gather in m_waiting
        // meanwhile.
        m_writing = std::exchange(m_waiting, {});
        asio::async_write(m_socket, asio::buffer(m_writing), [self = shared_from_this()](auto error, std::size_t) {
            self->m_writing.clear();
            if (!error && !self->m_waiting.empty()) return self->writeWaiting();
            if (error || self->m_closing) self->cut();
        });
    }

    tcp::socket m_socket;
    std::unique_ptr<Conversation> m_conversation;
    std::array<char, 4096> m_chunk{};
    std::string m_received;
    std::string m_writing;
    std::string m_waiting;
    bool m_closing = false;
};

} // namespace

class Listener::Acceptor {
public:
    Acceptor(asio::io_context& io, std::uint16_t port, Opener opener)
        : m_socket(io, {asio::ip::make_address(kLoopback), port}), m_pause(io), m_opener(std::move(opener)) {
        accept();
    }

    std::uint16_t port() const { return m_socket.local_endpoint().port(); }

    void closeConnections() {
        for (const auto& held : m_connections)
            if (const auto connection = held.lock()) connection->cut();
    }

private:
    void accept() {
        m_socket.async_accept([this](asio::error_code error, tcp::socket socket) {
            // The acceptor is being destroyed, so this handler must not touch it.
            if (error == asio::error::operation_aborted) return;
            if (error) return acceptLater();

            const auto connection = std::make_shared<SocketConnection>(std::move(socket));
            // Drops the entries of finished connections, so that the list does not grow with each
            // client.
            std::erase_if(m_connections, [](const auto& held) { return held.expired(); });
            m_connections.push_back(connection);
            connection->begin(m_opener);
            accept();
        });
    }

    // A process that is out of descriptors would otherwise fail again at once, for ever.
    void acceptLater() {
        m_pause.expires_after(kPauseAfterFailedAccept);
        m_pause.async_wait([this](asio::error_code error) {
            // Destroying the timer also ends the wait with an error, and then the acceptor must be
            // left alone.
            if (!error) accept();
        });
    }

    tcp::acceptor m_socket;
    asio::steady_timer m_pause;
    Opener m_opener;
    std::vector<std::weak_ptr<SocketConnection>> m_connections;
};

Listener::Listener(asio::io_context& io, std::uint16_t port, Opener opener)
    : m_acceptor(std::make_unique<Acceptor>(io, port, std::move(opener))) {}

Listener::~Listener() = default;

std::uint16_t Listener::port() const {
    return m_acceptor->port();
}

void Listener::closeConnections() {
    m_acceptor->closeConnections();
}

} // namespace localhall
