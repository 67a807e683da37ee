/*
 * Carries a saved login from the connection to the lobby, and turns notifications into virtual
 * callbacks for the derived class. Entering the stage only opens the connection; the change of its
 * state then sends the login, and the login answer either refreshes the lobby or leads to the
 * login screen. The steps are linked through notifications and the shared client state, not by
 * direct calls, so each handler checks that state anew.
 */
#include "Classes/Lobby/MainMenu/CMainMenu.h"

#include "Classes/AppFrame/Device/Statistical.h"
#include "Classes/AppFrame/Dialogs/TipLayer.h"
#include "Classes/AppFrame/Notifications.h"
#include "Classes/AppFrame/SettingsKeys.h"
#include "Classes/Lobby/Login/LoginSession.h"
#include "Classes/Network/NetworkMsgData.h"
#include "Classes/Network/NetworkMsgSender.h"
#include "Classes/State/ClientState.h"
#include "Platform/Engine/Director.h"
#include "Platform/Engine/Services/Settings.h"

#include <algorithm>
#include <cstdlib>

using namespace engine;

namespace {

// An account whose password cannot be opened counts as none, so that the player is not made to wait for a connection
// that could only lead back to the login screen.
bool isAccountSaved() {
    return !SavedLogin::load().account.empty();
}

void logInWithSavedAccount() {
    const SavedLogin login = SavedLogin::load();
    // Checked again here, since a connection can also be opened by a press in the lobby, which
    // does not look for a saved account first.
    if (login.account.empty()) {
        postNotification(NOTIFICATION_GOTO_LOGIN);
        return;
    }
    NetworkMsgSender::sharedNetworkMsgSender()->LoginGameServer(login.type, login.account, login.password,
                                                                clientState().m_strDeviceVersion);
}

} // namespace

CMainMenu::CMainMenu() {
    // The built-in heads of players who have chosen none are drawn from this generator.
    srand48(Clock::unixTime());
}

bool CMainMenu::init() {
    observe(NOTIFICATION_LOGOUT_SUCESS, &CMainMenu::OnNotificationLogout);
    observe(NOTIFICATION_GAMESERVER_CONNECTED_STATE_CHANGE, &CMainMenu::OnNotificationConnectedStateChange);
    observe(NOTIFICATION_SYSTEMNOTICE_IMPORTENT, &CMainMenu::OnNotificationShowImprotantSysNotice);
    observeMessage(*this, NOTIFICATION_SYSTEMNOTICE_POPUP, &CMainMenu::OnNotificationSysNoticePopup);
    // Four different notifications share one handler, since all of them end in the same refresh of
    // the player's own information.
    observeOncePerFrame(NOTIFICATION_MAINMENU_MODIFY_NICKNAME, &CMainMenu::OnNotificationUpdateMyInfo);
    observeOncePerFrame(NOTIFICATION_UPDATE_MYINFO, &CMainMenu::OnNotificationUpdateMyInfo);
    observeOncePerFrame(NOTIFICATION_MODIFYUSERINFO_RESPONSE, &CMainMenu::OnNotificationUpdateMyInfo);
    observeOncePerFrame(NOTIFICATION_TOTAL_TOLD, &CMainMenu::OnNotificationUpdateMyInfo);
    observeOncePerFrame(NOTIFICATION_UNREAD_MSG_COUNT_CHANGED, &CMainMenu::OnNotificationUpdateUnReadMsgCount);
    observeOncePerFrame(NOTIFICATION_RESET_PLAYER_INFO, &CMainMenu::OnNotificationResetPlayerInfo);
    observeMessage(*this, NOTIFICATION_GAMESERVER_LOGIN_RESPONSE, &CMainMenu::OnNotificationLoginResponse);
    observeMessage(*this, NOTIFICATION_GAMESERVER_ENTERGAME_RESPONSE, &CMainMenu::OnNotificationEnterGameResponse);
    observeMessage(*this, NOTIFICATION_GAMESERVER_QUICKSTART_RESPONSE, &CMainMenu::OnNotificationQuickStartResponse);
    observe(NOTIFICATION_SWITCHUPDATE_BACKMUSIC, &CMainMenu::OnNotificationUpdateBackgroundMusic);
    // Observed with its raw payload rather than through observeMessage, because this notification
    // may carry no message.
    observe(NOTIFICATION_SIGNIN_STATUS_DATA, &CMainMenu::OnNotificationResetSignInStatus);
    return true;
}

