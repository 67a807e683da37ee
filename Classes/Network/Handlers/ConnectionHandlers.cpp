// The way into the hall: connection events, the dispatch server's answer and the login.
#include "Classes/Network/Handlers/Routes.h"

#include "Classes/AppFrame/Dialogs/TipLayer.h"
#include "Classes/AppFrame/Notifications.h"
#include "Classes/AppFrame/Text/CLanguageManager.h"
#include "Classes/Network/NetworkMsgSender.h"
#include "Classes/State/ClientState.h"
#include "Platform/Threading/SocketAddress.h"

#include <limits>
#include <utility>
#include <vector>

namespace {

using namespace GameServer;

constexpr int kRefusalSeconds = 5;

void onDispatchConnected() {
    NetworkMsgSender::sharedNetworkMsgSender()->GetGameServerList();
}

void onDispatchClosed() {
    CDataManager& data = clientState();
    // Once the game server is up, the dispatch server has done its part and may go.
    if (data.m_bConnected) return;
    data.UpdateMyTableUserInfo(true);
    postNotification(NOTIFICATION_GAMESERVER_CONNECTED_STATE_CHANGE);
}

void onRoomConnected() {
    clientState().m_bConnected = true;
    postNotification(NOTIFICATION_GAMESERVER_CONNECTED_STATE_CHANGE);
}

void onRoomClosed() {
    CDataManager& data = clientState();
    data.m_bConnected = false;
    data.UpdateMyTableUserInfo(true);
    data.m_bLoggedIn = false;
    // No answer comes after the end of the connection.
    data.m_awaitedTournamentRoomLists.clear();
    data.m_awaitedTournamentRooms.clear();
    data.m_awaitedUsers.clear();
    const bool loggedOut = std::exchange(data.m_bLogoutAsked, false);
    // A logout ends those waits too: the next login may be another user's, whose screens ask for his own.
    if (loggedOut) data.m_awaitedAfterLogin.clear();
    postNotification(loggedOut ? NOTIFICATION_LOGOUT_SUCESS : NOTIFICATION_GAMESERVER_CONNECTED_STATE_CHANGE);
}

void onGameServerList(const PB::ClientLoginServerResponseGameServer& list) {
    clientState().m_lastGameServerList = list;
    if (list.gameserverip().empty() || list.gameserverport().empty()) return;

    // A port that cannot be one leaves no address, which the network thread ends as it ends a name that does not
    // resolve: with the game server's closed event.
    const uint32_t port = list.gameserverport(0);
    const bool usable = port <= std::numeric_limits<uint16_t>::max();
    NetworkMsgSender::sharedNetworkMsgSender()->ConnectRoom(
        usable ? threading::SocketAddress(list.gameserverip(0), static_cast<uint16_t>(port))
               : threading::SocketAddress());
}

// `NewGameInfo` holds plain numbers so that a server can name games which this client has never heard of.
void appendNewGames(LoginResponse& response) {
    for (const NewGameInfo& newGame : response.newgameinfo()) {
        if (!EnumGameType_IsValid(newGame.gametype())) continue;
        GameInfo* game = response.add_gameinfo();
        game->set_gametype(static_cast<EnumGameType>(newGame.gametype()));
        // Only "coming soon" closes a game.
        const int status = newGame.gametypestatus();
        game->set_gametypestatus(EnumGameTypeStatus_IsValid(status) ? static_cast<EnumGameTypeStatus>(status)
                                                                    : GAME_TYPE_STATUS_OPEN);
    }
}

void acceptLogin(LoginResponse& response) {
    appendNewGames(response);
    CDataManager& data = clientState();
    data.m_lastLoginResponse = response;
    data.InitMyUserInfo(response);
    data.m_bLoggedIn = true;
    data.cleanSystemNoticeMsg();
}

void showRefusal(const char* text) {
    TipLayer::showTip(localized(text), kRefusalSeconds, true, true);
}

// Sends once more a request that a screen sends once after a login (CDataManager::m_awaitedAfterLogin).
void askAgain(Command request) {
    NetworkMsgSender& sender = *NetworkMsgSender::sharedNetworkMsgSender();
    const uint64_t myID = clientState().m_MyUserInfo.m_uUserID;
    switch (request) {
    case Command::GetNotificationRequest: sender.QuerySystemNotice(PB::LANGUAGE_DEFAULT); break;
    case Command::GetAddFriendRequestListRequest: sender.GetAddFriendRequestList(myID); break;
    case Command::GetOfflineMsgRequest: sender.GetOfflineMsg(myID, 0); break;
    case Command::QuerySignInStatusRequest: sender.RequestSignInStatus(myID); break;
    default: break;
    }
}

void onLogin(LoginResponse& response) {
    TipLayer::destoryTip();
    // Whatever is still awaited at a login answer was lost (CDataManager::m_awaitedAfterLogin). The screens that hear
    // the answer may ask for some of it themselves (the login screen's news, a replayed command); what none of them
    // asked for is asked again after them.
    AwaitedAnswers<Command>& awaited = clientState().m_awaitedAfterLogin;
    const std::vector<Command> lost =
        response.result() == LOGIN_RESULT_SUCCESS ? awaited.takeAll() : std::vector<Command>{};
    switch (response.result()) {
    case LOGIN_RESULT_SUCCESS: acceptLogin(response); break;
    case LOGIN_RESULT_ACCOUNT_NOT_EXIST: showRefusal("LoginResultAccountNotExist"); break;
    case LOGIN_RESULT_WRONG_PASSWORD: showRefusal("LoginResultWrongPassword"); break;
    case LOGIN_RESULT_ALREADY_EXIST: showRefusal("LoginResultAlreadyExist"); break;
    default: break;
    }
    if (response.offline2online()) NetworkMsgSender::sharedNetworkMsgSender()->SendOffline2OnlineRequest();
    postMessage(NOTIFICATION_GAMESERVER_LOGIN_RESPONSE, response);
    for (const Command request : lost)
        if (!awaited.isAwaited(request)) askAgain(request);
}

} // namespace

void addConnectionRoutes(MessageRouter& router) {
    router.route(Command::DispatchConnected, onDispatchConnected);
    router.route(Command::DispatchClosed, onDispatchClosed);
    router.route(Command::RoomConnected, onRoomConnected);
    router.route(Command::RoomClosed, onRoomClosed);
    router.route(Command::GameServerListResponse, onGameServerList);
    router.route(Command::LoginResponse, onLogin);
}
