/*
 * Takes a guest or Facebook login from the button through the connection and the server's response
 * to the main menu. Both ways meet in logIn(), which sends the request when connected and
 * otherwise only starts connecting; the connection notification then runs the chosen way again.
 * The response is kept in a member, because an update dialog may stand between its arrival and
 * CallBackToGame(), which acts on it.
 */
#include "Classes/Lobby/Login/LoginLayer.h"

#include "Classes/AppFrame/Avatar/CHttpAvatar.h"
#include "Classes/AppFrame/Device/DeviceBridge.h"
#include "Classes/AppFrame/Device/Statistical.h"
#include "Classes/AppFrame/Dialogs/GameLoading.h"
#include "Classes/AppFrame/Dialogs/TipLayer.h"
#include "Classes/AppFrame/Layout/Elements.h"
#include "Classes/AppFrame/Notifications.h"
#include "Classes/AppFrame/SettingsKeys.h"
#include "Classes/AppFrame/Text/CLanguageManager.h"
#include "Classes/Lobby/Login/LoginSession.h"
#include "Classes/Network/NetworkMsgData.h"
#include "Classes/Network/NetworkMsgSender.h"
#include "Classes/Network/SeededHash.h"
#include "Classes/State/ClientState.h"
#include "Platform/Engine/Services/CredentialStore.h"

#include <filesystem>

using namespace engine;

namespace {

constexpr FoolImage kBackground{"login/img_Login_Background.png", {284, 160}};
constexpr FoolButton kGuestButton{"login/bn_Login_AsGuest_s01.png", {410, 147}};
constexpr FoolButton kFacebookButton{"login/bn_Login_AsGuest_W_english_s01.png", {410, 84}};
constexpr int kUpdateDialogZOrder = 100;

constexpr float kLoginTimeoutSeconds = 60;
constexpr int kBlockedTipSeconds = 5;

void saveFacebookLogin() {
    const SavedLogin login{kLoginTypeRegistered, clientState().m_strFacebookAccount,
                           clientState().m_strFacebookPassword};
    login.save();

    // The list outlasts this login, so each of its accounts has a secret of its own.
    const std::string name = fmt::format("{}/{}", UD_KEY_STR_PASSWORD, login.account);
    clientState().changeaccountinfo(login.account, CredentialStore::shared().save(name, login.password));
    clientState().setaccountinfotoxml();
}

void adoptFacebookProfile() {
    SuserFullInfo& me = clientState().m_MyUserInfo;
    // An empty or unchanged name sends nothing. A new one is taken over locally at once, without
    // waiting for the server's answer.
    if (const std::string& name = clientState().m_strFacebookUserName; !name.empty() && name != me.m_strNickName) {
        me.m_strNickName = name;
        sender().ModifyUserInfo(me.m_uUserID, {{GameServer::USER_FIELD_NICKNAME, name}});
    }

    // A host may name a web address instead, whose upload would fail and be tried again at every launch.
    const std::string& head = clientState().m_strFacebookHeadUrl;
    // With an error_code, a path that cannot be examined counts as no file instead of throwing.
    if (std::error_code error; std::filesystem::is_regular_file(head, error)) {
        CHttpAvatar::ShareHttpAvatar()->OnCreateAvatarRet(head);
    }
}

} // namespace

LoginLayer* LoginLayer::create() {
    return makeAndInit<LoginLayer>();
}

bool LoginLayer::init() {
    observe(NOTIFICATION_GAMESERVER_CONNECTED_STATE_CHANGE, &LoginLayer::onServerConnectedStateChange);
    observeMessage(*this, NOTIFICATION_GAMESERVER_LOGIN_RESPONSE, &LoginLayer::onGameServerLoginResponse);
    observe(NOTIFICATION_FACEBOOK_LOGIN, &LoginLayer::OnNotificationFacebookLogin);

    addChild(makeSprite(kBackground));
    addChild(makeButton(kGuestButton, {this, &LoginLayer::onLoginAsGuest}));
    addChild(makeButton(kFacebookButton, {this, &LoginLayer::onLoginAsFacebook}));
    return true;
}

void LoginLayer::onEnterFinished() {
    Layer::onEnterFinished();
    // The guest's account and password are filled in here, so onLoginAsGuest() must not run
    // earlier.
    m_strGuestAccount = DeviceBridge::sharedDevice()->getPhoneNoAndProvider();
    m_strGuestPassword = seededHashText(m_strGuestAccount);
    // Connecting starts before a button is tapped. As long as the mode is None, the connection's
    // arrival sends no login.
    if (!clientState().m_bConnected) sender().ConnectDispatch();
}

