// Getting to a table and away from it, and changes of a seat's take-in.
#include "Classes/Network/Handlers/Routes.h"

#include "Classes/AppFrame/Notifications.h"
#include "Classes/State/ClientState.h"

namespace {

using namespace GameServer;

// A refusal is announced too, so that the lobby can report it.
void onEnterGame(const GameServerEnterGameResponse& response) {
    if (response.result() == RESULT_SUCCESS) {
        clientState().m_lastEnterGameResponse = response;
        clientState().InitGameInfo(response);
    }
    postMessage(NOTIFICATION_GAMESERVER_ENTERGAME_RESPONSE, response);
}

void onQuickStart(const GameServerQuickStartResponse& response) {
    if (response.result() == RESULT_SUCCESS) {
        clientState().InitTableUserInfo(response.tableinfo());
        clientState().m_lastQuickStartResponse = response;
    }
    postMessage(NOTIFICATION_GAMESERVER_QUICKSTART_RESPONSE, response);
}

void onTableList(const GameServerGetTableListResponse& response) {
    clientState().m_lastTableListResponse = response;
    postNotification(NOTIFICATION_GAMESERVER_GETTABLELIST_RESPONSE);
}

void onEnterTable(const GameServerEnterTableResponse& response) {
    if (response.result() != RESULT_SUCCESS) return;
    clientState().InitTableUserInfo(response.tableinfo());
    postNotification(NOTIFICATION_GAMESERVER_ENTERTABLE_RESPONSE);
}

void onReturnToGame(const ClientGameServerOffline2OnlineResponse& response) {
    clientState().InitTableUserInfo(response.tableinfo());
    postMessage(NOTIFICATION_GAMESERVER_OFF2ONLINE_RESPONSE, response);
}

void onReturnToLobby() {
    clientState().UpdateMyTableUserInfo(true);
    postNotification(NOTIFICATION_GOTO_MAINMENU);
}

template <class Change>
void changeTakeIn(const Change& change, const char* before, const char* after) {
    postMessage(before, change);
    clientState().ModifyUserTakeinScore(static_cast<uint64_t>(change.scoretakein()), change.seatid());
    postMessage(after, change);
}

void onMyTakeInChanged(const GameServerModifyTakeInScoreResponse& response) {
    if (response.result() != RESULT_SUCCESS) return;
    changeTakeIn(response, NOTIFICATION_GAMESERVER_MODIFYTAKEINSCORE_RESPONSE1,
                 NOTIFICATION_GAMESERVER_MODIFYTAKEINSCORE_RESPONSE);
}

void onTakeInChanged(const GameServerModifyTakeInScoreBC& broadcast) {
    changeTakeIn(broadcast, NOTIFICATION_GAMESERVER_MODIFYTAKEINSCORE_BC1,
                 NOTIFICATION_GAMESERVER_MODIFYTAKEINSCORE_BC);
}

} // namespace

void addRoomRoutes(MessageRouter& router) {
    router.route(Command::EnterGameResponse, onEnterGame);
    router.route(Command::QuickStartResponse, onQuickStart);
    router.route(Command::GetTableListResponse, onTableList);
    router.route(Command::EnterTableResponse, onEnterTable);
    router.route(Command::Offline2OnlineResponse, onReturnToGame);
    router.route(Command::ReturnToLobby, onReturnToLobby);
    router.route(Command::ModifyTakeInScoreResponse, onMyTakeInChanged);
    router.route(Command::ModifyTakeInScoreBC, onTakeInChanged);
}
