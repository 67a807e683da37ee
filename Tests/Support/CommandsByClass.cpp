/*
 * Finds the command of a protobuf message from the full name of its class. Two constant tables
 * hold the pairs, one for requests sent bare and one for what goes in the logic envelope, and each
 * public function hands its own table to the same lookup. The fields of the message are not read,
 * so an unfilled message gives the same answer as a filled one. A class that the table lacks gives
 * an empty result and no complaint, so the caller has to check before using the value.
 */
#include "Tests/Support/CommandsByClass.h"

#include <map>
#include <string>

namespace {

// Each key has to equal the protobuf full name letter for letter: the package, a dot and the
// class, or the class alone where there is no package, as with REQVorinPayConn. Odd spellings such
// as "Missoin" and the mix of "Req" and "Request" belong to the names, and tidying one here would
// make its lookup come back empty without any error at compile time. A map holds a key once, so a
// class can stand for one command only.
const std::map<std::string, Command> kRequestCommands = {
    {"GameServer.AcceptFriendRequest", Command::AcceptFriendRequest},
    {"GameServer.AddFriendRequest", Command::AddFriendRequest},
    {"GameServer.BuyGiftRequest", Command::BuyGiftRequest},
    {"GameServer.BuyNewGiftRequest", Command::BuyNewGiftRequest},
    {"GameServer.BuyPropertyReq", Command::BuyPropertyRequest},
    {"GameServer.ClientGameServerGetMissoinRewardRequest", Command::GetMissionRewardRequest},
    {"GameServer.ExchangeProductReq", Command::ExchangeProductRequest},
    {"GameServer.ExchangeToolRequest", Command::ExchangeToolRequest},
    {"GameServer.GameServerAdWallAddChips", Command::AdWallAddChips},
    {"GameServer.GameServerEnterGameRequest", Command::EnterGameRequest},
    {"GameServer.GameServerEnterSeatRequest", Command::EnterSeatRequest},
    {"GameServer.GameServerEnterTableRequest", Command::EnterTableRequest},
    {"GameServer.GameServerGetTableListRequest", Command::GetTableListRequest},
    {"GameServer.GameServerLeaveGameRequest", Command::LeaveGameRequest},
    {"GameServer.GameServerLeaveSeatRequest", Command::LeaveSeatRequest},
    {"GameServer.GameServerLeaveTableRequest", Command::LeaveTableRequest},
    {"GameServer.GameServerLogicData", Command::LogicData},
    {"GameServer.GameServerModifyTakeInScoreRequest", Command::ModifyTakeInScoreRequest},
    {"GameServer.GameServerModifyUserInfoRequest", Command::ModifyUserInfoRequest},
    {"GameServer.GameServerPresentScoreRequest", Command::PresentScoreRequest},
    {"GameServer.GameServerQueryUserInfoRequest", Command::QueryUserInfoRequest},
    {"GameServer.GameServerQuickStartRequest", Command::QuickStartRequest},
    {"GameServer.GameServerSearchUserRequest", Command::SearchUserRequest},
    {"GameServer.GameServerSetBroadcast", Command::SetBroadcast},
    {"GameServer.GameServerTableChat", Command::TableChat},
    {"GameServer.GetActivityRequest", Command::GetActivityRequest},
    {"GameServer.GetAddFriendRequestListRequest", Command::GetAddFriendRequestListRequest},
    {"GameServer.GetFriendListRequest", Command::GetFriendListRequest},
    {"GameServer.GetNotificationRequest", Command::GetNotificationRequest},
    {"GameServer.GetOfflineMsgRequest", Command::GetOfflineMsgRequest},
    {"GameServer.GetSignInRewardRequest", Command::GetSignInRewardRequest},
    {"GameServer.KickUserFromTableRequest", Command::KickUserRequest},
    {"GameServer.LoginRequest", Command::LoginRequest},
    {"GameServer.OnlineRewardRequest", Command::OnlineRewardRequest},
    {"GameServer.QueryCouponChangeHisReq", Command::QueryCouponChangeHisRequest},
    {"GameServer.QueryExchangeProductListReq", Command::QueryExchangeProductListRequest},
    {"GameServer.QueryGiftInfoByIDRequest", Command::QueryGiftInfoRequest},
    {"GameServer.QueryMissionReq", Command::QueryMissionRequest},
    {"GameServer.QuerySignInStatusRequest", Command::QuerySignInStatusRequest},
    {"GameServer.QueryTryLuckListReq", Command::QueryTryLuckListRequest},
    {"GameServer.QueryUserNewGiftsRequest", Command::QueryUserNewGiftsRequest},
    {"GameServer.QueryUserPropertyReq", Command::QueryUserPropertyRequest},
    {"GameServer.RejectFriendRequest", Command::RejectFriendRequest},
    {"GameServer.RemoveFriendRequest", Command::RemoveFriendRequest},
    {"GameServer.SellNewGiftRequest", Command::SellNewGiftRequest},
    {"GameServer.SellPropertyReq", Command::SellPropertyRequest},
    {"GameServer.SendAnimationEmotionRequest", Command::SendAnimationEmotionRequest},
    {"GameServer.SignInRequest", Command::SignInRequest},
    {"GameServer.SingleChatMsg", Command::SingleChatMsg},
    {"GameServer.StartRouletteRequest", Command::StartRouletteRequest},
    {"GameServer.StartTryLuckReq", Command::StartTryLuckRequest},
    {"GameServer.UseNewGiftRequest", Command::UseNewGiftRequest},
    {"PB.ClientLoginServerRequestGameServer", Command::GameServerListRequest},
    {"REQVorinPayConn", Command::PayOrderRequest},
    {"SignIn.GetUserCurrentSignInMapRequest", Command::GetSignInMapRequest},
    {"SignIn.UserSignInRequest", Command::UserSignInRequest},
    {"Tournament.AddPreApplyUserRequest", Command::AddPreApplyUserRequest},
    {"Tournament.ApplyTournamentRequest", Command::ApplyTournamentRequest},
    {"Tournament.ExitTournamentRequest", Command::ExitTournamentRequest},
    {"Tournament.GetTournamentGameConfigRequest", Command::GetTournamentConfigRequest},
    {"Tournament.GetTournamentGameRoomListRequest", Command::GetTournamentGameRoomListRequest},
    {"Tournament.GetTournamentGameTypeRequest", Command::GetTournamentGameTypeRequest},
    {"Tournament.GetTournamentPlayerCountRequest", Command::GetTournamentPlayerCountRequest},
    {"Tournament.QueryIsUserInTournamentRequest", Command::QueryIsUserInTournamentRequest},
    {"Tournament.RemovePreApplyUserRequest", Command::RemovePreApplyUserRequest},
};

// These numbers mean something only together with the package: 1 belongs to a class of Tarrow, one
// of ZorezAzozu and one of Slots. So a class leads to one number, but a number alone does not lead
// back to a class. Within Tarrow, the classes with "Client" in their names hold 1 to 7 and the
// others lie from 100 to 122, with a gap after 102.
const std::map<std::string, int32_t> kGameCommands = {
    {"Tarrow.TarrowClientAddScore", 1},
    {"Tarrow.TarrowClientGiveUp", 2},
    {"Tarrow.TarrowClientLookCard", 3},
    {"Tarrow.TarrowClientSideShowRequest", 4},
    {"Tarrow.TarrowClientAcceptSideShow", 5},
    {"Tarrow.TarrowClientDenySideShow", 6},
    {"Tarrow.TarrowClientShow", 7},
    {"Tarrow.TarrowServerAddScore", 100},
    {"Tarrow.TarrowServerGiveUp", 101},
    {"Tarrow.TarrowServerLookCard", 102},
    {"Tarrow.TarrowServerGameStart", 110},
    {"Tarrow.TarrowServerGameStop", 111},
    {"Tarrow.TarrowServerGameScene", 112},
    {"Tarrow.TarrowServerChangeCurrentUser", 113},
    {"Tarrow.TarrowServerSideShowResult", 114},
    {"Tarrow.TarrowServerSideShowCanceled", 115},
    {"Tarrow.TarrowServerNotifyCanSideShow", 116},
    {"Tarrow.TarrowServerSideShowRequestNotify", 117},
    {"Tarrow.TarrowServerCurrentFilterChanged", 118},
    {"Tarrow.TarrowServerShowRequestNotify", 119},
    {"Tarrow.TarrowCmdServerPotLimitArrived", 120},
    {"Tarrow.TarrowTournamentGameConfigChanged", 121},
    {"Tarrow.TarrowTournamentResult", 122},
    {"ZorezAzozu.ZorezAzozuClientAddScore", 1},
    {"ZorezAzozu.ZorezAzozuClientGiveUp", 2},
    {"Slots.SlotsClientBet", 1},
};

// Value follows from the table, so the same code returns a Command for one and a plain number for
// the other.
template <class Value>
std::optional<Value> lookUp(const std::map<std::string, Value>& table, const google::protobuf::MessageLite& message) {
    // The name comes from a virtual call, so a reference to the base class still gives the name of
    // the concrete message.
    const auto entry = table.find(message.GetTypeName());
    // The value is wrapped by hand because the two branches of the conditional need a common type,
    // which a bare value and nullopt do not have. The result is a copy and does not point into the
    // table.
    return entry != table.end() ? std::optional(entry->second) : std::nullopt;
}

} // namespace

// A GameServer.LoginRequest gives Command::LoginRequest, while a Tarrow.TarrowClientShow gives
// nothing, because it is listed with the game commands. No class is in both tables, so at most one
// of the two functions answers for a message.
std::optional<Command> requestCommandOf(const google::protobuf::MessageLite& message) {
    return lookUp(kRequestCommands, message);
}

// A Tarrow.TarrowServerGameStart gives 110. The result does not say which game the number belongs
// to, so a caller that deals with several games has to know that from elsewhere.
std::optional<int32_t> gameCommandOf(const google::protobuf::MessageLite& message) {
    return lookUp(kGameCommands, message);
}