void CMainMenu::onEnter() {
    Layer::onEnter();
    // A lobby entered while connected, for instance on return from a table, needs no new login.
    if (clientState().m_bConnected) return;

    if (isAccountSaved()) {
        // Only the connection is started here. The login goes out in
        // OnNotificationConnectedStateChange.
        NetworkMsgSender::sharedNetworkMsgSender()->ConnectDispatch();
    } else {
        TipLayer::destoryTip();
        postNotification(NOTIFICATION_GOTO_LOGIN);
    }
}

// Runs when the connection comes up and also when it goes down; the callback is told in both cases
// and reads the client state to tell them apart.
void CMainMenu::OnNotificationConnectedStateChange() {
    if (clientState().m_bConnected) logInWithSavedAccount();
    CallBackConnectedStateChange();
}

void CMainMenu::OnNotificationLoginResponse(const GameServer::LoginResponse& response) {
    TipLayer::destoryTip();
    if (response.result() != GameServer::LOGIN_RESULT_SUCCESS) {
        // When a new version is required the player stays here, as logging in again would not
        // change the version. Every other refusal leads to the login screen. Neither reaches the
        // callbacks below.
        if (response.update() != GameServer::NEW_VERSION_REQUIRED) postNotification(NOTIFICATION_GOTO_LOGIN);
        return;
    }

    // Comes before rememberAcceptedLogin, whose flush then covers this setting too.
    if (!isAccountSaved()) Settings::shared().setString(UD_KEY_STR_LOGINTYPE, kLoginTypeRegistered);
    rememberAcceptedLogin(response);
    if (!response.offline2online()) {
        const uint64_t myID = clientState().m_MyUserInfo.m_uUserID;
        NetworkMsgSender::sharedNetworkMsgSender()->QueryUseInfo(myID);
    }
    // Does not wait for the answer to the query above, so it shows what the client state holds
    // now.
    CallBackUpdateMyInfo();
    // Comes last because the derived class may run a pending command from here, which needs the
    // login to be noted already.
    CallBackLoginResponse(response);
}

// Moves the named notices from the ordinary list to the important one, in the order of the
// message. With notices 7 and 9 in the list and the ids 9, 9, 4, the first 9 is moved, the second
// 9 and the 4 find nothing, and 7 stays.
void CMainMenu::OnNotificationSysNoticePopup(const GameServer::ForcePopNotificationNotify& notify) {
    CDataManager& data = clientState();
    for (const uint64_t id : notify.notificationid()) {
        const auto notice = std::ranges::find(data.m_vcSysNoticeMsg, id, &SSysNoticeMsg::m_uNoticeID);
        if (notice == data.m_vcSysNoticeMsg.end()) continue;
        data.m_vcImportantSysNoticeMsg.push_back(std::move(*notice));
        // Erased only after the move, since erasing invalidates the iterator.
        data.m_vcSysNoticeMsg.erase(notice);
    }
    CallBackShowImprotantSysNotice();
}

void CMainMenu::OnNotificationResetSignInStatus(Object* payload) {
    CallBackShowSignIn(messageOf<GameServer::QuerySignInStatusResponse>(payload));
}

void CMainMenu::OnLogout() {
    countEvent("onLogOut");
    // Does not change the screen itself: closing the connection is reported as a logout, and
    // OnNotificationLogout then asks for the login screen.
    endLogin();
}

void CMainMenu::OnNotificationLogout() {
    postNotification(NOTIFICATION_GOTO_LOGIN);
}
