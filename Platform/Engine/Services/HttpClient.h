// HTTP and HTTPS requests that run side by side on a worker and are answered on the GL thread.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

enum class HttpMethod { Get, Post };

struct HttpFormPart {
    std::string name;
    // Read as the request goes out. Anything but a regular file keeps the request from going out.
    std::string file;
    std::string contentType;
};

struct HttpRequest {
    HttpMethod method = HttpMethod::Get;
    std::string url;
    // Whole lines, such as "Connection: close".
    std::vector<std::string> headers;
    std::string body;
    // When not empty, a POST sends these as a multipart form in place of the body.
    std::vector<HttpFormPart> form;
    // Not sent: it lets the reply's handler tell requests apart.
    std::string tag;
    // How long the whole transfer may take; 0 keeps the client's limit of a minute.
    long timeoutSeconds = 0;
    // When not, a redirect is the answer itself, so that the request never goes on to a host that it does not name.
    bool followsRedirects = true;
    // When not, the reply's body is read and dropped, so that it has no length limit and the response's body is empty.
    bool keepsBody = true;
};

struct HttpResponse {
    HttpRequest request;
    // The request could be made and went on its way; not so when, say, a file of its form cannot be read.
    bool started = false;
    // The whole reply came, whatever its status.
    bool completed = false;
    // It came with a status of 200 to 299.
    bool succeeded = false;
    // 0 when no server answered.
    int status = 0;
    std::string body;
    std::string error;
};

// GL thread only, but for perform().
class HttpClient {
public:
    using Callback = std::function<void(const HttpResponse&)>;

    // A longer reply body counts as a failure. Whatever keeps a reply, a downloaded head say, reads it back no further.
    static constexpr std::size_t kLargestBody = std::size_t{16} * 1024 * 1024;

    static HttpClient& shared();

    // The callback runs once, in a later frame, and never leaves the GL thread: a Ref captured in it keeps its target
    // alive until the reply has been handled.
    void send(HttpRequest request, Callback callback = {});
    // Whether any request has not been answered through its callback yet.
    bool hasPendingRequests() const { return !m_pending.empty(); }

    // For a worker of the caller's own, on any thread: sends the request under the same limits as send() and holds the
    // thread up until the reply has come, or until `stop` is set.
    static HttpResponse perform(HttpRequest request, const std::atomic<bool>& stop);
    // The same for a request that is never broken off: it ends with its reply or its time-out.
    static HttpResponse perform(HttpRequest request);

private:
    class Worker;

    HttpClient();
    ~HttpClient();

    void deliver(std::uint64_t id, const HttpResponse& response);
    static HttpResponse performUntil(HttpRequest request, const std::atomic<bool>* stop);

    std::unique_ptr<Worker> m_worker;
    std::map<std::uint64_t, Callback> m_pending;
    std::uint64_t m_lastId = 0;
};

} // namespace engine
