// Friends, the search for users, private chat and presents of chips. Computer players accept everybody, and answer.
#pragma once

#include "Tools/LocalHall/Core/Router.h"
#include "Tools/LocalHall/Core/World.h"

#include "ClientGameServer/clientgameserver.pb.h"

namespace localhall {

// The router and the delayed calls are given this object's address, so it must stay in place for
// as long as they can run.
class Friends {
public:
    Friends(World& world, Router& router);

private:
    void onList(User& user, const GameServer::GetFriendListRequest& request);
    void onSearch(User& user, const GameServer::GameServerSearchUserRequest& request);
    void onAsk(User& user, const GameServer::AddFriendRequest& request);
    void onListRequests(User& user, const GameServer::GetAddFriendRequestListRequest& request);
    void onAccept(User& user, const GameServer::AcceptFriendRequest& request);
    void onReject(User& user, const GameServer::RejectFriendRequest& request);
    void onRemove(User& user, const GameServer::RemoveFriendRequest& request);
    void onChat(User& user, const GameServer::SingleChatMsg& message);
    void onUnreadMessages(User& user, const GameServer::GetOfflineMsgRequest& request);
    void onPresent(User& user, const GameServer::GameServerPresentScoreRequest& request);

    // Here user is the one who accepts, and askerId the one who asked. Both a person's click and a
    // computer's delayed consent end here.
    void accept(User& user, UserId askerId);
    GameServer::SingleChatMsg chatMessage(const PrivateMessage& message, const User& receiver) const;
    // Sends to a receiver who is online and otherwise stores the message until onUnreadMessages
    // collects it.
    void deliver(const PrivateMessage& message, User& receiver);

    World& m_world;
};

} // namespace localhall
