// A TCP port on loopback that starts a conversation on each connection it accepts.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>

namespace asio {
class io_context;
}

namespace localhall {

class Connection {
public:
    virtual ~Connection() = default;
    virtual void write(std::string_view bytes) = 0;
    // What has been written still goes out. The conversation is told later, never from inside this call.
    virtual void close() = 0;
};

class Conversation {
public:
    virtual ~Conversation() = default;
    // Is given all that it has not used yet, and returns how much of that it has used now.
    virtual std::size_t onBytes(std::string_view bytes) = 0;
    virtual void onClosed() {}
};

class Listener {
public:
    using Opener = std::function<std::unique_ptr<Conversation>(Connection&)>;

    // Port 0 takes a free one. Throws if the port cannot be had.
    Listener(asio::io_context& io, std::uint16_t port, Opener opener);
    ~Listener();

    std::uint16_t port() const;
    void closeConnections();

private:
    class Acceptor;
    std::unique_ptr<Acceptor> m_acceptor;
};

} // namespace localhall
