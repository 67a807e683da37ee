// The dispatch server's answer, logging in and out, and the users' profiles.
#pragma once

#include "Tools/LocalHall/Core/Router.h"
#include "Tools/LocalHall/Core/World.h"

#include "ClientGameServer/clientgameserver.pb.h"
#include "ClientLoginServer/clientloginserver.pb.h"

namespace localhall {

class Accounts {
public:
    Accounts(World& world, Router& dispatchRouter, Router& gameRouter);

    void setGamePort(std::uint16_t port) { m_gamePort = port; }
    // Where a login that offers a new edition sends the player.
    void setStorePage(std::string address) { m_strStorePage = std::move(address); }
    // For a connection that has ended, or whose user has logged in elsewhere.
    void logOut(Peer& peer);

private:
    struct Account {
        User* user;
        std::string passwordDigest;
    };

    void onServerList(Peer& peer, const PB::ClientLoginServerRequestGameServer& request);
    void onLogin(Peer& peer, const GameServer::LoginRequest& request);
    void onQueryUser(User& user, const GameServer::GameServerQueryUserInfoRequest& request);
    void onChangeProfile(User& user, const GameServer::GameServerModifyUserInfoRequest& request);

    GameServer::EnumLoginResult check(const GameServer::LoginRequest& request) const;
    void attach(Peer& peer, User& user);
    User& welcomeNewUser(const std::string& nick);

    World& m_world;
    std::uint16_t m_gamePort = 0;
    std::string m_strStorePage;
    std::map<std::string, Account> m_accounts;
};

} // namespace localhall
