// The gift shop: buying, showing and selling gifts, and throwing expressions, at the prices that the client was built
// with.
#pragma once

#include "Tools/LocalHall/Core/Router.h"
#include "Tools/LocalHall/Core/World.h"

#include "ClientGameServer/clientgameserver.pb.h"

namespace localhall {

class Gifts {
public:
    Gifts(World& world, Router& router);

private:
    void onThrow(User& user, const GameServer::SendAnimationEmotionRequest& request);
    void onBuy(User& user, const GameServer::BuyNewGiftRequest& request);
    void onSell(User& user, const GameServer::SellNewGiftRequest& request);
    void onUse(User& user, const GameServer::UseNewGiftRequest& request);
    void onList(User& user, const GameServer::QueryUserNewGiftsRequest&);

    void throwExpression(User& thrower, UserId targetId, int expressionId);
    void putOnShow(User& user, std::uint64_t giftIndex);
    int daysLeft(const OwnedGift& gift) const;

    World& m_world;
};

} // namespace localhall
