// Routing tables: which handler takes the bytes that arrive under a key. A handler's parameter says which message the
// bytes are parsed as; when they do not parse, the handler is not called.
#pragma once

#include "Classes/Network/Command.h"
#include "Classes/Network/NetworkMsgData.h"
#include "Classes/Network/QuietParse.h"

#include <cassert>
#include <functional>
#include <string>
#include <type_traits>
#include <unordered_map>

template <class Key>
class Router {
public:
    template <class Message>
    void route(Key key, void (*handler)(Message&)) {
        addParsed<std::remove_const_t<Message>>(key, handler);
    }

    // For a key whose body, if any, is not read.
    void route(Key key, void (*handler)()) {
        add(key, [handler](const std::string&) { handler(); });
    }

    // For a message that needs no handler of its own: it is only posted to the screens.
    template <class Message>
    void announce(Key key, const char* notification) {
        addParsed<Message>(key, [notification](const Message& message) { postMessage(notification, message); });
    }

    bool handles(Key key) const { return m_routes.contains(key); }

    // The body is parsed before the handler runs, and not looked at afterwards.
    void dispatch(Key key, const std::string& body) const {
        if (const auto route = m_routes.find(key); route != m_routes.end()) route->second(body);
    }

private:
    using Route = std::function<void(const std::string&)>;

    template <class Message, class Handler>
    void addParsed(Key key, Handler handler) {
        add(key, [handler](const std::string& body) {
            Message message;
            if (parseQuietly(message, body)) handler(message);
        });
    }

    void add(Key key, Route route) {
        assert(!handles(key));
        m_routes.emplace(key, std::move(route));
    }

    std::unordered_map<Key, Route> m_routes;
};

using MessageRouter = Router<Command>;
