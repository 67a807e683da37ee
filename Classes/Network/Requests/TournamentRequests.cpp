// Tournament rooms and signing up for them.
#include "Classes/Network/NetworkMsgSender.h"

#include "ClientGameServer/Tournament.pb.h"

namespace {

// A room is named by all three.
template <class Request>
Request aboutRoom(int32_t gameType, int32_t kind, uint32_t roomID) {
    // Request can be any message with these three setters. One that lacks a setter fails to
    // compile where the template is used, not at run time.
    Request request;
    request.set_gametype(gameType);
    request.set_tournamentgametype(kind);
    // The field takes a signed number, so IDs up to 2147483647 keep their value: room 7 goes out
    // as 7.
    request.set_tournamentroomid(static_cast<int32_t>(roomID));
    return request;
}

// The message type cannot be deduced from the arguments, so callers name it, and it is handed on
// to aboutRoom, which fills in the room before the user is added.
template <class Request>
Request aboutUserInRoom(int32_t gameType, int32_t kind, uint32_t roomID, uint64_t userID) {
    auto request = aboutRoom<Request>(gameType, kind, roomID);
    request.set_userid(userID);
    return request;
}

} // namespace

void NetworkMsgSender::GetTournamentGameType(GameType gameType) {
    Tournament::GetTournamentGameTypeRequest request;
    request.set_gametype(gameType);
    send(Command::GetTournamentGameTypeRequest, request);
}

void NetworkMsgSender::GetTournamentGameRoomList(GameType gameType, TournamentKind kind) {
    // Filled in by hand, since aboutRoom would also set a room ID, and this request concerns all
    // the rooms of a kind.
    Tournament::GetTournamentGameRoomListRequest request;
    request.set_gametype(gameType);
    request.set_tournamentgametype(kind);
    send(Command::GetTournamentGameRoomListRequest, request);
}

void NetworkMsgSender::GetTournamentGameConfig(GameType gameType, TournamentKind kind, uint32_t roomID) {
    // The command's name lacks the "Game" that the message type has; the two still belong
    // together.
    send(Command::GetTournamentConfigRequest,
         aboutRoom<Tournament::GetTournamentGameConfigRequest>(gameType, kind, roomID));
}

void NetworkMsgSender::GetTournamentPlayerCount(GameType gameType, TournamentKind kind, uint32_t roomID) {
    send(Command::GetTournamentPlayerCountRequest,
         aboutRoom<Tournament::GetTournamentPlayerCountRequest>(gameType, kind, roomID));
}

// Carries no user ID, unlike the pre-apply requests below.
void NetworkMsgSender::ApplyTournament(GameType gameType, TournamentKind kind, uint32_t roomID) {
    send(Command::ApplyTournamentRequest, aboutRoom<Tournament::ApplyTournamentRequest>(gameType, kind, roomID));
}

void NetworkMsgSender::ExitTournament(GameType gameType, TournamentKind kind, int32_t roomID,
                                      int32_t tournamentGameID) {
    // The room ID is signed in this method alone. Casting it to unsigned here and back in
    // aboutRoom restores the same number: -1 becomes 4294967295 and then -1 again.
    auto request = aboutRoom<Tournament::ExitTournamentRequest>(gameType, kind, static_cast<uint32_t>(roomID));
    // The room alone is not enough here: the request also names the tournament game within it.
    request.set_tournamentgameid(tournamentGameID);
    send(Command::ExitTournamentRequest, request);
}

void NetworkMsgSender::GetIsUserInTournament(GameType gameType, TournamentKind kind, uint32_t roomID, uint64_t userID) {
    send(Command::QueryIsUserInTournamentRequest,
         aboutUserInRoom<Tournament::QueryIsUserInTournamentRequest>(gameType, kind, roomID, userID));
}

void NetworkMsgSender::AddPreApplyUserRequest(GameType gameType, TournamentKind kind, uint32_t roomID,
                                              uint64_t userID) {
    send(Command::AddPreApplyUserRequest,
         aboutUserInRoom<Tournament::AddPreApplyUserRequest>(gameType, kind, roomID, userID));
}

// Takes the same four values as AddPreApplyUserRequest, so an entry is withdrawn by repeating what
// it was added with.
void NetworkMsgSender::RemovePreApplyUserRequest(GameType gameType, TournamentKind kind, uint32_t roomID,
                                                 uint64_t userID) {
    send(Command::RemovePreApplyUserRequest,
         aboutUserInRoom<Tournament::RemovePreApplyUserRequest>(gameType, kind, roomID, userID));
}
