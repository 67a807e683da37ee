#include "Classes/Lobby/Login/LoginSession.h"

#include "Classes/AppFrame/SettingsKeys.h"
#include "Classes/Network/NetworkMsgSender.h"
#include "Classes/State/ClientState.h"
#include "Platform/Engine/Services/CredentialStore.h"
#include "Platform/Engine/Services/Settings.h"

using namespace engine;

SavedLogin SavedLogin::load() {
    const Settings& settings = Settings::shared();
    SavedLogin login{.type = settings.getString(UD_KEY_STR_LOGINTYPE),
                     .account = settings.getString(UD_KEY_STR_ACCOUNT)};
    if (login.account.empty()) return login;

    // The account alone would only be refused, so the player chooses again, as if nobody were remembered.
    std::optional<std::string> password =
        CredentialStore::shared().load(CredentialStore::handleOf(UD_KEY_STR_PASSWORD));
    if (!password) return {};
    login.password = std::move(*password);
    return login;
}

void SavedLogin::save() const {
    Settings::shared().setString(UD_KEY_STR_LOGINTYPE, type);
    Settings::shared().setString(UD_KEY_STR_ACCOUNT, account);
    CredentialStore::shared().save(UD_KEY_STR_PASSWORD, password);
}

void rememberAcceptedLogin(const GameServer::LoginResponse& response) {
    Settings& settings = Settings::shared();
    settings.setBool(UD_KEY_BOOL_BACTIVE, true);
    if (response.has_basicuserinfo()) {
        settings.setDouble(UD_KEY_STR_UNIID, static_cast<double>(response.basicuserinfo().userid()));
    }
    settings.flush();
}

void requestWaitingNews() {
    const uint64_t myID = clientState().m_MyUserInfo.m_uUserID;
    NetworkMsgSender& sender = *NetworkMsgSender::sharedNetworkMsgSender();
    // What was lost with a connection is asked again at the login answer (CDataManager::m_awaitedAfterLogin), also
    // when the answer offers an update, whose "go on" comes here: what is still awaited is not asked twice.
    const AwaitedAnswers<Command>& awaited = clientState().m_awaitedAfterLogin;
    if (!awaited.isAwaited(Command::GetNotificationRequest)) sender.QuerySystemNotice(PB::LANGUAGE_DEFAULT);
    if (!awaited.isAwaited(Command::GetAddFriendRequestListRequest)) sender.GetAddFriendRequestList(myID);
    if (!awaited.isAwaited(Command::GetOfflineMsgRequest)) sender.GetOfflineMsg(myID, 0);
}

void endLogin() {
    Settings::shared().setBool(UD_KEY_BOOL_BACTIVE, false);
    Settings::shared().flush();

    CDataManager& data = clientState();
    data.m_bConnected = false;
    data.m_bLogoutAsked = true;
    data.m_bLoggedIn = false;
    NetworkMsgSender::sharedNetworkMsgSender()->DisconnectRoomSocket();
}
