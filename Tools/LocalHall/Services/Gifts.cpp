/*
 * Runs the trade in gifts and thrown expressions against the built-in catalogue. Each action
 * checks its conditions first, changes chips and gifts only if they hold, and then reports through
 * answer(), which picks the audience. Expressions and purchases need both users at the same table,
 * while selling and showing work anywhere. A computer player can throw an expression back after a
 * pause, and shows a gift as soon as it is bought for it.
 */
#include "Tools/LocalHall/Services/Gifts.h"

#include "Classes/Table/Gifts/BuiltInCatalogue.h"
#include "Tools/LocalHall/Tables/Table.h"

#include <algorithm>

namespace localhall {
namespace {

using namespace GameServer;

constexpr Millis kGiftFlight = 1200ms;
constexpr int kChanceOfThrowingBack = 60;

// A success is for the whole table to see, a refusal only for the user.
template <class Response>
void answer(const User& user, Command command, Response& response, bool done) {
    // The result is set here for all callers, so they fill in only the other fields. A success
    // away from any table goes to the user alone.
    response.set_result(done ? RESULT_SUCCESS : RESULT_FAILURE);
    if (done && user.table)
        user.table->broadcast(command, response);
    else
        user.send(command, response);
}

bool shareATable(const User& user, const User* other) {
    // False for an unknown user and for somebody without a table. A seated user shares a table
    // with himself, which is what lets onBuy serve a purchase for oneself.
    return other && user.table && other->table == user.table;
}

std::vector<OwnedGift>::iterator findGift(User& user, std::uint64_t index) {
    return std::find_if(user.gifts.begin(), user.gifts.end(),
                        [index](const OwnedGift& gift) { return gift.index == index; });
}

} // namespace

Gifts::Gifts(World& world, Router& router) : m_world(world) {
    router.route(Command::SendAnimationEmotionRequest, this, &Gifts::onThrow);
    router.route(Command::BuyNewGiftRequest, this, &Gifts::onBuy);
    router.route(Command::SellNewGiftRequest, this, &Gifts::onSell);
    router.route(Command::UseNewGiftRequest, this, &Gifts::onUse);
    router.route(Command::QueryUserNewGiftsRequest, this, &Gifts::onList);
}

void Gifts::onThrow(User& user, const SendAnimationEmotionRequest& request) {
    throwExpression(user, request.useridto(), request.emotionid());

    User* target = m_world.findUser(request.useridto());
    if (!shareATable(user, target) || !target->computer) return;
    if (!m_world.options.lively || !m_world.random.chance(kChanceOfThrowingBack)) return;
    // The ids and the table are looked at again in throwExpression when the delay ends, so nothing
    // is thrown if either has left the table by then. The computer pays for its own throw.
    m_world.scheduler.after(m_world.pacedBetween(3s, 5s), [this, target, &user] {
        throwExpression(*target, user.id, m_world.random.pick(kBuiltInExpressions).id);
    });
}

void Gifts::throwExpression(User& thrower, UserId targetId, int expressionId) {
    const BuiltInExpression* expression = findBuiltInExpression(expressionId);
    const bool thrown =
        expression && shareATable(thrower, m_world.findUser(targetId)) && thrower.chips >= expression->price;

    SendAnimationEmotionResponse response;
    response.set_useridfrom(thrower.id);
    response.set_useridto(targetId);
    response.set_emotionid(expressionId);
    if (thrown) {
        thrower.chips -= expression->price;
        response.set_price(expression->price);
    }
    answer(thrower, Command::SendAnimationEmotionResponse, response, thrown);
}

void Gifts::onBuy(User& user, const BuyNewGiftRequest& request) {
    const BuiltInGift* gift = findBuiltInGift(request.giftid());
    User* receiver = m_world.findUser(request.useridto());
    const bool bought = gift && shareATable(user, receiver) && user.chips >= gift->price;

    BuyNewGiftResponse response;
    response.set_useridfrom(user.id);
    response.set_useridto(request.useridto());
    response.set_giftid(request.giftid());
    if (bought) {
        user.chips -= gift->price;
        response.set_price(gift->price);
        // The shop's gift id names the kind, while this index names the one copy that the receiver
        // now owns. Selling and showing go by the index.
        response.set_giftindex(m_world.giveGift(*receiver, gift->id, receiver != &user).index);
        if (receiver != &user) user.table->allowFor(kGiftFlight);
    }
    answer(user, Command::BuyNewGiftResponse, response, bought);
    // Comes after the answer, so that the table hears of the purchase before the gift is shown.
    if (bought && receiver->computer) putOnShow(*receiver, response.giftindex());
}

void Gifts::onSell(User& user, const SellNewGiftRequest& request) {
    const auto owned = findGift(user, request.giftindex());
    // Only a gift whose days have run out can be sold, the opposite of the condition in putOnShow.
    const bool sold = owned != user.gifts.end() && daysLeft(*owned) == 0;

    SellNewGiftResponse response;
    response.set_userid(user.id);
    response.set_giftindex(request.giftindex());
    response.set_giftid(sold ? owned->id : request.giftid());
    if (sold) {
        const BuiltInGift& gift = *findBuiltInGift(owned->id);
        // Widened to Chips before multiplying, and rounded down: a price of 250 with a discount of
        // 30 pays 75.
        response.set_price(Chips{gift.price} * gift.discount / 100);
        user.chips += response.price();
        // The gift on show is a separate copy, so it has to be cleared by hand. This must happen
        // before the erase, which makes the iterator owned invalid.
        if (user.giftOnShow.index == owned->index) user.giftOnShow = {};
        user.gifts.erase(owned);
    }
    answer(user, Command::SellNewGiftResponse, response, sold);
}

void Gifts::onUse(User& user, const UseNewGiftRequest& request) {
    putOnShow(user, request.giftindex());
}

void Gifts::putOnShow(User& user, std::uint64_t giftIndex) {
    const auto owned = findGift(user, giftIndex);
    const bool shown = owned != user.gifts.end() && daysLeft(*owned) > 0;

    UseNewGiftResponse response;
    response.set_userid(user.id);
    response.set_giftindex(giftIndex);
    if (shown) {
        user.giftOnShow = *owned;
        response.set_giftid(owned->id);
    }
    answer(user, Command::UseNewGiftResponse, response, shown);
}

void Gifts::onList(User& user, const QueryUserNewGiftsRequest&) {
    QueryUserNewGiftsResponse response;
    response.set_userid(user.id);
    for (const OwnedGift& gift : user.gifts) {
        UserNewGiftInfo* info = response.add_gifts();
        info->set_giftindex(gift.index);
        info->set_giftid(gift.id);
        info->set_buytime(static_cast<std::int32_t>(gift.boughtAt));
        info->set_buymethod(gift.present);
        info->set_leftvaliddays(daysLeft(gift));
    }
    user.send(Command::QueryUserNewGiftsResponse, response);
}

int Gifts::daysLeft(const OwnedGift& gift) const {
    // Dividing by 24h gives whole days, rounded down. A gift valid for 7 days and bought 60 hours
    // ago is 2 days old and has 5 left. The result stops at 0, and the gift's id must be in the
    // catalogue.
    const auto daysOld = static_cast<int>(std::chrono::seconds(m_world.time() - gift.boughtAt) / 24h);
    return std::max(findBuiltInGift(gift.id)->validDays - daysOld, 0);
}

} // namespace localhall
