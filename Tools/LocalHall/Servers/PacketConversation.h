// A connection to the dispatch server or the game server: frames in, routed requests out, and back.
#pragma once

#include "Tools/LocalHall/Core/Router.h"
#include "Tools/LocalHall/Servers/Listener.h"

namespace localhall {

class PacketConversation : public Conversation, private Peer {
public:
    PacketConversation(Connection& connection, const Router& router, std::function<void(Peer&)> onGone,
                       std::function<void(const std::string&)> onSent);

    std::size_t onBytes(std::string_view bytes) override;
    void onClosed() override { m_onGone(*this); }

private:
    void send(Command command, const google::protobuf::MessageLite& message) override;
    void close() override;
    bool handle(std::string_view frame);

    Connection& m_connection;
    const Router& m_router;
    std::function<void(Peer&)> m_onGone;
    std::function<void(const std::string&)> m_onSent; // may be empty
    bool m_closed = false;
};

} // namespace localhall
