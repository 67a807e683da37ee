// What the whole hall hears: the system notices and the horn.
#pragma once

#include "Tools/LocalHall/Core/Router.h"
#include "Tools/LocalHall/Core/World.h"

#include "ClientGameServer/clientgameserver.pb.h"

namespace localhall {

class Announcements {
public:
    Announcements(World& world, Router& router);

private:
    void onNotices(User& user, const GameServer::GetNotificationRequest& request);
    void onHorn(User& user, const GameServer::GameServerSetBroadcast& horn);

    void blowHorn(const User& user, const std::string& text);
    void awaitComputersHorn();

    World& m_world;
};

} // namespace localhall
