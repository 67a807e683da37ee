/*
 * Runs an httplib server on loopback and hands each GET or POST to one of two handlers, whose Page
 * becomes the response. The constructor binds the port itself, so that a failure throws there, and
 * m_thread then listens until the destructor stops it. Handlers run on the library's worker
 * threads, up to three at once, so they must bear concurrent calls.
 */
#include "Tools/LocalHall/Servers/HttpServer.h"

#include "Tools/LocalHall/Servers/Loopback.h"

#include <fmt/format.h>
#include <httplib.h>

#include <stdexcept>

namespace localhall {
namespace {

constexpr std::size_t kWorkers = 3;
constexpr std::size_t kLargestUpload = std::size_t{16} * 1024 * 1024;
constexpr char kPictureField[] = "face_file";

httplib::Server::Handler serve(const HttpServer::Handler& handler) {
    // The handler is copied, because the server goes on using it after the constructor's arguments
    // are gone.
    return [handler](const httplib::Request& request, httplib::Response& response) {
        const bool isUpload = request.has_file(kPictureField);
        const Page page = handler(
            {request.path, request.params, isUpload ? request.get_file_value(kPictureField).content : request.body});
        response.status = page.status;
        response.set_content(page.body, page.contentType);
    };
}

// The library's own choice would let a second hall share the port unnoticed.
void reuseAddressOnly(int socket) {
    const int yes = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
}

} // namespace

HttpServer::HttpServer(std::uint16_t port, const Handler& onGet, const Handler& onPost)
    : m_server(std::make_unique<httplib::Server>()) {
    m_server->new_task_queue = [] { return new httplib::ThreadPool(kWorkers); };
    m_server->set_socket_options(reuseAddressOnly).set_tcp_nodelay(true);
    // One request per connection, so that an idle client does not hold one of the few workers.
    m_server->set_keep_alive_max_count(1).set_payload_max_length(kLargestUpload);
    m_server->Get(".*", serve(onGet)).Post(".*", serve(onPost));

    const int bound = port == 0                                 ? m_server->bind_to_any_port(kLoopback)
                      : m_server->bind_to_port(kLoopback, port) ? port
                                                                : -1;
    if (bound < 0) throw std::runtime_error(fmt::format("the web port {} cannot be had", port));
    m_port = static_cast<std::uint16_t>(bound);

    m_thread = std::thread([this] { m_server->listen_after_bind(); });
    // The server does not hear a stop that comes before it runs.
    while (!m_server->is_running()) std::this_thread::yield();
}

HttpServer::~HttpServer() {
    // Stopping makes listen_after_bind return; without it the join would wait for ever.
    m_server->stop();
    m_thread.join();
}

} // namespace localhall
