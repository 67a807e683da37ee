/*
 * Turns a room's record into requests to the hall, and the hall's answer to a sign-up into a toast
 * and a yes or no. The requests return nothing; their answers arrive elsewhere as messages.
 */
#include "Classes/Lobby/Tournament/SignUpRules.h"

#include "Classes/AppFrame/Dialogs/TipLayer.h"
#include "Classes/Network/NetworkMsgSender.h"
#include "Classes/State/ClientState.h"

namespace {

constexpr int kToastSeconds = 3;

} // namespace

// Only the three numbers are copied, so the object does not depend on the room's record
// afterwards.
RoomRequests::RoomRequests(const TournamentGameRoomInfo& room)
    : m_gameType(static_cast<GameServer::EnumGameType>(room.m_iGameType)),
      m_kind(static_cast<Tournament::EnumTournamentGameType>(room.m_iTournamentGameType)), m_iRoomID(room.m_iRoomID) {}

void RoomRequests::apply() const {
    sender().ApplyTournament(m_gameType, m_kind, m_iRoomID);
}

void RoomRequests::withdraw() const {
    sender().ExitTournament(m_gameType, m_kind, m_iRoomID, TournamentGameRoomInfo::kNoGame);
}

void RoomRequests::askPlayerCount() const {
    sender().GetTournamentPlayerCount(m_gameType, m_kind, m_iRoomID);
}

void RoomRequests::askEverything() const {
    sender().GetIsUserInTournament(m_gameType, m_kind, m_iRoomID, me().m_uUserID);
    askPlayerCount();
    sender().GetTournamentGameConfig(m_gameType, m_kind, m_iRoomID);
}

void RoomRequests::addPreApplicant() const {
    // The game type is fixed here and in removePreApplicant, instead of coming from the room. The
    // two must stay alike, so that the removal names the same entry as the addition.
    sender().AddPreApplyUserRequest(GameServer::GAME_TYPE_TARROW_TOURNAMENT, m_kind, m_iRoomID, me().m_uUserID);
}

void RoomRequests::removePreApplicant() const {
    sender().RemovePreApplyUserRequest(GameServer::GAME_TYPE_TARROW_TOURNAMENT, m_kind, m_iRoomID, me().m_uUserID);
}

bool canAfford(const TournamentGameRoomInfo& room) {
    // Having exactly the fee is enough: 500 chips pay for 500, and 499 do not. The hall decides
    // for itself and can still answer that the chips are too few.
    return me().m_llTotalScore >= room.m_config.applyfee();
}

void showSignUpToast(const std::string& text) {
    TipLayer::showTip(text, kToastSeconds, false, false);
}

bool checkIsAccepted(const Tournament::ApplyTournamentResponse& response) {
    if (response.result() == Tournament::APPLY_RESULT_REGISTRATION_CLOSED) {
        showSignUpToast("Registration's closed, please wait the next one");
    } else if (response.result() == Tournament::APPLY_RESULT_NOT_ENOUGH_CHIPS) {
        showSignUpToast("Not enough chips, please recharge");
    }
    // Only success counts as accepted. A refusal with any other code gives false without a toast.
    return response.result() == Tournament::APPLY_RESULT_SUCCESS;
}
