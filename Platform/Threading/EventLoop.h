// The Asio context that a thread shares with its sockets. Only this folder's sources include it.
#pragma once

#include <asio/io_context.hpp>

namespace threading {

struct EventLoop {
    asio::io_context context;
};

} // namespace threading
