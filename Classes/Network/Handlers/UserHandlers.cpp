// User records: answers to queries, changes of my profile, and new chip totals.
#include "Classes/Network/Handlers/Routes.h"

#include "Classes/AppFrame/Dialogs/TipLayer.h"
#include "Classes/AppFrame/Notifications.h"
#include "Classes/Network/NetworkMsgReceiver.h"
#include "Classes/State/ClientState.h"

namespace {

using namespace GameServer;

constexpr int kSavedSeconds = 3;

// My total in the answer about me already holds all that the hall sent before, as a change of it does.
void onUserInfo(const GameServerQueryUserInfoResponse& response) {
    clientState().m_awaitedUsers.answered(response.basicuserinfo().userid());
    if (response.result() != RESULT_SUCCESS) return;
    clientState().UpdateMyTableUserInfo(response,
                                        NetworkMsgReceiver::sharedNetworkMsgReceiver()->gameLogicRecordsKept());
    const bool isMe = clientState().isMe(response.basicuserinfo().userid());
    postMessage(isMe ? NOTIFICATION_UPDATE_MYINFO : NOTIFICATION_QUERYUSERINFO_RESPONSE, response);
    if (isMe) postNotification(NOTIFICATION_TOTAL_TOLD);
}

void onProfileChanged(const GameServerModifyUserInfoResponse& response) {
    if (response.result() != RESULT_SUCCESS || !clientState().isMe(response.userid())) return;
    clientState().ModifyMyUserInfo(response);
    postMessage(NOTIFICATION_MODIFYUSERINFO_RESPONSE, response);
    TipLayer::showTip("Save Success", kSavedSeconds, false, true);
}

// Any other bonus waits its turn at the table.
void onLoginBonus(const ChipsBonusInfo& bonus) {
    if (!bonus.has_userid() || !bonus.isloginbonus()) return;
    clientState().UpdateMyTableUserInfo(bonus);
    postMessage(NOTIFICATION_BONUSCHIPS, bonus);
}

// The new total already holds all that the hall sent before, though the table may not have played it yet.
void onTotalScoreChanged(const GamerServerTotalScoreChanged& change) {
    clientState().ModifyMyUserInfo(change, NetworkMsgReceiver::sharedNetworkMsgReceiver()->gameLogicRecordsKept());
    postNotification(NOTIFICATION_TOTAL_TOLD);
}

} // namespace

void addUserRoutes(MessageRouter& router) {
    router.route(Command::QueryUserInfoResponse, onUserInfo);
    router.route(Command::ModifyUserInfoResponse, onProfileChanged);
    router.route(Command::ChipsBonusInfo, onLoginBonus);
    router.route(Command::TotalScoreChanged, onTotalScoreChanged);
}
