// The road of a tournament: its kinds and rooms, signing up, the start, the placings and the result.
// Result fields are left to the client state and the screens, which tell the player what came of a request.
#include "Classes/Network/Handlers/Routes.h"

#include "Classes/AppFrame/Dialogs/TipLayer.h"
#include "Classes/AppFrame/Notifications.h"
#include "Classes/Network/NetworkMsgSender.h"
#include "Classes/State/ClientState.h"

namespace {

using namespace Tournament;

// A kind is asked for its rooms once while its list is awaited, and no more kinds at once than the client keeps rooms
// (CDataManager::m_awaitedTournamentRoomLists). A hall offers a few kinds; without the bound, one answer could list
// millions, each a request, and every answer again would ask for them all again.
void onKinds(const GetTournamentGameTypeResponse& response) {
    auto& awaited = clientState().m_awaitedTournamentRoomLists;
    for (const int32_t kind : response.tournamentgametype()) {
        if (awaited.isFull()) break;
        if (!awaited.await({response.gametype(), kind})) continue;
        NetworkMsgSender::sharedNetworkMsgSender()->GetTournamentGameRoomList(
            static_cast<GameServer::EnumGameType>(response.gametype()), static_cast<EnumTournamentGameType>(kind));
    }
}

void onRoomList(const GetTournamentGameRoomListResponse& list) {
    clientState().SetSupportTournamentGameRoomList(list);
    postNotification(NOTIFICATION_TOURNAMENT_ROOMLIST);
}

void onConfig(const GetTournamentConfigResponse& response) {
    clientState().UpdateTournamentGameRoomConfig(response);
    postMessage(NOTIFICATION_TOURNAMENT_UPDATECONFIG, response);
}

void onPlayerCount(const GetTournamentPlayerCountResponse& response) {
    clientState().UpdateTournamentRoomPlayerCount(response);
    postMessage(NOTIFICATION_TOURNAMENT_UPDATEPALYERCOUNT, response);
}

void onWhetherSignedUp(const QueryIsUserInTournamentResponse& response) {
    clientState().UpdateTournamentRoomIsApply(response);
}

void onSignUp(const ApplyTournamentResponse& response) {
    clientState().UpdateTournamentRoomIsApply(response);
    postMessage(NOTIFICATION_TOURNAMENT_APPLYTOURNAMENT, response);
}

void onSignUpCount(const TournamentApplyUserCountChanged& change) {
    clientState().UpdateApplyTournamentGamePlayerCount(change);
    postMessage(NOTIFICATION_TOURNAMENT_APPLYUSERCOUNTCHANGED, change);
}

void onWithdrawal(const ExitTournamentResponse& response) {
    clientState().UpdateTournamentRoomIsApply(response);
    postMessage(NOTIFICATION_TOURNAMENT_EXITTOURNAMENT, response);
}

void onWillStart(const TournamentWillStartNotify&) {
    TipLayer::showTip("Begin soon, please get ready", kUntilTouched, true, true);
}

void onStart(const TournamentGameStart& start) {
    clientState().InitTableUserInfo(start.tableinfo());
    clientState().SetCurrentTournamentGameInfo(start);
    postMessage(NOTIFICATION_TOURNAMENT_START, start);
}

void onPlacingChanged(const TournamentPlacingChanged& change) {
    clientState().UpdatePlacing({change.placings().begin(), change.placings().end()});
    postMessage(NOTIFICATION_TOURNAMENT_PLACINGCHANGED, change);
}

void onResult(const TournamentResult& result) {
    clientState().UpdatePlacing({result.placings().begin(), result.placings().end()});
    postMessage(NOTIFICATION_TOURNAMENT_END, result);
}

} // namespace

void addTournamentRoutes(MessageRouter& router) {
    router.route(Command::GetTournamentGameTypeResponse, onKinds);
    router.route(Command::GetTournamentGameRoomListResponse, onRoomList);
    router.route(Command::GetTournamentConfigResponse, onConfig);
    router.route(Command::GetTournamentPlayerCountResponse, onPlayerCount);
    router.route(Command::QueryIsUserInTournamentResponse, onWhetherSignedUp);
    router.route(Command::ApplyTournamentResponse, onSignUp);
    router.route(Command::TournamentApplyUserCountChanged, onSignUpCount);
    router.route(Command::ExitTournamentResponse, onWithdrawal);
    router.route(Command::TournamentWillStartNotify, onWillStart);
    router.route(Command::TournamentGameStart, onStart);
    router.route(Command::TournamentPlacingChanged, onPlacingChanged);
    router.route(Command::TournamentResult, onResult);
}
