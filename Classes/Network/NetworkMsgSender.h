// The one object through which the client asks for anything on the network: a builder for each request. Builders keep
// no state and report nothing; answers come back through NetworkMsgReceiver. The first use starts the network thread.
#pragma once

#include "Classes/Network/Command.h"

#include <pthread.h>

#include <atomic>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

class NetworkClient;
class REQVorinPayConn;

namespace google::protobuf {
class MessageLite;
}
namespace threading {
class SocketAddress;
}
namespace PB {
class Packet;
enum EnumLanguageType : int;
} // namespace PB
namespace GameServer {
class AndroidJNIResponse;
class ClientGameServerGetMissoinRewardRequest;
class ExchangeProductReq;
class PropertyInfo;
enum EnumChatType : int;
enum EnumGameType : int;
enum EnumUserInfoFieldName : int;
} // namespace GameServer
namespace Slots {
class SlotsBetInfo;
}
namespace Tarrow {
enum EnumTarrowActionFilter : int;
}
namespace Tournament {
enum EnumTournamentGameType : int;
}
namespace ZorezAzozu {
enum EnumActionFilter : int;
}

// The login types of LoginGameServer, as the settings store keeps them.
inline constexpr char kLoginTypeGuest[] = "guest";
inline constexpr char kLoginTypeRegistered[] = "registeredUser";
inline constexpr char kLoginTypeNewUser[] = "registerNewUser";

class NetworkMsgSender {
public:
    using GameType = GameServer::EnumGameType;
    using TournamentKind = Tournament::EnumTournamentGameType;

    // Returns only once the network client exists, so that no request is lost.
    static NetworkMsgSender* sharedNetworkMsgSender();

    bool IsNetworkClientInited() const { return m_pNetworkClient != nullptr; }
    NetworkClient* getNetworkClient() const { return m_pNetworkClient; }

    // To the network thread, or to the local game while one is on; a host result always takes the network thread's
    // loop back. Any thread may call it.
    void SendMsgToNetwork(const PB::Packet* packet);

    // Connections and login
    void ConnectDispatch();
    void ConnectRoom(const threading::SocketAddress& address);
    void DisconnectRoomSocket();
    void ConnectTarnwick();
    void GetTarnwickOrderID(const REQVorinPayConn& request);
    // Carries a result of the host from any thread to the GL thread.
    void OnAndroidJNIResponse(const GameServer::AndroidJNIResponse& result);
    void GetGameServerList();
    void LoginGameServer(const std::string& loginType, const std::string& account, const std::string& password,
                         const std::string& nickname);
    void SendOffline2OnlineRequest();

    // Games, tables and seats
    void EnterGame(GameType gameType);
    void LeaveGame(GameType gameType);
    void QuickStart(GameType gameType);
    void QuickStart(GameType gameType, uint64_t baseScore);
    void GetTableList(GameType gameType, uint64_t smallBlind, uint32_t speed, uint32_t seatCount);
    void EnterTable(GameType gameType, int32_t tableID);
    void EnterSeat(int32_t seatID, uint64_t takeInScore);
    void ModifyTakeInScore(int32_t seatID, uint64_t takeInScore);
    void LeaveSeat(uint64_t userID, int32_t tableID, int32_t seatID);
    void LeaveTable(uint64_t userID, int32_t tableID);
    void ChangeTable();
    void TableChat(int32_t tableID, uint64_t senderID, int32_t senderSeatID, GameServer::EnumChatType chatType,
                   const std::string& text, const std::string& senderNick);
    void KickUserOut(uint64_t userID, GameType gameType, int32_t tableID);
    void TryKickUserOut(uint64_t userID, GameType gameType, int32_t tableID);

    // Moves of the three-card game
    void AddScore_DodAdaRur(int32_t seatID, int64_t score, Tarrow::EnumTarrowActionFilter action);
    void GiveUp_DodAdaRur(int32_t seatID);
    void LookCard_DodAdaRur(int32_t seatID);
    void SideShowRequest(int32_t seatID);
    void SideShowResponse(bool accept, int32_t mySeatID, int32_t askerSeatID);
    void Show(int32_t seatID);
    void CompareCard_DodAdaRur(int32_t seatID, int32_t otherSeatID);

    // Moves of hold'em and the fruit slot
    void AddScore(ZorezAzozu::EnumActionFilter action, int32_t seatID, uint64_t score);
    void GiveUp(int32_t seatID);
    void SendBet(int32_t seatID, const std::vector<Slots::SlotsBetInfo>& bets);

