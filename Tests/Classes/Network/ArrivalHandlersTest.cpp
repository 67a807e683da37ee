// The login, and the answers about rooms, tables and users.
#include "Tests/Classes/Network/NetworkTest.h"

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

namespace {

using LoginHandlerTest = NetworkTest;
using RoomHandlersTest = NetworkTest;
using UserHandlersTest = NetworkTest;

// The body is part of the expected post, so a handler must pass on the message it received byte
// for byte, not just announce its name.
Post carrying(const char* name, const std::string& type, const std::string& body) {
    return {name, "GameServer." + type + " " + body};
}

TEST_F(LoginHandlerTest, NewGamesJoinTheListUnlessTheirTypeIsUnknown) {
    hall.connect();
    // A notice left over from before, there to show that a login clears the list.
    data.addSystemNoticeMsg({});
    NotificationLog posts{NOTIFICATION_GAMESERVER_LOGIN_RESPONSE};
    // Games arrive in two fields, 3 and 21, and end up in one list. Type 300 is unknown and its
    // entry is dropped, but the unknown status 9 of game 258 costs just the status, which reads as
    // 0.
    receive(20002, wire({{1, 0},
                         {2, userBytes(kMe)},
                         {3, wire({{1, 17}, {2, 0}})},
                         {21, wire({{1, 300}, {2, 0}})},
                         {21, wire({{1, 257}, {2, 1}})},
                         {21, wire({{1, 258}, {2, 9}})}}));

    std::vector<std::pair<int, int>> games;
    for (const auto& game : data.m_lastLoginResponse.gameinfo())
        games.emplace_back(game.gametype(), game.gametypestatus());
    EXPECT_THAT(games, ElementsAre(Pair(17, 0), Pair(257, 1), Pair(258, 0)));
    // The post carries the stored response, so listeners see the joined list too.
    EXPECT_EQ(posts.take(), Posts{with(NOTIFICATION_GAMESERVER_LOGIN_RESPONSE, data.m_lastLoginResponse)});
    EXPECT_THAT(data.m_vcSysNoticeMsg, IsEmpty());
    EXPECT_THAT(hall.commands(), IsEmpty());
}

TEST_F(LoginHandlerTest, ARefusalIsShownAndChangesNothing) {
    launch();
    // Launching may have connected already, and the handlers need a connection in either case.
    if (!hall.isConnected()) hall.connect();
    NotificationLog posts{NOTIFICATION_GAMESERVER_LOGIN_RESPONSE};

    // The refusals carry a user as well. The checks at the end show that it was not taken over.
    const std::pair<int, const char*> refusals[] = {
        {1, "LoginResultAccountNotExist"}, {2, "LoginResultWrongPassword"}, {4, "LoginResultAlreadyExist"}};
    for (const auto& [result, text] : refusals) {
        receive(20002, wire({{1, result}, {2, userBytes(kMe)}}));
        EXPECT_TRUE(player.seesExactly(text));
    }
    // Result 3 together with field 22 is no refusal to show: the client asks to return to its
    // running game instead.
    receive(20002, wire({{1, 3}, {22, 1}}));
    EXPECT_FALSE(player.sees("LoginResult"));
    EXPECT_THAT(hall.commands(), Contains(Command::Offline2OnlineRequest));

    // Without field 1 the message is dropped before it is announced. The four posts are the three
    // refusals and result 3.
    receive(20002, wire({{2, userBytes(kMe)}}));
    EXPECT_EQ(posts.take().size(), 4U) << "the last one lacks its result";
    EXPECT_FALSE(data.m_bLoggedIn);
    EXPECT_EQ(me.m_uUserID, 0U);
}

TEST_F(RoomHandlersTest, EveryWayToATableSeatsItsUsers) {
    constexpr const char* kQuickStart = NOTIFICATION_GAMESERVER_QUICKSTART_RESPONSE;
    constexpr const char* kEnterTable = NOTIFICATION_GAMESERVER_ENTERTABLE_RESPONSE;
    constexpr const char* kReturn = NOTIFICATION_GAMESERVER_OFF2ONLINE_RESPONSE;
    // The refusal brings a full table too, so what keeps the users from being seated is the result
    // and not a missing table.
    const std::string refused = wire({{1, 1}, {2, tableBytes()}});
    const std::string granted = wire({{1, 0}, {2, tableBytes()}});
    // This message has no result: field 1 is the user, and the table is in field 4.
    const std::string resumed = wire({{1, kMe}, {4, tableBytes()}});
    const struct {
        uint32_t command;
        std::string body;
        bool seats;
        Posts posts;
    } cases[] = {
        {20030, granted, true, {carrying(kQuickStart, "GameServerQuickStartResponse", granted)}},
        {20030, refused, false, {carrying(kQuickStart, "GameServerQuickStartResponse", refused)}},
        {20010, granted, true, {kEnterTable}},
        {20010, refused, false, {}},
        {20163, resumed, true, {carrying(kReturn, "ClientGameServerOffline2OnlineResponse", resumed)}},
    };

    hall.logIn();
    NotificationLog posts{kQuickStart, kEnterTable, kReturn};
    for (const auto& test : cases) {
        SCOPED_TRACE(test.command);
        // Users seated by the row before would otherwise count for this one. The table brings two.
        data.m_mapMyTableUserInfo.clear();
        receive(test.command, test.body);
        EXPECT_EQ(data.m_mapMyTableUserInfo.size(), test.seats ? 2U : 0U);
        EXPECT_EQ(posts.take(), test.posts);
    }
    // The refused quick start came after the granted one and was announced, but did not replace
    // it.
    EXPECT_EQ(data.m_lastQuickStartResponse.SerializeAsString(), granted);
}

TEST_F(RoomHandlersTest, RoomsAreKeptOnlyWhenEnteredButATableListAlways) {
    hall.logIn();
    NotificationLog posts{NOTIFICATION_GAMESERVER_ENTERGAME_RESPONSE, NOTIFICATION_GAMESERVER_GETTABLELIST_RESPONSE};
    receive(20021, wire({{1, 0}, {2, 258}}));
    // The refusal names game 257, yet 258 stays in both places. Both answers are announced.
    receive(20021, wire({{1, 1}, {2, 257}}));
    EXPECT_EQ(data.m_iGameType, 258);
    EXPECT_EQ(data.m_lastEnterGameResponse.gametype(), 258);
    EXPECT_EQ(posts.take().size(), 2U);

    // A table list is stored even with result 1, unlike the rooms above.
    receive(20008, wire({{1, 1}}));
    EXPECT_EQ(data.m_lastTableListResponse.result(), 1);
    EXPECT_EQ(posts.take(), Posts{NOTIFICATION_GAMESERVER_GETTABLELIST_RESPONSE});
}

TEST_F(RoomHandlersTest, ATakeInIsAnnouncedBeforeAndAfterItChanges) {
    sitDown();
    engine::Object observer;
    std::vector<std::string> seen;
    for (const std::string ending : {"BC1", "BC", "RESPONSE1", "RESPONSE"}) {
        // The ending is captured by value because the loop variable is gone when the handler runs.
        // Each handler notes the score at the moment of its call, which shows whether the change
        // came before or after.
        engine::NotificationCenter::shared().observe(
            observer, "NOTIFICATION_GAMESERVER_MODIFYTAKEINSCORE_" + ending, [&, ending](engine::Object*) {
                seen.push_back(fmt::format("{} {}", ending, data.m_mapMyTableUserInfo.at(2).m_llTakeInScore));
            });
    }

    receive(20024, wire({{1, 2}, {2, 5000}}));
    // A failed change makes no announcement, so the 6000 appears nowhere. The next one, with
    // result 0, is announced at 5000 and again at 7000.
    receive(20023, wire({{1, 1}, {2, 2}, {3, 6000}}));
    receive(20023, wire({{1, 0}, {2, 2}, {3, 7000}}));
    EXPECT_THAT(seen, ElementsAre("BC1 0", "BC 5000", "RESPONSE1 5000", "RESPONSE 7000"));
}

TEST_F(RoomHandlersTest, TheServerCanSendMeBackToTheLobby) {
    sitDown();
    NotificationLog posts{NOTIFICATION_GOTO_MAINMENU};
    // The body is not read, so it need not be a valid message.
    receive(20034, "any body");
    EXPECT_EQ(me.m_iSeatID, -1);
    EXPECT_EQ(posts.take(), Posts{NOTIFICATION_GOTO_MAINMENU});
}

TEST_F(UserHandlersTest, AQueryAnswerIsAnnouncedByWhomItIsAbout) {
    hall.logIn();
    NotificationLog posts{NOTIFICATION_UPDATE_MYINFO, NOTIFICATION_QUERYUSERINFO_RESPONSE};
    const auto answer = [](int result, int64_t user) {
        return wire(
            {{1, result}, {2, userBytes(user)}, {3, wire({{1, user}, {2, 11}, {3, 0}, {4, 0}, {5, ""}, {6, 0}})}});
    };

    // A failed answer is neither stored nor announced. Of the successful ones, the one about me
    // goes out under a name of its own.
    receive(20032, answer(1, kRavi));
    EXPECT_FALSE(data.m_mapQueryUserInfo.contains(kRavi));
    receive(20032, answer(0, kRavi));
    receive(20032, answer(0, kMe));
    EXPECT_EQ(data.m_mapQueryUserInfo.at(kRavi).m_uWinCount, 11U);
    constexpr char kType[] = "GameServerQueryUserInfoResponse";
    EXPECT_EQ(posts.take(), (Posts{carrying(NOTIFICATION_QUERYUSERINFO_RESPONSE, kType, answer(0, kRavi)),
                                   carrying(NOTIFICATION_UPDATE_MYINFO, kType, answer(0, kMe))}));
}

TEST_F(UserHandlersTest, OnlyMyOwnSuccessfulProfileChangeCounts) {
    logIn();
    NotificationLog posts{NOTIFICATION_MODIFYUSERINFO_RESPONSE};
    // Serialized messages can be joined: appending these bytes to fields 1 and 2 gives one message
    // with all three.
    const std::string rename = wire({{3, wire({{1, 1}, {2, "Meera"}})}});

    // My failed change and another user's successful one, each missing one of the two conditions.
    receive(20036, wire({{1, 1}, {2, kMe}}) + rename);
    receive(20036, wire({{1, 0}, {2, kRavi}}) + rename);
    EXPECT_THAT(posts.take(), IsEmpty());
    EXPECT_FALSE(player.sees("Save Success"));

    receive(20036, wire({{1, 0}, {2, kMe}}) + rename);
    EXPECT_EQ(me.m_strNickName, "Meera");
    EXPECT_EQ(posts.take().size(), 1U);
    EXPECT_TRUE(player.seesExactly("Save Success"));
}

TEST_F(UserHandlersTest, ANewTotalReachesTheState) {
    sitDown();
    // Seven billion does not fit in 32 bits, so a narrower type on the way to the state would
    // show.
    receive(20040, wire({{1, kMe}, {2, 1}, {3, 7'000'000'000}, {4, 0}}));
    EXPECT_EQ(me.m_llTotalScore, 7'000'000'000);
}

} // namespace
