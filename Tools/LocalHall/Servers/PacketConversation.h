// A connection to the dispatch server or the game server: frames in, routed requests out, and back.
#pragma once

#include "Tools/LocalHall/Core/Router.h"
#include "Tools/LocalHall/Core/World.h"
#include "Tools/LocalHall/Servers/Listener.h"

namespace localhall {

class PacketConversation : public Conversation, private Peer {
public:
    // The world's log hears of what goes out incomplete, and its options' overhearer of everything that goes out.
    PacketConversation(Connection& connection, const Router& router, std::function<void(Peer&)> onGone,
                       const World& world);

    std::size_t onBytes(std::string_view bytes) override;
    void onClosed() override { m_onGone(*this); }

private:
    void send(Command command, const google::protobuf::MessageLite& message) override;
    void close() override;
    bool handle(std::string_view frame);

    Connection& m_connection;
    const Router& m_router;
    std::function<void(Peer&)> m_onGone;
    const World& m_world;
    bool m_closed = false;
};

} // namespace localhall
