// The table from commands to the handlers of one server, with parsing and its failure written once.
#pragma once

#include "Tools/LocalHall/Core/Peer.h"

#include <functional>
#include <map>
#include <string>
#include <type_traits>

namespace localhall {

// Stands for the body of a request that has none.
struct NoBody {
    static bool ParseFromString(const std::string&) { return true; }
};

class Router {
public:
    // A handler that takes a User hears only clients that have logged in; one that takes a Peer hears all.
    template <class Service, class Sender, class Request>
    void route(Command command, Service* service, void (Service::*handler)(Sender&, const Request&)) {
        m_handlers[command] = [service, handler](Peer& peer, const std::string& body) {
            Request request;
            if (!request.ParseFromString(body)) return false;
            if constexpr (std::is_same_v<Sender, Peer>)
                (service->*handler)(peer, request);
            else if (peer.user)
                (service->*handler)(*peer.user, request);
            return true;
        };
    }

    // False for a malformed request. A command without a handler, such as the heartbeat, needs no answer.
    bool dispatch(Peer& peer, Command command, const std::string& body) const {
        const auto found = m_handlers.find(command);
        return found == m_handlers.end() || found->second(peer, body);
    }

private:
    std::map<Command, std::function<bool(Peer&, const std::string&)>> m_handlers;
};

} // namespace localhall
