// Finding a table, sitting down, chatting there and leaving.
#include "Classes/Network/NetworkMsgSender.h"

#include "ClientGameServer/ZorezAzozu.pb.h"
#include "ClientGameServer/clientgameserver.pb.h"

namespace {

// KickUserOut and TryKickUserOut send the same body and differ only in the command, so both build
// it here.
GameServer::KickUserFromTableRequest kickRequest(uint64_t userID, GameServer::EnumGameType gameType, int32_t tableID) {
    GameServer::KickUserFromTableRequest request;
    request.set_useridkicked(userID);
    request.set_gametype(gameType);
    request.set_tableid(tableID);
    return request;
}

} // namespace

void NetworkMsgSender::EnterGame(GameType gameType) {
    GameServer::GameServerEnterGameRequest request;
    request.set_gametype(gameType);
    send(Command::EnterGameRequest, request);
}

void NetworkMsgSender::LeaveGame(GameType gameType) {
    GameServer::GameServerLeaveGameRequest request;
    request.set_gametype(gameType);
    send(Command::LeaveGameRequest, request);
}

// Leaves the base score unset, unlike the overload below, which sets it even when it is given 0.
void NetworkMsgSender::QuickStart(GameType gameType) {
    GameServer::GameServerQuickStartRequest request;
    request.set_gametype(gameType);
    send(Command::QuickStartRequest, request);
}

void NetworkMsgSender::QuickStart(GameType gameType, uint64_t baseScore) {
    GameServer::GameServerQuickStartRequest request;
    request.set_gametype(gameType);
    request.set_basescore(baseScore);
    send(Command::QuickStartRequest, request);
}

void NetworkMsgSender::GetTableList(GameType gameType, uint64_t smallBlind, uint32_t speed, uint32_t seatCount) {
    // The filter is a message of its own, packed as bytes into the general table list request. The
    // outer request carries the game type, and the filter holds what is particular to this kind of
    // table.
    ZorezAzozu::ZorezAzozuGetTableListRequest filter;
    filter.set_smallblind(smallBlind);
    filter.set_speed(speed);
    filter.set_seatcount(seatCount);

    GameServer::GameServerGetTableListRequest request;
    request.set_gametype(gameType);
    // The partial form skips protobuf's check for required fields, so a filter that lacks one is
    // still serialized.
    request.set_serialized(filter.SerializePartialAsString());
    send(Command::GetTableListRequest, request);
}

void NetworkMsgSender::EnterTable(GameType gameType, int32_t tableID) {
    GameServer::GameServerEnterTableRequest request;
    request.set_gametype(gameType);
    request.set_tableid(tableID);
    send(Command::EnterTableRequest, request);
}

void NetworkMsgSender::EnterSeat(int32_t seatID, uint64_t takeInScore) {
    GameServer::GameServerEnterSeatRequest request;
    request.set_seatid(seatID);
    // The amount becomes signed here, so it keeps its value only up to 9223372036854775807, the
    // largest int64_t: 5000 goes out as 5000.
    request.set_scoretakein(static_cast<int64_t>(takeInScore));
    send(Command::EnterSeatRequest, request);
}

// Names the seat but neither the table nor the user, as EnterSeat does; LeaveSeat below spells out
// all three.
void NetworkMsgSender::ModifyTakeInScore(int32_t seatID, uint64_t takeInScore) {
    GameServer::GameServerModifyTakeInScoreRequest request;
    request.set_seatid(seatID);
    // The same signed conversion, and so the same upper limit, as in EnterSeat.
    request.set_scoretakein(static_cast<int64_t>(takeInScore));
    send(Command::ModifyTakeInScoreRequest, request);
}

void NetworkMsgSender::LeaveSeat(uint64_t userID, int32_t tableID, int32_t seatID) {
    GameServer::GameServerLeaveSeatRequest request;
    request.set_userid(userID);
    request.set_tableid(tableID);
    request.set_seatid(seatID);
    send(Command::LeaveSeatRequest, request);
}

void NetworkMsgSender::LeaveTable(uint64_t userID, int32_t tableID) {
    GameServer::GameServerLeaveTableRequest request;
    request.set_userid(userID);
    request.set_tableid(tableID);
    send(Command::LeaveTableRequest, request);
}

// The command alone is the request: no body is built, and the caller gives neither a table nor a
// game type.
void NetworkMsgSender::ChangeTable() {
    send(Command::ChangeTableRequest);
}

// The sender's seat and nickname are sent as the caller gives them, without being looked up or
// compared with the sender's ID here.
void NetworkMsgSender::TableChat(int32_t tableID, uint64_t senderID, int32_t senderSeatID,
                                 GameServer::EnumChatType chatType, const std::string& text,
                                 const std::string& senderNick) {
    GameServer::GameServerTableChat chat;
    chat.set_tableid(tableID);
    chat.set_senderuserid(senderID);
    chat.set_senderseatid(senderSeatID);
    chat.set_chattype(chatType);
    chat.set_msg(text);
    chat.set_sendernick(senderNick);
    send(Command::TableChat, chat);
}

void NetworkMsgSender::KickUserOut(uint64_t userID, GameType gameType, int32_t tableID) {
    // Only the command tells this from TryKickUserOut, so a field added for one of them in
    // kickRequest reaches the other as well.
    send(Command::KickUserRequest, kickRequest(userID, gameType, tableID));
}

void NetworkMsgSender::TryKickUserOut(uint64_t userID, GameType gameType, int32_t tableID) {
    send(Command::TryKickUserRequest, kickRequest(userID, gameType, tableID));
}
