// User records: answers to queries, changes of my profile, and new chip totals.
#include "Classes/Network/Handlers/Routes.h"

#include "Classes/AppFrame/Dialogs/TipLayer.h"
#include "Classes/AppFrame/Notifications.h"
#include "Classes/State/ClientState.h"

namespace {

using namespace GameServer;

constexpr int kSavedSeconds = 3;

void onUserInfo(const GameServerQueryUserInfoResponse& response) {
    // The wait ends before the result is checked; after the return below, a failed answer would
    // leave its user still awaited.
    clientState().m_awaitedUsers.answered(response.basicuserinfo().userid());
    if (response.result() != RESULT_SUCCESS) return;
    clientState().UpdateMyTableUserInfo(response);
    const bool isMe = clientState().isMe(response.basicuserinfo().userid());
    // Posted after the state is updated, so an observer that reads the client state finds the new
    // values.
    postMessage(isMe ? NOTIFICATION_UPDATE_MYINFO : NOTIFICATION_QUERYUSERINFO_RESPONSE, response);
}

void onProfileChanged(const GameServerModifyUserInfoResponse& response) {
    // A failed change, or one of another user's profile, ends here without a tip.
    if (response.result() != RESULT_SUCCESS || !clientState().isMe(response.userid())) return;
    clientState().ModifyMyUserInfo(response);
    postMessage(NOTIFICATION_MODIFYUSERINFO_RESPONSE, response);
    TipLayer::showTip("Save Success", kSavedSeconds, false, true);
}

// Any other bonus waits its turn at the table.
void onLoginBonus(const ChipsBonusInfo& bonus) {
    // An absent id would read as the field's default, so its presence is tested first.
    if (!bonus.has_userid() || !bonus.isloginbonus()) return;
    clientState().UpdateMyTableUserInfo(bonus);
    postMessage(NOTIFICATION_BONUSCHIPS, bonus);
}

void onTotalScoreChanged(const GamerServerTotalScoreChanged& change) {
    // Only the state changes: unlike the handlers above, this posts nothing, so a screen has to
    // read the new total itself.
    clientState().ModifyMyUserInfo(change);
}

} // namespace

void addUserRoutes(MessageRouter& router) {
    router.route(Command::QueryUserInfoResponse, onUserInfo);
    router.route(Command::ModifyUserInfoResponse, onProfileChanged);
    router.route(Command::ChipsBonusInfo, onLoginBonus);
    router.route(Command::TotalScoreChanged, onTotalScoreChanged);
}
