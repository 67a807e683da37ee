// The hall's services: notices, missions, both sign-ins, roulette, try-luck, the exchange and the ad wall.
#include "Classes/Network/NetworkMsgSender.h"

#include "Classes/State/ClientState.h"
#include "ClientGameServer/SignIn.pb.h"
#include "ClientGameServer/clientgameserver.pb.h"

namespace {

GameServer::StartRouletteRequest rouletteRequest(uint64_t userID, int32_t gameCode) {
    GameServer::StartRouletteRequest request;
    request.set_userid(userID);
    request.set_costchips(0);
    request.set_gamecode(gameCode);
    return request;
}

} // namespace

void NetworkMsgSender::QuerySystemNotice(PB::EnumLanguageType language) {
    GameServer::GetNotificationRequest request;
    request.set_sessionid(0);
    request.set_notificationlanguagetype(language);
    clientState().m_awaitedAfterLogin.await(Command::GetNotificationRequest);
    send(Command::GetNotificationRequest, request);
}

void NetworkMsgSender::QueryActivity(PB::EnumLanguageType language) {
    GameServer::GetActivityRequest request;
    request.set_sessionid(0);
    request.set_activitylanguagetype(language);
    send(Command::GetActivityRequest, request);
}

void NetworkMsgSender::QueryMissionRequest(uint64_t userID) {
    GameServer::QueryMissionReq request;
    request.set_userid(userID);
    send(Command::QueryMissionRequest, request);
}

void NetworkMsgSender::GetMissoinRewardRequest(const GameServer::ClientGameServerGetMissoinRewardRequest& request) {
    send(Command::GetMissionRewardRequest, request);
}

void NetworkMsgSender::SendOnlineRewardRequest(uint64_t userID) {
    GameServer::OnlineRewardRequest request;
    request.set_userid(userID);
    send(Command::OnlineRewardRequest, request);
}

void NetworkMsgSender::RequestSignInStatus(uint64_t userID) {
    GameServer::QuerySignInStatusRequest request;
    request.set_userid(userID);
    clientState().m_awaitedAfterLogin.await(Command::QuerySignInStatusRequest);
    send(Command::QuerySignInStatusRequest, request);
}

void NetworkMsgSender::RequestSignIn(uint64_t userID, int32_t signInType) {
    GameServer::SignInRequest request;
    request.set_userid(userID);
    request.set_signintype(signInType);
    send(Command::SignInRequest, request);
}

void NetworkMsgSender::RequsetGetSignInReward(uint64_t userID, int32_t rewardType) {
    GameServer::GetSignInRewardRequest request;
    request.set_userid(userID);
    request.set_rewardtype(rewardType);
    send(Command::GetSignInRewardRequest, request);
}

void NetworkMsgSender::GetSignInMapInfo(uint64_t userID) {
    SignIn::GetUserCurrentSignInMapRequest request;
    request.set_userid(userID);
    send(Command::GetSignInMapRequest, request);
}

void NetworkMsgSender::UserSignIn(uint64_t userID, int64_t startTime) {
    SignIn::UserSignInRequest request;
    request.set_userid(userID);
    request.set_starttime(startTime);
    send(Command::UserSignInRequest, request);
}

void NetworkMsgSender::StartRouletteWheel(uint64_t userID, int32_t gameCode) {
    send(Command::StartRouletteRequest, rouletteRequest(userID, gameCode));
}

void NetworkMsgSender::StartRouletteWheelNew(uint64_t userID, int32_t gameCode) {
    send(Command::StartRouletteNewRequest, rouletteRequest(userID, gameCode));
}

void NetworkMsgSender::RequestTakeChanceAwardsList(int32_t gameCode) {
    GameServer::QueryTryLuckListReq request;
    request.set_gamecode(gameCode);
    request.set_sessionid(0);
    send(Command::QueryTryLuckListRequest, request);
}

void NetworkMsgSender::RequestTakeChanceTurnStart(uint64_t userID, int32_t gameCode, int32_t coupons) {
    GameServer::StartTryLuckReq request;
    request.set_userid(userID);
    request.set_gamecode(gameCode);
    request.set_costcouponnum(coupons);
    send(Command::StartTryLuckRequest, request);
}

void NetworkMsgSender::RequestExchangeTool(uint64_t userID, const std::string& productID) {
    GameServer::ExchangeToolRequest request;
    request.set_userid(userID);
    request.set_productid(productID);
    send(Command::ExchangeToolRequest, request);
}

void NetworkMsgSender::RequestRavoviPurchaseStuff(uint32_t sequence, int32_t gameCode) {
    GameServer::QueryExchangeProductListReq request;
    request.set_sessionid(sequence);
    request.set_gamecode(gameCode);
    send(Command::QueryExchangeProductListRequest, request);
}

void NetworkMsgSender::RavoviPurchse(const GameServer::ExchangeProductReq& request) {
    send(Command::ExchangeProductRequest, request);
}

void NetworkMsgSender::RequestRavoviHistory(uint64_t userID, uint32_t sequence) {
    GameServer::QueryCouponChangeHisReq request;
    request.set_userid(userID);
    request.set_sessionid(sequence);
    send(Command::QueryCouponChangeHisRequest, request);
}

void NetworkMsgSender::AdWallAddChips(uint64_t userID, uint64_t chips, const std::string& text, uint64_t token) {
    GameServer::GameServerAdWallAddChips request;
    request.set_userid(userID);
    request.set_chips(static_cast<int64_t>(chips));
    request.set_str(text);
    request.set_token(token);
    send(Command::AdWallAddChips, request);
}
