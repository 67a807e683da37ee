// The two sign-in services: the daily sign-in that the lobby shows, and the sign-in map.
#include "Classes/Network/Handlers/Routes.h"

#include "Classes/AppFrame/Dialogs/TipLayer.h"
#include "Classes/AppFrame/Notifications.h"
#include "Classes/AppFrame/Text/CLanguageManager.h"
#include "Classes/State/ClientState.h"
#include "ClientGameServer/SignIn.pb.h"

namespace {

using namespace GameServer;

constexpr int kToastSeconds = 3;

// The values of ItemPair's ItemType.
constexpr int32_t kItemChips = 0;
constexpr int32_t kItemHorns = 1;
constexpr int32_t kItemCoupons = 2;

void showToast(const std::string& text) {
    TipLayer::showTip(text, kToastSeconds, true, true);
}

void onStatus(const QuerySignInStatusResponse& status) {
    clientState().m_awaitedAfterLogin.answered(Command::QuerySignInStatusRequest);
    if (status.result() == RESULT_SUCCESS) postMessage(NOTIFICATION_SIGNIN_STATUS_DATA, status);
}

void onSignedIn(const SignInResponse& response) {
    if (response.result() != RESULT_SUCCESS || !clientState().isMe(response.userid()) || response.finalchips() < 0)
        return;

    if (response.has_finalchips()) clientState().tellMyTotal(response.finalchips());
    postNotification(NOTIFICATION_UPDATE_MYINFO);
    showToast(localized("Receive %d chips", response.rewardchips()));
    postMessage(NOTIFICATION_SIGNIN_SIGN, response);
}

// An item's count is my new total, not the gain.
void takeItem(const ItemPair& item) {
    SuserFullInfo& me = clientState().m_MyUserInfo;
    switch (item.itemtype()) {
    case kItemChips: clientState().tellMyTotal(item.itemcount()); break;
    case kItemHorns: me.m_iSpeakerCount = static_cast<int32_t>(item.itemcount()); break;
    case kItemCoupons: me.m_iCoupon = static_cast<int32_t>(item.itemcount()); break;
    default: break;
    }
}

void onRewardClaimed(const GetSignInRewardResponse& response) {
    if (response.result() != RESULT_SUCCESS) return;

    if (clientState().isMe(response.userid())) {
        for (const ItemPair& item : response.rewarditem()) takeItem(item);
        postNotification(NOTIFICATION_UPDATE_MYINFO);
        showToast(localized("Receive Success"));
    }
    postMessage(NOTIFICATION_SIGNIN_GETREWARD, response);
}

void onMap(const SignIn::GetUserCurrentSignInMapResponse& response) {
    if (response.result() == RESULT_SUCCESS) clientState().updateSignInMap(response);
}

void onSignedInOnMap(const SignIn::UserSignInResponse& response) {
    if (response.result() != RESULT_SUCCESS) {
        showToast(localized("SignIn Failed"));
        return;
    }
    clientState().updateUserSignInInfo(response);
    postMessage(NOTIFICATION_SIGNIN_SIGNINRESPONSE, response);
}

} // namespace

void addSignInRoutes(MessageRouter& router) {
    router.route(Command::QuerySignInStatusResponse, onStatus);
    router.route(Command::SignInResponse, onSignedIn);
    router.route(Command::GetSignInRewardResponse, onRewardClaimed);
    router.route(Command::GetSignInMapResponse, onMap);
    router.route(Command::UserSignInResponse, onSignedInOnMap);
    router.announce<SignIn::UserSignInRewardNotify>(Command::UserSignInRewardNotify, NOTIFICATION_SIGNIN_REWARD);
}
