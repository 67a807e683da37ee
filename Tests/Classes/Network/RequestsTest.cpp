#include "Tests/Classes/Network/NetworkTest.h"

#include "BuildSettings.h"
#include "Classes/AppFrame/Helpers/FastHash.h"
#include "Classes/AppFrame/SettingsKeys.h"
#include "ClientGameServer/Tournament.pb.h"
#include "ClientGameServer/ZorezAzozu.pb.h"
#include "Platform/Engine/Services/Settings.h"

using namespace GameServer;

namespace {

// Too wide for 32 bits.
constexpr int64_t kUser = 5'000'000'001;
constexpr int64_t kOther = 5'000'000'002;
constexpr int64_t kAmount = 7'000'000'000;
constexpr EnumGameType kGame = GAME_TYPE_TARROW_NORMAL;
constexpr auto kKind = Tournament::TOURNAMENT_GAME_TYPE_2;

uint64_t hashOf(const std::string& text) {
    return fasthash64(text.data(), text.size(), buildSettings().hashSeed);
}

class RequestsTest : public NetworkTest {
protected:
    RequestsTest() { hall.logIn(); }

    // The one request since the last check has this command and exactly these bytes.
    void sent(uint32_t command, const std::optional<std::string>& body, Caller caller = {}) {
        const testing::ScopedTrace trace(caller.file, caller.line, "");
        const std::vector<ScriptedHall::Request> requests = hall.requests();
        hall.forgetRequests();
        ASSERT_EQ(requests.size(), 1U);
        EXPECT_EQ(numberOf(requests[0].command), command);
        EXPECT_EQ(requests[0].body, body);
    }

    void sent(uint32_t command, std::initializer_list<Field> fields, Caller caller = {}) {
        sent(command, wire(fields), caller);
    }

