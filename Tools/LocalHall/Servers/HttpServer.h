// Serves pages on loopback, from threads of its own.
#pragma once

#include "Tools/LocalHall/Services/WebSite.h"

#include <memory>
#include <thread>

namespace httplib {
class Server;
}

namespace localhall {

class HttpServer {
public:
    using Handler = std::function<Page(const PageRequest&)>;

    // Port 0 takes a free one. Throws if the port cannot be had.
    HttpServer(std::uint16_t port, const Handler& onGet, const Handler& onPost);
    ~HttpServer();

    std::uint16_t port() const { return m_port; }

private:
    std::unique_ptr<httplib::Server> m_server;
    std::uint16_t m_port = 0;
    std::thread m_thread;
};

} // namespace localhall
