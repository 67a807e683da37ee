#include "Tools/LocalHall/Services/DailySignIn.h"

#include <algorithm>
#include <limits>

namespace localhall {
namespace {

using namespace GameServer;

enum ItemType { kChips, kHorns, kCoupons };

struct Reward {
    int days; // The last needs the whole month, however long it is.
    Chips chips;
    int horns;
    int coupons;
};

constexpr Chips kDailyChips = 2'000;
constexpr Reward kRewards[] = {{5, 5'000, 0, 0}, {10, 12'000, 2, 0}, {15, 25'000, 5, 0}, {31, 80'000, 10, 20}};

int monthOf(const std::tm& date) {
    return date.tm_year * 12 + date.tm_mon;
}

int lengthOfMonth(const std::tm& date) {
    using namespace std::chrono;
    const auto last = year(date.tm_year + 1900) / month(date.tm_mon + 1) / std::chrono::last;
    return static_cast<int>(static_cast<unsigned>(last.day()));
}

std::uint32_t bit(int number) {
    return std::uint32_t{1} << number;
}

SignInCard& cardOf(User& user, const std::tm& today) {
    if (monthOf(localTime(user.signIn.lastTime)) != monthOf(today)) user.signIn = {};
    return user.signIn;
}

// A today that is not signed yet does not break the run.
int runOf(const SignInCard& card, const std::tm& today) {
    int day = today.tm_mday - 1;
    if (!(card.days & bit(day))) --day;
    int run = 0;
    for (; day >= 0 && (card.days & bit(day)); --day) ++run;
    return run;
}

std::uint32_t claimable(const SignInCard& card, const std::tm& today) {
    std::uint32_t reached = 0;
    for (int index = 0; index < std::ssize(kRewards); ++index)
        if (runOf(card, today) >= std::min(kRewards[index].days, lengthOfMonth(today))) reached |= bit(index);
    return reached & ~card.rewardsTaken;
}

void describe(User& user, const std::tm& today, SignInStatus* status) {
    const SignInCard& card = cardOf(user, today);
    status->set_userid(user.id);
    status->set_signinrecord(static_cast<std::int32_t>(card.days));
    status->set_rewardavailablestatus(static_cast<std::int32_t>(claimable(card, today)));
    status->set_additionalsignintimes(0);
    status->set_currentyear(today.tm_year + 1900);
    status->set_currentmonth(today.tm_mon + 1);
    status->set_currentday(today.tm_mday);
    status->set_lastsignintime(card.lastTime);
}

// Lists the kinds of item that the reward holds, with the counts of `shown`.
template <class Message>
void listItems(Message& message, const Reward& reward, const Reward& shown) {
    const auto add = [&message](ItemType type, std::int64_t count) {
        ItemPair* item = message.add_rewarditem();
        item->set_itemtype(type);
        item->set_itemcount(count);
    };
    add(kChips, shown.chips);
    if (reward.horns > 0) add(kHorns, shown.horns);
    if (reward.coupons > 0) add(kCoupons, shown.coupons);
}

} // namespace

bool hasSignedIn(const User& user, std::time_t day) {
    const std::tm last = localTime(user.signIn.lastTime);
    const std::tm date = localTime(day);
    return monthOf(last) == monthOf(date) && last.tm_mday == date.tm_mday;
}

DailySignIn::DailySignIn(World& world, Router& router) : m_world(world) {
    router.route(Command::QuerySignInStatusRequest, this, &DailySignIn::onStatus);
    router.route(Command::SignInRequest, this, &DailySignIn::onSignIn);
    router.route(Command::GetSignInRewardRequest, this, &DailySignIn::onClaim);
}

void DailySignIn::onStatus(User& user, const QuerySignInStatusRequest&) {
    QuerySignInStatusResponse response;
    response.set_result(RESULT_SUCCESS);
    describe(user, localTime(m_world.time()), response.mutable_signinstatus());
    for (const Reward& reward : kRewards) {
        SignInRewardInfo* info = response.add_signinrewardinfo();
        info->set_rewardtype(response.signinrewardinfo_size());
        listItems(*info, reward, reward);
    }
    user.send(Command::QuerySignInStatusResponse, response);
}

void DailySignIn::onSignIn(User& user, const SignInRequest&) {
    SignInResponse response;
    response.set_userid(user.id);
    response.set_result(hasSignedIn(user, m_world.time()) ? RESULT_FAILURE : RESULT_SUCCESS);
    if (response.result() == RESULT_SUCCESS) {
        const std::tm today = localTime(m_world.time());
        cardOf(user, today).days |= bit(today.tm_mday - 1);
        user.signIn.lastTime = m_world.time();
        user.chips += kDailyChips;

        constexpr Chips kMostInField = std::numeric_limits<std::int32_t>::max();
        response.set_rewardchips(kDailyChips);
        response.set_finalchips(static_cast<std::int32_t>(std::min(user.chips, kMostInField)));
        describe(user, today, response.mutable_signinstatus());
    }
    user.send(Command::SignInResponse, response);
    if (response.result() == RESULT_SUCCESS && response.finalchips() != user.chips) user.addChipsAndTell(0);
}

void DailySignIn::onClaim(User& user, const GetSignInRewardRequest& request) {
    const std::tm today = localTime(m_world.time());
    SignInCard& card = cardOf(user, today);
    const int type = request.rewardtype();
    const bool granted = type >= 1 && type <= std::ssize(kRewards) && (claimable(card, today) & bit(type - 1));

    GetSignInRewardResponse response;
    response.set_result(granted ? RESULT_SUCCESS : RESULT_FAILURE);
    response.set_rewardtype(type);
    response.set_userid(user.id);
    if (granted) {
        const Reward& reward = kRewards[type - 1];
        card.rewardsTaken |= bit(type - 1);
        user.chips += reward.chips;
        user.horns += reward.horns;
        user.coupons += reward.coupons;
        // The client takes these counts as its new totals.
        listItems(response, reward, {.chips = user.chips, .horns = user.horns, .coupons = user.coupons});
    }
    response.set_newrewardavailablestatus(static_cast<std::int32_t>(claimable(card, today)));
    user.send(Command::GetSignInRewardResponse, response);
}

} // namespace localhall