    void moved(int gameCommand, std::initializer_list<Field> fields, Caller caller = {}) {
        sent(20018, {{1, gameCommand}, {100, wire(fields)}}, caller);
    }
};

TEST_F(RequestsTest, ServerList) {
    host.answer("PNP", "number-provider");
    hall.onRequest(Command::GameServerListRequest, {});
    const std::string key = std::to_string(hashOf("number-provider" + buildSettings().serverListKey + "xxx"));
    sender.GetGameServerList();
    sent(10001, {{1, 1}, {2, 16}, {3, ""}, {4, ""}, {5, 2}, {6, "xxx"}, {7, "number-provider"}, {8, "1.0"}, {9, key}});
}

TEST_F(RequestsTest, Login) {
    host.answer("PNP", "number-provider");
    engine::Settings::shared().setString(UD_KEY_STR_UUID, "uuid");
    data.m_strDistriChannelID = "store";
    data.m_strDistriChannelIDNew = "37b";
    const std::string key = std::to_string(hashOf("number-provider" + buildSettings().loginKey + "uuid"));
    const std::string middle = wire({{2, 0},
                                     {3, "account"},
                                     {4, "password"},
                                     {5, "nick"},
                                     {6, 1},
                                     {7, 0},
                                     {8, "uuid"},
                                     {9, ""},
                                     {10, "number-provider"},
                                     {11, key},
                                     {12, "store"},
                                     {13, 510}});
    const std::string end = wire({{19, 37}, {20, RecordingHost::kImei}});

    const std::pair<const char*, std::string> logins[] = {
        {"guest", wire({{1, 1}}) + middle + end},
        {"registeredUser", wire({{1, 2}}) + middle + end},
        {"registerNewUser", wire({{1, 0}}) + middle + wire({{18, RecordingHost::kPhoneNumber}}) + end},
        {"Guest", middle + end},
    };
    for (const auto& [type, body] : logins) {
        sender.LoginGameServer(type, "account", "password", "nick");
        sent(20001, body);
    }
}

TEST_F(RequestsTest, SomeSendNothing) {
    sender.LoginGameServer(kLoginTypeGuest, "", "password", "nick");
    sender.CompareCard_DodAdaRur(1, 2);
    sender.GiftChips(1, 2, 3);
    EXPECT_THAT(hall.commands(), testing::IsEmpty());
}

// One row for each builder: the call, then the command and the fields by number.
// clang-format off
TEST_F(RequestsTest, TablesAndSeats) {
    sender.EnterGame(kGame);                    sent(20020, {{1, 257}});
    sender.LeaveGame(kGame);                    sent(20037, {{1, 257}});
    sender.QuickStart(kGame);                   sent(20029, {{1, 257}});
    sender.QuickStart(kGame, 0);                sent(20029, {{1, 257}, {2, 0}});
    sender.GetTableList(kGame, kAmount, 20, 5); sent(20007, {{1, 257}, {2, wire({{1, kAmount}, {2, 20}, {3, 5}})}});
    sender.EnterTable(kGame, 7);                sent(20009, {{1, 257}, {2, 7}});
    sender.EnterSeat(3, 0);                     sent(20012, {{1, 3}, {2, 0}});
    sender.ModifyTakeInScore(3, kAmount);       sent(20022, {{1, 3}, {2, kAmount}});
    sender.LeaveSeat(kUser, 7, 3);              sent(20015, {{1, kUser}, {2, 7}, {3, 3}});
    sender.LeaveTable(kUser, 7);                sent(20025, {{1, kUser}, {2, 7}});
    sender.ChangeTable();                       sent(20100, std::nullopt);
    sender.SendOffline2OnlineRequest();         sent(20162, std::nullopt);
    sender.KickUserOut(kOther, kGame, 7);       sent(20086, {{1, kOther}, {2, 257}, {3, 7}});
    sender.TryKickUserOut(kOther, kGame, 7);    sent(20088, {{1, kOther}, {2, 257}, {3, 7}});

    sender.TableChat(7, kUser, -1, CHAT_TYPE_QUICK_PHRASE, "2", "");
    sent(20057, {{1, 7}, {2, kUser}, {3, -1}, {4, 3}, {5, "2"}, {6, ""}});
}

TEST_F(RequestsTest, Moves) {
    sender.AddScore_DodAdaRur(3, kAmount, Tarrow::ACTION_NONE); moved(1, {{1, 3}, {2, kAmount}});
    sender.GiveUp_DodAdaRur(0);                                 moved(2, {{1, 0}});
    sender.LookCard_DodAdaRur(3);                               moved(3, {{1, 3}});
    sender.SideShowRequest(3);                                  moved(4, {{1, 3}});
    sender.SideShowResponse(true, 2, 4);                        moved(5, {{1, 2}, {2, 4}});
    sender.SideShowResponse(false, 2, 4);                       moved(6, {{1, 2}, {2, 4}});
    sender.Show(3);                                             moved(7, {{1, 3}});
    sender.AddScore(ZorezAzozu::ACTION_8, 3, kAmount);          moved(1, {{1, 3}, {2, kAmount}, {3, 8}});
    sender.GiveUp(3);                                           moved(2, {{1, 3}});

    std::vector<Slots::SlotsBetInfo> bets(2);
    ASSERT_TRUE(bets[0].ParseFromString(wire({{1, wire({{1, 2}, {2, 5}})}, {2, 9}})));
    sender.SendBet(3, bets);
    moved(1, {{1, 3}, {2, bets[0].SerializeAsString()}, {2, wire({{1, ""}, {2, 0}})}});
}

TEST_F(RequestsTest, FriendsAndProfile) {
    sender.QueryUseInfo(kOther);                sent(20031, {{1, kOther}, {2, 1}});
    sender.SearchUser(kOther);                  sent(20051, {{1, kOther}});
    sender.GetFriendList(kUser, 0);             sent(20049, {{1, kUser}, {2, 0}});
    sender.GetAddFriendRequestList(kUser);      sent(20047, {{1, kUser}});
    sender.AddFriend(kUser, kOther, "");        sent(20041, {{1, kUser}, {2, kOther}, {3, ""}});
    sender.AcceptFriend(kUser, kOther);         sent(20042, {{1, kUser}, {2, kOther}});
    sender.RejectFriend(kUser, kOther, "no");   sent(20043, {{1, kUser}, {2, kOther}, {3, "no"}});
    sender.RemoveFriend(kUser, kOther);         sent(20044, {{1, kUser}, {2, kOther}});
    sender.SingleChatMsg(kUser, kOther, "hi");  sent(20053, {{1, kUser}, {2, kOther}, {3, "hi"}});
    sender.GetOfflineMsg(kUser, 4);             sent(20054, {{1, kUser}, {2, 4}});
    sender.SetMobileNumber("98");               sent(20035, {{1, kMe}, {2, wire({{1, 6}, {2, "98"}})}});

    sender.ModifyUserInfo(kUser, {{USER_FIELD_AVATAR_INDEX, "3"}, {USER_FIELD_CUSTOM_AVATAR, ""}});
    sent(20035, {{1, kUser}, {2, wire({{1, 4}, {2, ""}})}, {2, wire({{1, 12}, {2, "3"}})}});
}

TEST_F(RequestsTest, GiftsChipsAndTheHorn) {
    PropertyInfo property;
    property.set_id(6);
    property.set_price(kAmount);

    sender.ButGift(kUser, kOther, 6, kAmount);      sent(20066, {{1, kUser}, {2, kOther}, {3, 6}, {4, kAmount}});
    sender.QueryGift(6);                            sent(20068, {{1, 6}});
    sender.BuyNewGift(kUser, kOther, 6, 0);         sent(20201, {{1, kUser}, {2, kOther}, {3, 6}, {4, 0}});
    sender.SellNewGift(kUser, kAmount, 6);          sent(20203, {{1, kAmount}, {2, 6}, {3, kUser}});
    sender.UseNewGift(kUser, kAmount, 6);           sent(20205, {{1, kAmount}, {2, kUser}, {3, 6}});
    sender.QueryUserNewGifts(kUser);                sent(20207, {{1, kUser}});
    sender.SendAnimationEmotion(kUser, kOther, 6);  sent(20199, {{1, kUser}, {2, kOther}, {3, 6}});
    sender.BuyProperty(kUser, kOther, property);    sent(20062, {{1, kUser}, {2, kOther}, {3, 6}, {4, kAmount}});
    sender.RequestUserProperty(kUser, 4);           sent(20060, {{1, kUser}, {2, 4}});
    sender.SellProperty(kUser, 6);                  sent(20064, {{1, kUser}, {2, 6}});
    sender.SendChips(kUser, kOther, kAmount);       sent(20058, {{1, kUser}, {2, kOther}, {3, kAmount}});

    const auto check = static_cast<int64_t>(hashOf("Ashahello"));
    sender.SendBroadcast(kUser, "Asha", "hello", 100, 0);
    sent(45002, {{1, 1}, {2, kUser}, {3, "Asha"}, {4, 0}, {5, 100}, {6, "hello"}, {7, 0}, {8, check}});
}

TEST_F(RequestsTest, HallServices) {
    ClientGameServerGetMissoinRewardRequest reward;
    reward.set_missionid(6);
    ExchangeProductReq exchange;
    exchange.set_productid(6);

    sender.QuerySystemNotice(PB::LANGUAGE_2);           sent(20080, {{1, 0}, {3, 2}});
    sender.QueryActivity(PB::LANGUAGE_2);               sent(20096, {{1, 0}, {2, 2}});
    sender.QueryMissionRequest(kUser);                  sent(20103, {{1, kUser}});
    sender.GetMissoinRewardRequest(reward);             sent(20118, {{2, 6}});
    sender.SendOnlineRewardRequest(kUser);              sent(20072, {{1, kUser}});
    sender.RequestSignInStatus(kUser);                  sent(20175, {{1, kUser}});
    sender.RequestSignIn(kUser, 0);                     sent(20177, {{1, kUser}, {2, 0}});
    sender.RequsetGetSignInReward(kUser, 3);            sent(20179, {{1, kUser}, {2, 3}});
    sender.GetSignInMapInfo(kUser);                     sent(20137, {{1, kUser}});
    sender.UserSignIn(kUser, kAmount);                  sent(20139, {{1, kUser}, {2, kAmount}});
    sender.StartRouletteWheel(kUser, 16);               sent(20078, {{1, kUser}, {2, 0}, {3, 16}});
    sender.StartRouletteWheelNew(kUser, 16);            sent(20084, {{1, kUser}, {2, 0}, {3, 16}});
    sender.RequestTakeChanceAwardsList(16);             sent(20109, {{1, 16}, {2, 0}});
    sender.RequestTakeChanceTurnStart(kUser, 16, 5);    sent(20111, {{1, kUser}, {2, 16}, {3, 5}});
    sender.RequestExchangeTool(kUser, "tool");          sent(20090, {{1, kUser}, {2, "tool"}});
    sender.RequestRavoviPurchaseStuff(7, 16);           sent(20105, {{1, 16}, {2, 7}});
    sender.RavoviPurchse(exchange);                     sent(20107, {{2, 6}});
    sender.RequestRavoviHistory(kUser, 7);              sent(20113, {{1, kUser}, {2, 7}});
    sender.AdWallAddChips(kUser, kAmount, "ad", 9);     sent(20039, {{1, kUser}, {2, kAmount}, {3, "ad"}, {4, 9}});
}

TEST_F(RequestsTest, Tournaments) {
    sender.GetTournamentGameType(kGame);                        sent(20143, {{1, 257}});
    sender.GetTournamentGameRoomList(kGame, kKind);             sent(20145, {{1, 257}, {2, 2}});
    sender.GetTournamentGameConfig(kGame, kKind, 8);            sent(20147, {{1, 257}, {2, 2}, {3, 8}});
    sender.GetTournamentPlayerCount(kGame, kKind, 8);           sent(20149, {{1, 257}, {2, 2}, {3, 8}});
    sender.ApplyTournament(kGame, kKind, 8);                    sent(20151, {{1, 257}, {2, 2}, {3, 8}});
    sender.ExitTournament(kGame, kKind, 8, 9);                  sent(20154, {{1, 257}, {2, 2}, {3, 9}, {4, 8}});
    sender.GetIsUserInTournament(kGame, kKind, 8, kUser);       sent(20194, {{1, 257}, {2, 2}, {3, 8}, {4, kUser}});
    sender.AddPreApplyUserRequest(kGame, kKind, 8, kUser);      sent(20197, {{1, 257}, {2, 2}, {3, 8}, {4, kUser}});
    sender.RemovePreApplyUserRequest(kGame, kKind, 8, kUser);   sent(20198, {{1, 257}, {2, 2}, {3, 8}, {4, kUser}});
}
// clang-format on

TEST_F(RequestsTest, TheHallPicksRequestsByTheirClass) {
    sender.GiveUp_DodAdaRur(1);
    sender.AddScore_DodAdaRur(1, 100, Tarrow::ACTION_NONE);
    sender.QueryUseInfo(kOther);
    sender.AddScore_DodAdaRur(1, 200, Tarrow::ACTION_NONE);

    EXPECT_EQ(hall.next<GameServerQueryUserInfoRequest>().userid(), uint64_t{kOther});
    EXPECT_EQ(hall.next<Tarrow::TarrowClientAddScore>().score(), 100);
    EXPECT_EQ(hall.all<Tarrow::TarrowClientAddScore>().size(), 1U);
    moved(2, {{1, 1}});
}

} // namespace