    // Users, friends and private chat
    void QueryUseInfo(uint64_t userID);
    void SearchUser(uint64_t userID);
    void GetFriendList(uint64_t myID, uint32_t sequence);
    void GetAddFriendRequestList(uint64_t myID);
    void AddFriend(uint64_t myID, uint64_t otherID, const std::string& reason);
    void AcceptFriend(uint64_t myID, uint64_t askerID);
    void RejectFriend(uint64_t myID, uint64_t askerID, const std::string& reason);
    void RemoveFriend(uint64_t myID, uint64_t friendID);
    void SingleChatMsg(uint64_t fromID, uint64_t toID, const std::string& text);
    void GetOfflineMsg(uint64_t myID, uint32_t sequence);
    void ModifyUserInfo(uint64_t userID, const std::map<GameServer::EnumUserInfoFieldName, std::string>& fields);
    void SetMobileNumber(const std::string& number);

    // Gifts, properties, chips and the horn
    void ButGift(uint64_t fromID, uint64_t toID, int32_t giftID, int64_t price);
    void QueryGift(int32_t giftID);
    void BuyNewGift(uint64_t fromID, uint64_t toID, int32_t giftID, int32_t buyMethod);
    void SellNewGift(uint64_t myID, uint64_t giftIndex, int32_t giftID);
    void UseNewGift(uint64_t myID, uint64_t giftIndex, int32_t giftID);
    void QueryUserNewGifts(uint64_t userID);
    void SendAnimationEmotion(uint64_t fromID, uint64_t toID, int32_t emotionID);
    void BuyProperty(uint64_t fromID, uint64_t toID, const GameServer::PropertyInfo& property);
    void RequestUserProperty(uint64_t userID, uint32_t sequence);
    void SellProperty(uint64_t myID, int32_t propertyID);
    void SendChips(uint64_t fromID, uint64_t toID, uint64_t amount);
    void GiftChips(uint32_t fromID, uint32_t toID, uint64_t amount);
    void SendBroadcast(uint64_t userID, const std::string& userName, const std::string& text, uint32_t broadcastType,
                       uint32_t broadcastID);

    // Notices, missions and rewards
    void QuerySystemNotice(PB::EnumLanguageType language);
    void QueryActivity(PB::EnumLanguageType language);
    void QueryMissionRequest(uint64_t userID);
    void GetMissoinRewardRequest(const GameServer::ClientGameServerGetMissoinRewardRequest& request);
    void SendOnlineRewardRequest(uint64_t userID);

    // Daily sign-in and the sign-in map
    void RequestSignInStatus(uint64_t userID);
    void RequestSignIn(uint64_t userID, int32_t signInType);
    void RequsetGetSignInReward(uint64_t userID, int32_t rewardType);
    void GetSignInMapInfo(uint64_t userID);
    void UserSignIn(uint64_t userID, int64_t startTime);

    // Tournaments
    void GetTournamentGameType(GameType gameType);
    void GetTournamentGameRoomList(GameType gameType, TournamentKind kind);
    void GetTournamentGameConfig(GameType gameType, TournamentKind kind, uint32_t roomID);
    void GetTournamentPlayerCount(GameType gameType, TournamentKind kind, uint32_t roomID);
    void ApplyTournament(GameType gameType, TournamentKind kind, uint32_t roomID);
    void ExitTournament(GameType gameType, TournamentKind kind, int32_t roomID, int32_t tournamentGameID);
    void GetIsUserInTournament(GameType gameType, TournamentKind kind, uint32_t roomID, uint64_t userID);
    void AddPreApplyUserRequest(GameType gameType, TournamentKind kind, uint32_t roomID, uint64_t userID);
    void RemovePreApplyUserRequest(GameType gameType, TournamentKind kind, uint32_t roomID, uint64_t userID);

    // Roulette, try-luck, the coupon exchange and the ad wall
    void StartRouletteWheel(uint64_t userID, int32_t gameCode);
    void StartRouletteWheelNew(uint64_t userID, int32_t gameCode);
    void RequestTakeChanceAwardsList(int32_t gameCode);
    void RequestTakeChanceTurnStart(uint64_t userID, int32_t gameCode, int32_t coupons);
    void RequestExchangeTool(uint64_t userID, const std::string& productID);
    void RequestRavoviPurchaseStuff(uint32_t sequence, int32_t gameCode);
    void RavoviPurchse(const GameServer::ExchangeProductReq& request);
    void RequestRavoviHistory(uint64_t userID, uint32_t sequence);
    void AdWallAddChips(uint64_t userID, uint64_t chips, const std::string& text, uint64_t token);

private:
    NetworkMsgSender() = default;

    void Init();
    static void* _mainNetworkThread(void* sender);
    void networkMain();
    void stopNetworkThread();

    void send(Command command);
    void send(Command command, const google::protobuf::MessageLite& message);
    void sendLogic(int32_t gameCommand, const google::protobuf::MessageLite& message);

    pthread_t m_thread{};
    std::atomic<NetworkClient*> m_pNetworkClient = nullptr;
};

// The sender, for code that turns to it on every other line.
inline NetworkMsgSender& sender() {
    return *NetworkMsgSender::sharedNetworkMsgSender();
}