void LoginLayer::onLoginAsGuest() {
    countEvent("onLoginAsGuest");
    m_eLoginMode = LoginMode::Guest;
    logIn(m_strGuestAccount, m_strGuestPassword);
}

void LoginLayer::onLoginAsFacebook() {
    countEvent("onLoginAsFacebook");
    // The mode may still be Guest from an earlier try. Without this flag, a connection that came
    // up while the host was being asked would log that guest in.
    m_bAwaitingHost = true;
    DeviceBridge::sharedDevice()->getStringByKey2("loginasfacebook", "");
}

// Runs on the host's notification, and again from onServerConnectedStateChange() when the
// connection had to be made first. Both times the account is read from the client state.
void LoginLayer::OnNotificationFacebookLogin() {
    m_eLoginMode = LoginMode::Facebook;
    logIn(clientState().m_strFacebookAccount, clientState().m_strFacebookPassword);
}

void LoginLayer::logIn(const std::string& account, const std::string& password) {
    // Cleared before ConnectDispatch(), since onServerConnectedStateChange() ignores a new
    // connection while the flag is set.
    m_bAwaitingHost = false;
    GameLoading::SharedGameLoading()->ShowGameLoading(this, kGameLoadingLogin, kLoginTimeoutSeconds);
    if (clientState().m_bConnected) {
        // Both modes send this type; the guest and registered types go only into the saved login.
        sender().LoginGameServer(kLoginTypeNewUser, account, password, DeviceBridge::sharedDevice()->myDeviceVersion());
    } else {
        // No login is sent yet. The mode set by the caller remembers the choice, and the
        // connection's arrival leads back here to send it.
        sender().ConnectDispatch();
    }
}

void LoginLayer::onServerConnectedStateChange() {
    if (!clientState().m_bConnected || m_bAwaitingHost) return;
    // The mode outlasts the first request, so a connection that drops and returns while it is set
    // sends the login again.
    switch (m_eLoginMode) {
    case LoginMode::Guest: onLoginAsGuest(); break;
    case LoginMode::Facebook: OnNotificationFacebookLogin(); break;
    case LoginMode::None: break;
    }
}

void LoginLayer::onGameServerLoginResponse(const GameServer::LoginResponse& response) {
    GameLoading::SharedGameLoading()->CloseGameLoading();
    m_lastLoginResponse = response;

    // Without an update type the login goes straight on. If a dialog is already open, a further
    // response replaces the stored one but opens no second dialog.
    if (!response.has_channelupdatetype()) {
        CallBackToGame();
    } else if (!m_pUpdateDialog) {
        m_pUpdateDialog = UpdateVersionVEZ::create(this);
        m_pUpdateDialog->Init(response);
        addChild(m_pUpdateDialog, kUpdateDialogZOrder);
    }
}

void LoginLayer::CallBackToGame() {
    closeUpdateDialog();
    if (m_lastLoginResponse.result() == GameServer::LOGIN_RESULT_REG_BLOCKED_BY_COUNT) {
        TipLayer::showTip(localized("RegBlockedByCount"), kBlockedTipSeconds, true, true);
    }
    // From here on the login has been accepted, so a refused one is never saved.
    if (m_lastLoginResponse.result() != GameServer::LOGIN_RESULT_SUCCESS) return;

    requestWaitingNews();
    if (m_eLoginMode == LoginMode::Facebook) {
        saveFacebookLogin();
        adoptFacebookProfile();
    } else {
        SavedLogin{kLoginTypeGuest, m_strGuestAccount, m_strGuestPassword}.save();
    }
    rememberAcceptedLogin(m_lastLoginResponse);
    // Posted last, when the login has been saved and remembered, because the change of screen may
    // remove this layer.
    postNotification(NOTIFICATION_GOTO_MAINMENU);
}

// Closes the dialog and ends the attempt without acting on the stored response.
void LoginLayer::CallBackToLogin() {
    closeUpdateDialog();
    endLogin();
}

void LoginLayer::closeUpdateDialog() {
    // The member is null before the dialog is removed, so that it does not point at one that has
    // gone and a later response can open another.
    removeChild(std::exchange(m_pUpdateDialog, nullptr));
}
