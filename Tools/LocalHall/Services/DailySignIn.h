// The daily check-in: chips for each day, and four rewards for runs of days within a month.
#pragma once

#include "Tools/LocalHall/Core/Router.h"
#include "Tools/LocalHall/Core/World.h"

#include "ClientGameServer/clientgameserver.pb.h"

namespace localhall {

bool hasSignedIn(const User& user, std::time_t day);

class DailySignIn {
public:
    DailySignIn(World& world, Router& router);

private:
    void onStatus(User& user, const GameServer::QuerySignInStatusRequest&);
    void onSignIn(User& user, const GameServer::SignInRequest&);
    void onClaim(User& user, const GameServer::GetSignInRewardRequest& request);

    World& m_world;
};

} // namespace localhall
