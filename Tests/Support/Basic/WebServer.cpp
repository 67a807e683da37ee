/*
 * Runs an HTTP server whose worker threads turn each request into a WebRequest, record it, wait
 * while its path is held, and answer through the handler set for the path. The test thread changes
 * handlers and held paths meanwhile, so these and the recorded requests are shared under one
 * mutex. Handlers themselves run outside it.
 */
#include "Tests/Support/Basic/WebServer.h"

#include <fmt/format.h>
#include <httplib.h>

#include <condition_variable>
#include <mutex>
#include <set>
#include <stdexcept>
#include <thread>

namespace {

constexpr char kLoopback[] = "127.0.0.1";
// A held request keeps its worker busy while it waits, so this also bounds how many can be held at
// once before others go unanswered.
constexpr int kWorkerCount = 16;

WebRequest describe(const httplib::Request& request) {
    WebRequest result{.method = request.method,
                      .target = request.target,
                      .path = request.path,
                      .query = {request.params.begin(), request.params.end()},
                      .headers = {request.headers.begin(), request.headers.end()},
                      .body = request.body};
    // Of several parts with the same field name, the last one stays.
    for (const auto& [name, part] : request.files) result.form[name] = {part.filename, part.content_type, part.content};
    return result;
}

} // namespace

class WebServer::Site {
public:
    Site() {
        const auto serve = [this](const httplib::Request& request, httplib::Response& response) {
            const WebReply reply = answer(describe(request));
            response.status = reply.status;
            response.body = reply.body;
            response.headers.insert(reply.headers.begin(), reply.headers.end());
        };
        m_server.Get(".*", serve).Post(".*", serve);
        // A connection kept alive would make the shutdown wait for it.
        m_server.set_keep_alive_max_count(1);
        // The library's default shares ports, which would let two tests side by side answer each other's requests.
        m_server.set_socket_options([](socket_t) {});
        m_server.new_task_queue = [] { return new httplib::ThreadPool(kWorkerCount); };

        // The port is written before the server thread exists and not changed later, so it is read
        // without the mutex.
        port = m_server.bind_to_any_port(kLoopback);
        if (port <= 0) throw std::runtime_error("no free port for the web server");
        m_thread = std::thread([this] { m_server.listen_after_bind(); });
        while (!m_server.is_running()) std::this_thread::yield();
    }

    ~Site() {
        {
            // Held requests are let go before the server stops: their workers would otherwise wait
            // for ever, and the join with them.
            const std::lock_guard lock(mutex);
            heldPaths.clear();
        }
        released.notify_all();
        m_server.stop();
        m_thread.join();
    }

    int port = 0;
    std::mutex mutex;
    std::condition_variable released;
    std::map<std::string, Handler> handlers;
    std::set<std::string> heldPaths;
    std::vector<WebRequest> requests;

private:
    WebReply answer(const WebRequest& request) {
        std::unique_lock lock(mutex);
        // Recorded before the wait, so a test can see that a held request has arrived.
        requests.push_back(request);
        // A path that is not held passes at once. Each wake-up checks the request's own path
        // again, so releasing "/a" leaves a request for "/b" waiting.
        released.wait(lock, [&] { return !heldPaths.contains(request.path); });

        // Looked up after the wait, so an answer set while the path was held is the one that
        // counts.
        const auto found = handlers.find(request.path);
        if (found == handlers.end()) return {.status = 404};
        // The copy outlives a replacement of the map's entry, and unlocking first lets the handler
        // call back into the server, such as to set the next reply, without a deadlock.
        const Handler handler = found->second;
        lock.unlock();
        return handler(request);
    }

    httplib::Server m_server;
    std::thread m_thread;
};

WebServer::WebServer() : m_site(std::make_unique<Site>()) {}

// Defined here, where Site is complete, as unique_ptr needs to delete it.
WebServer::~WebServer() = default;

int WebServer::port() const {
    return m_site->port;
}

std::string WebServer::url(const std::string& target) const {
    return fmt::format("http://{}:{}{}", kLoopback, port(), target);
}

void WebServer::reply(const std::string& path, std::string body, int status) {
    handle(path, [fixed = WebReply{std::move(body), status}](const WebRequest&) { return fixed; });
}

void WebServer::handle(const std::string& path, Handler handler) {
    const std::lock_guard lock(m_site->mutex);
    m_site->handlers[path] = std::move(handler);
}

void WebServer::hold(const std::string& path) {
    const std::lock_guard lock(m_site->mutex);
    m_site->heldPaths.insert(path);
}

void WebServer::release(const std::string& path) {
    const std::lock_guard lock(m_site->mutex);
    m_site->heldPaths.erase(path);
    m_site->released.notify_all();
}

std::vector<WebRequest> WebServer::requests() const {
    const std::lock_guard lock(m_site->mutex);
    return m_site->requests;
}

std::vector<WebRequest> WebServer::requestsFor(const std::string& path) const {
    // Works on the copy that requests() returns, so the mutex is not held while filtering.
    std::vector<WebRequest> result = requests();
    std::erase_if(result, [&](const WebRequest& request) { return request.path != path; });
    return result;
}
