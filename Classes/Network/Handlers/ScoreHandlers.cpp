// Chips that move outside the card game: presents, properties, corrections and rewards.
#include "Classes/Network/Handlers/Routes.h"

#include "Classes/AppFrame/Dialogs/TipLayer.h"
#include "Classes/AppFrame/Notifications.h"
#include "Classes/AppFrame/Text/CLanguageManager.h"
#include "Classes/State/ClientState.h"
#include "Classes/State/FriendsManager.h"

namespace {

using namespace GameServer;

constexpr int kToastSeconds = 5;

// These may come in the middle of a hand, so they let touches through.
void showPassingToast(const std::string& text) {
    TipLayer::showTip(text, kToastSeconds, false, false);
}

void gainChips(int64_t amount) {
    clientState().gainMyScore(amount);
    postNotification(NOTIFICATION_UPDATE_MYINFO);
}

void loseChips(int64_t amount) {
    clientState().loseMyScore(amount);
    postNotification(NOTIFICATION_UPDATE_MYINFO);
}

void onPresent(const GameServerPresentScoreResponse& present) {
    if (present.result() != RESULT_SUCCESS) return;

    if (clientState().isMe(present.useridfrom())) {
        loseChips(present.scorefrom());
        postNotification(NOTIFICATION_SEND_CHIPS_SUCCESS);
    } else if (clientState().isMe(present.useridto())) {
        gainChips(present.scoreto());
    }
    clientState().ModifyUserTotalScore(present);
    postMessage(NOTIFICATION_PRESENT_SCORE, present);
}

void onPropertyPage(const QueryUserPropertyRsp& page) {
    const bool awaited = page.returncode() == RESULT_SUCCESS &&
                         page.sessionid() == static_cast<uint32_t>(clientState().m_iPropertyRequestSeq);
    if (awaited) {
        for (const PropertyInfo& property : page.properties())
            clientState().add_property_for_uid(page.userid(), property);
        if (!page.end()) return;
    }
    postNotification(clientState().isMe(page.userid()) ? NOTIFICATION_MYPROPERTY_RESPONSE
                                                       : NOTIFICATION_USERPROPERTY_RESPONSE);
}

std::string nameOf(uint64_t userID) {
    BasicUserInfo user;
    const bool isFriend = FriendsManager::sharedFriendsManager()->get_my_friend_by_uid(user, userID);
    return isFriend ? user.usernick() : std::to_string(userID);
}

void onPropertyBought(const BuyPropertyRsp& purchase) {
    const bool succeeded = purchase.returncode() == RESULT_SUCCESS;
    if (clientState().isMe(purchase.useridfrom())) {
        if (succeeded) loseChips(purchase.subscore());
        showPassingToast(localized(succeeded ? "Buy property success!" : "Buy property failed!"));
    } else if (succeeded) {
        const std::string item = purchase.has_properyinfo() ? purchase.properyinfo().name() : localized("property");
        showPassingToast(localized("%s send you a %s", nameOf(purchase.useridfrom()), item));
    }
}

void onPropertySold(const SellPropertyRsp& sale) {
    if (sale.returncode() != RESULT_SUCCESS || !clientState().isMe(sale.userid())) {
        showPassingToast(localized("Sell property failed!"));
        return;
    }
    gainChips(sale.addscore());
    postNotification(NOTIFICATION_MYPROPERTY_RELOAD);
    showPassingToast(localized("Sell property success!"));
}

void onScoreCorrected(const GamerServerChangeScoreWithOldConnection& change) {
    if (clientState().isMe(change.userid())) gainChips(change.totalscorechanged());
}

void onOnlineRewardDefined(const OnlineRewardDefine& definition) {
    clientState().m_iOnlineRewardTime = definition.time();
    clientState().m_llOnlineReward = definition.reward();
}

void onOnlineReward(const OnlineRewardResponse& reward) {
    if (reward.result() != RESULT_SUCCESS || !clientState().isMe(reward.userid())) return;
    clientState().ModifyMyUserInfo(reward);
    postNotification(NOTIFICATION_UPDATE_MYINFO);
    postMessage(NOTIFICATION_ONLINE_REWARD_RESPONSE, reward);
}

void onRewardPool(const TableRewardPoolInfo& pool) {
    clientState().m_llRewardPoolScore = pool.score();
    postMessage(NOTIFICATION_UPDATE_REWARDPOOLINFO, pool);
}

void onTableReward(const TableReward& reward) {
    clientState().ModifyMyUserInfo(reward);
    postMessage(NOTIFICATION_GET_REWARDPOOLINFO, reward);
}

} // namespace

void addScoreRoutes(MessageRouter& router) {
    router.route(Command::PresentScoreResponse, onPresent);
    router.route(Command::QueryUserPropertyResponse, onPropertyPage);
    router.route(Command::BuyPropertyResponse, onPropertyBought);
    router.route(Command::SellPropertyResponse, onPropertySold);
    router.route(Command::ChangeScoreWithOldConnection, onScoreCorrected);
    router.route(Command::OnlineRewardDefine, onOnlineRewardDefined);
    router.route(Command::OnlineRewardResponse, onOnlineReward);
    router.route(Command::TableRewardPoolInfo, onRewardPool);
    router.route(Command::TableReward, onTableReward);
}
