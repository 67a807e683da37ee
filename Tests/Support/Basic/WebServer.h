// An HTTP server on a free loopback port that records every request and answers as the test has told it.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

struct WebRequest {
    struct FormPart {
        std::string fileName;
        std::string contentType;
        std::string content;
    };

    std::string method;
    // The path with its query, exactly as sent.
    std::string target;
    std::string path;
    std::map<std::string, std::string> query;
    std::map<std::string, std::string> headers;
    std::string body;
    // The parts of a multipart form, by field name.
    std::map<std::string, FormPart> form;
};

struct WebReply {
    std::string body;
    int status = 200;
    std::map<std::string, std::string> headers;
};

class WebServer {
public:
    using Handler = std::function<WebReply(const WebRequest&)>;

    WebServer();
    ~WebServer();

    int port() const;
    // "http://127.0.0.1:<port>" followed by `target`.
    std::string url(const std::string& target = "") const;

    // Sets the answer to GET and POST of a path, whatever the query. Any other path gets a 404.
    void reply(const std::string& path, std::string body, int status = 200);
    // The handler runs on a thread of the server.
    void handle(const std::string& path, Handler handler);

    // Requests for the path are recorded as they come, but not answered until it is released.
    void hold(const std::string& path);
    void release(const std::string& path);

    // In the order of arrival.
    std::vector<WebRequest> requests() const;
    std::vector<WebRequest> requestsFor(const std::string& path) const;

private:
    class Site;
    std::unique_ptr<Site> m_site;
};
