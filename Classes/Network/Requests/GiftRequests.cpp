// What players give, spend and sell: gifts, thrown expressions, properties, chips and horn messages.
#include "Classes/Network/NetworkMsgSender.h"

#include "Classes/Network/SeededHash.h"
#include "ClientGameServer/clientgameserver.pb.h"

void NetworkMsgSender::ButGift(uint64_t fromID, uint64_t toID, int32_t giftID, int64_t price) {
    GameServer::BuyGiftRequest request;
    request.set_useridfrom(fromID);
    request.set_useridto(toID);
    request.set_giftid(giftID);
    request.set_price(price);
    send(Command::BuyGiftRequest, request);
}

void NetworkMsgSender::QueryGift(int32_t giftID) {
    GameServer::QueryGiftInfoByIDRequest request;
    request.set_giftid(giftID);
    send(Command::QueryGiftInfoRequest, request);
}

void NetworkMsgSender::BuyNewGift(uint64_t fromID, uint64_t toID, int32_t giftID, int32_t buyMethod) {
    GameServer::BuyNewGiftRequest request;
    request.set_useridfrom(fromID);
    request.set_useridto(toID);
    request.set_giftid(giftID);
    request.set_buymethod(buyMethod);
    send(Command::BuyNewGiftRequest, request);
}

void NetworkMsgSender::SellNewGift(uint64_t myID, uint64_t giftIndex, int32_t giftID) {
    GameServer::SellNewGiftRequest request;
    request.set_userid(myID);
    request.set_giftindex(giftIndex);
    request.set_giftid(giftID);
    send(Command::SellNewGiftRequest, request);
}

void NetworkMsgSender::UseNewGift(uint64_t myID, uint64_t giftIndex, int32_t giftID) {
    GameServer::UseNewGiftRequest request;
    request.set_userid(myID);
    request.set_giftindex(giftIndex);
    request.set_giftid(giftID);
    send(Command::UseNewGiftRequest, request);
}

void NetworkMsgSender::QueryUserNewGifts(uint64_t userID) {
    GameServer::QueryUserNewGiftsRequest request;
    request.set_userid(userID);
    send(Command::QueryUserNewGiftsRequest, request);
}

void NetworkMsgSender::SendAnimationEmotion(uint64_t fromID, uint64_t toID, int32_t emotionID) {
    GameServer::SendAnimationEmotionRequest request;
    request.set_useridfrom(fromID);
    request.set_useridto(toID);
    request.set_emotionid(emotionID);
    send(Command::SendAnimationEmotionRequest, request);
}

void NetworkMsgSender::BuyProperty(uint64_t fromID, uint64_t toID, const GameServer::PropertyInfo& property) {
    GameServer::BuyPropertyReq request;
    request.set_useridfrom(fromID);
    request.set_useridto(toID);
    request.set_propertyid(property.id());
    request.set_price(property.price());
    send(Command::BuyPropertyRequest, request);
}

void NetworkMsgSender::RequestUserProperty(uint64_t userID, uint32_t sequence) {
    GameServer::QueryUserPropertyReq request;
    request.set_userid(userID);
    request.set_sessionid(sequence);
    send(Command::QueryUserPropertyRequest, request);
}

void NetworkMsgSender::SellProperty(uint64_t myID, int32_t propertyID) {
    GameServer::SellPropertyReq request;
    request.set_userid(myID);
    request.set_propertyid(propertyID);
    send(Command::SellPropertyRequest, request);
}

void NetworkMsgSender::SendChips(uint64_t fromID, uint64_t toID, uint64_t amount) {
    GameServer::GameServerPresentScoreRequest request;
    request.set_useridfrom(fromID);
    request.set_useridto(toID);
    request.set_score(static_cast<int64_t>(amount));
    send(Command::PresentScoreRequest, request);
}

// The servers have no such message: chips are given with SendChips.
void NetworkMsgSender::GiftChips(uint32_t /*fromID*/, uint32_t /*toID*/, uint64_t /*amount*/) {}

void NetworkMsgSender::SendBroadcast(uint64_t userID, const std::string& userName, const std::string& text,
                                     uint32_t broadcastType, uint32_t broadcastID) {
    GameServer::GameServerSetBroadcast request;
    request.set_open(true);
    request.set_userid(userID);
    request.set_username(userName);
    request.set_content(text);
    request.set_broadcasttype(broadcastType);
    request.set_broadcastid(broadcastID);
    request.set_interval(0);
    // In a player's message this field carries a check value.
    request.set_countdown(seededHash(userName + text));
    send(Command::SetBroadcast, request);
}
