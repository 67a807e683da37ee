/*
 * Tests the local hall's services, such as accounts, friends, chat, gifts, horns and sign-in, as
 * its clients meet them. A test logs in one or more wire clients, sends requests, takes the
 * answers by command and often looks at the hall's own user records as well. Where time matters,
 * hall().advance moves it on, so nobody waits for days. Several requests carry a false sender,
 * amount or check value, to see that the hall goes by its own records.
 */
#include "Tests/Tools/LocalHall/WireClient.h"

#include "Classes/Network/SeededHash.h"

namespace localhall {
namespace {

using namespace GameServer;
using testing::AllOf;
using testing::Contains;
using testing::Each;
using testing::Ge;
using testing::IsEmpty;
using testing::Lt;
using testing::Not;

constexpr Chips kChips = 50'000;
constexpr int kBuiltInHeads = 14;

using ServicesTest = HallTest;

TEST(WorldTest, AMessageWithoutARequiredFieldIsLoggedAndItsBytesAreKept) {
    std::vector<std::string> lines;
    const World world({.log = [&](const std::string& line) { lines.push_back(line); }});
    GameServerLeaveTableResponse response;
    response.set_userid(7);

    // The missing field is the result: the bytes still come out, as the partial serialization, and
    // the log gets one line. Once the result is set, the count of lines stays at one.
    EXPECT_EQ(world.bytesOf(response), response.SerializePartialAsString());
    ASSERT_EQ(lines.size(), 1U);
    EXPECT_EQ(lines[0], std::string(kIncompleteMessage) + "GameServer.GameServerLeaveTableResponse");

    response.set_result(RESULT_SUCCESS);
    world.bytesOf(response);
    EXPECT_EQ(lines.size(), 1U);
}

TEST_F(ServicesTest, LoginChecksTheKeyTheAccountAndThePassword) {
    const UserId asha = loggedIn("asha").id;
    const std::pair<std::function<void(LoginRequest&)>, int> cases[] = {
        {[](LoginRequest& login) { login.set_logintype(LOGIN_TYPE_REGISTERED_USER); }, 0},
        {[](LoginRequest& login) { login.set_password("guess"); }, 2},
        {[](LoginRequest& login) { login.set_deviceid("another"); }, 3},
        {[](LoginRequest& login) {
             // The type matters here: an unknown account that logs in as a guest is created
             // instead of refused.
             login.set_account("nobody");
             login.set_logintype(LOGIN_TYPE_REGISTERED_USER);
         },
         1},
    };
    // Each case alters a fresh request for asha. The first changes the login type and still
    // reaches the same account; a refusal carries a user id of 0 and no games.
    for (const auto& [change, result] : cases) {
        LoginRequest request = WireClient::loginRequest("asha");
        change(request);
        const LoginResponse response = WireClient(hall()).logIn(request);
        EXPECT_EQ(response.result(), result);
        EXPECT_EQ(response.basicuserinfo().userid(), result == 0 ? asha : 0);
        EXPECT_EQ(response.newgameinfo_size(), result == 0 ? 3 : 0);
    }
}

TEST_F(ServicesTest, AGuestWhomTheHallDoesNotKnowStartsAfresh) {
    LoginRequest request = WireClient::loginRequest("guest of an earlier hall");
    request.set_logintype(LOGIN_TYPE_GUEST);
    const LoginResponse first = WireClient(hall()).logIn(request);
    EXPECT_EQ(first.result(), LOGIN_RESULT_SUCCESS);
    EXPECT_TRUE(first.isnewuser());
    EXPECT_EQ(first.basicuserinfo().userscore(), kChips);

    const LoginResponse again = WireClient(hall()).logIn(request);
    EXPECT_EQ(again.result(), LOGIN_RESULT_SUCCESS);
    EXPECT_FALSE(again.isnewuser());
    EXPECT_EQ(again.basicuserinfo().userid(), first.basicuserinfo().userid());
}

TEST_F(ServicesTest, EveryNewPersonHasABuiltInHeadThatOthersSeeToo) {
    WireClient asha(hall());
    WireClient ravi(hall());
    const int ashasHead = asha.logIn("asha").basicuserinfo().avatarindex();
    const int ravisHead = ravi.logIn("ravi").basicuserinfo().avatarindex();
    EXPECT_THAT((std::array{ashasHead, ravisHead}), Each(AllOf(Ge(0), Lt(kBuiltInHeads))));

    GameServerQueryUserInfoRequest query;
    query.set_userid(ravi.id);
    query.set_type(QUERY_USER_INFO_TYPE_1);
    asha.send(Command::QueryUserInfoRequest, query);
    const auto record = asha.take<GameServerQueryUserInfoResponse>(Command::QueryUserInfoResponse);
    EXPECT_EQ(record.basicuserinfo().avatarindex(), ravisHead);
}

TEST_F(ServicesTest, ASecondLoginTakesTheAccountOver) {
    WireClient& first = loggedIn("asha");
    const WireClient& second = loggedIn("asha");
    // The hall closes the older connection. That must not mark the user as offline, since the
    // newer connection is still there.
    EXPECT_TRUE(first.waitForClose());
    EXPECT_TRUE(hall().user(second.id).isOnline());
}

TEST_F(ServicesTest, WhatIsMalformedCostsOnlyItsSenderTheConnection) {
    using namespace std::string_view_literals;
    WireClient& bystander = loggedIn("asha");
    bystander.quickStart(GAME_TYPE_TARROW_NORMAL);
    GameServerLogicData emptyBet;
    emptyBet.set_cmd(Tarrow::CMD_CLIENT_ADD_SCORE);
    emptyBet.set_serialized("");

    // The sv literals keep their zero bytes; as plain C strings they would end at the first one.
    const std::function<void(WireClient&)> offences[] = {
        [](WireClient& client) { client.sendBytes("\0\0\0\0"sv); },
        [](WireClient& client) { client.sendBytes("\x02\0\0\0\xFF\xFF"sv); },
        [](WireClient& client) { client.sendBytes("\xFF\xFF\xFF\xFF"sv); },
        [](WireClient& client) { client.send(Command::QuickStartRequest); },
        [](WireClient& client) { client.send(Command::Heartbeat, std::string(70'000, 'x')); },
        [&](WireClient& client) { client.send(Command::LogicData, emptyBet); },
    };
    for (const auto& offend : offences) {
        // Each offence costs ravi the connection, so the next one needs a new login and a new
        // quick start.
        WireClient& offender = loggedIn("ravi");
        offender.quickStart(GAME_TYPE_TARROW_NORMAL);
        offend(offender);
        EXPECT_TRUE(offender.waitForClose());
    }

    // The bystander's bytes go out in two pieces, followed by a command made from a bare number.
    // Neither may close the connection: the start of the game still has to arrive on it.
    bystander.sendBytes("\x06\0\0\0\x08"sv);
    bystander.sendBytes("\0\x10\xB3\x9C\x01"sv);
    bystander.send(static_cast<Command>(29'999));
    waitFor(bystander, Tarrow::CMD_SERVER_GAME_START);
}

TEST_F(ServicesTest, TwoPeopleBecomeFriendsChatAndPart) {
    WireClient& asha = loggedIn("asha");
    WireClient& ravi = loggedIn("ravi");
    AcceptFriendRequest acceptance;
    acceptance.set_useridaccept(ravi.id);
    acceptance.set_useridaccepted(asha.id);
    // Nobody has asked ravi yet, so the acceptance fails; the same message succeeds once asha's
    // request is there.
    ravi.send(Command::AcceptFriendRequest, acceptance);
    EXPECT_EQ(ravi.take<AcceptFriendResponse>(Command::AcceptFriendResponse).result(), RESULT_FAILURE);

    AddFriendRequest request;
    request.set_useridadd(asha.id);
    request.set_useridadded(ravi.id);
    asha.send(Command::AddFriendRequest, request);
    // The request was sent with ids alone; the hall adds the nickname before passing it on.
    EXPECT_EQ(ravi.take<AddFriendRequest>(Command::AddFriendRequest).userinfoadd().usernick(), "asha");
    ravi.send(Command::AcceptFriendRequest, acceptance);
    EXPECT_EQ(ravi.take<AcceptFriendResponse>(Command::AcceptFriendResponse).userinfoaccepted().userid(), asha.id);
    EXPECT_EQ(asha.take<AcceptFriendRequest>(Command::AcceptFriendRequest).userinfoaccept().userid(), ravi.id);

    SingleChatMsg chat;
    // A false sender: ravi has to see asha's id and not the 1 written here.
    chat.set_useridfrom(1);
    chat.set_useridto(ravi.id);
    chat.set_msg("chai?");
    asha.send(Command::SingleChatMsg, chat);
    EXPECT_EQ(ravi.take<SingleChatMsg>(Command::SingleChatMsg).useridfrom(), asha.id);

    RemoveFriendRequest removal;
    removal.set_useridremove(asha.id);
    removal.set_useridremoved(ravi.id);
    asha.send(Command::RemoveFriendRequest, removal);
    EXPECT_EQ(asha.take<RemoveFriendResponse>(Command::RemoveFriendResponse).result(), RESULT_SUCCESS);
    EXPECT_EQ(ravi.take<RemoveFriendBC>(Command::RemoveFriendBC).useridremove(), asha.id);
    // Removal works on both sides: ravi's list loses asha, although the request came from asha.
    EXPECT_THAT(hall().user(ravi.id).friends, Not(Contains(asha.id)));
}

TEST_F(ServicesTest, MessagesWaitForAnAbsentUserAndComeOnce) {
    const UserId raviId = loggedIn("ravi").id;
    // The connection ends but ravi's account stays, so the message has to be kept until the next
    // login.
    hall().cutConnections();
    SingleChatMsg chat;
    chat.set_useridfrom(0);
    chat.set_useridto(raviId);
    chat.set_msg("where are you?");
    loggedIn("asha").send(Command::SingleChatMsg, chat);

    WireClient& ravi = loggedIn("ravi");
    GetOfflineMsgRequest request;
    request.set_userid(raviId);
    request.set_sessionid(0);
    ravi.send(Command::GetOfflineMsgRequest, request);
    EXPECT_THAT(ravi.take<GetOfflineMsgResponse>(Command::GetOfflineMsgResponse).msgs(),
                Contains(testing::Property(&SingleChatMsg::msg, "where are you?")));
    ravi.send(Command::GetOfflineMsgRequest, request);
    // The first answer emptied the store, so the same request now brings nothing.
    EXPECT_THAT(ravi.take<GetOfflineMsgResponse>(Command::GetOfflineMsgResponse).msgs(), IsEmpty());
}

TEST_F(ServicesTest, ComputerPlayersAcceptAndALongListComesInPages) {
    WireClient& me = loggedIn("asha");
    AddFriendRequest request;
    request.set_useridadd(me.id);
    // These 25 ids belong to computer players, who accept within the five seconds that pass below.
    for (UserId id = 100'001; id <= 100'025; ++id) {
        request.set_useridadded(id);
        me.send(Command::AddFriendRequest, request);
    }
    hall().advance(5s);

    GetFriendListRequest list;
    list.set_userid(me.id);
    list.set_sessionid(42);
    me.send(Command::GetFriendListRequest, list);
    // 25 friends make a page of 20 and a page of 5. The end flag is set on the second alone, and
    // both repeat the session id 42.
    for (const auto& [size, end] : {std::pair(20, false), std::pair(5, true)}) {
        const auto page = me.take<GetFriendListResponse>(Command::GetFriendListResponse);
        EXPECT_EQ(std::tuple(page.sessionid(), page.userinfos_size(), page.end()), std::tuple(42U, size, end));
    }
}

TEST_F(ServicesTest, OnlyChipsThatOneHasCanBePresented) {
    WireClient& asha = loggedIn("asha");
    WireClient& ravi = loggedIn("ravi");
    GameServerPresentScoreRequest present;
    present.set_useridfrom(asha.id);
    present.set_useridto(ravi.id);
    // A negative amount would take chips from ravi, and 50,001 is one more than asha has. Both are
    // refused, so the answer that ravi takes is for 700, and the balances come to 49,300 and
    // 50,700.
    for (const Chips amount : {Chips{-5}, kChips + 1, Chips{700}}) {
        present.set_score(amount);
        asha.send(Command::PresentScoreRequest, present);
    }
    EXPECT_EQ(ravi.take<GameServerPresentScoreResponse>(Command::PresentScoreResponse).scoreto(), 700);
    EXPECT_EQ(hall().user(asha.id).chips, kChips - 700);
    EXPECT_EQ(hall().user(ravi.id).chips, kChips + 700);
}

TEST_F(ServicesTest, AHornReachesEverybodyWhileTheSenderHasOne) {
    WireClient& asha = loggedIn("asha");
    WireClient& ravi = loggedIn("ravi");
    // The one horn has to survive the refused message and pay for the first good one; the second
    // good one then finds none left.
    hall().editUser(asha.id, [](User& user) { user.horns = 1; });
    GameServerSetBroadcast horn;
    horn.set_open(true);
    // The id and the name are false. The check value covers the name as sent, followed by the
    // text, but those who receive the horn see the name asha.
    horn.set_userid(ravi.id);
    horn.set_username("somebody else");
    horn.set_content("hello");
    horn.set_broadcasttype(100);
    horn.set_broadcastid(0);
    horn.set_interval(0);
    horn.set_countdown(seededHash("somebody elsehullo"));
    asha.send(Command::SetBroadcast, horn);
    EXPECT_FALSE(ravi.has(Command::SetBroadcast)) << "The check value was not that of the text.";

    horn.set_countdown(seededHash("somebody elsehello"));
    asha.send(Command::SetBroadcast, horn);
    asha.send(Command::SetBroadcast, horn);
    for (WireClient* client : {&asha, &ravi}) {
        EXPECT_EQ(client->take<GameServerSetBroadcast>(Command::SetBroadcast).username(), "asha");
        EXPECT_FALSE(client->has(Command::SetBroadcast));
    }

    GameServerQueryUserInfoRequest query;
    query.set_userid(ravi.id);
    asha.send(Command::QueryUserInfoRequest, query);
    // The horns of ravi are untouched, although the message carried ravi's id.
    EXPECT_EQ(
        asha.take<GameServerQueryUserInfoResponse>(Command::QueryUserInfoResponse).detailuserinfo().speakercount(), 5);
}

TEST_F(ServicesTest, AGiftIsBoughtShownAndSoldOnceItHasExpired) {
    constexpr int kCigar = 70;
    // Without computer players no hand moves asha's chips, so the sum at the end can be exact.
    options.computerPlayers = 0;
    WireClient& me = loggedIn("asha");
    me.quickStart(GAME_TYPE_TARROW_NORMAL);

    BuyNewGiftRequest purchase;
    purchase.set_useridfrom(me.id);
    purchase.set_useridto(me.id);
    purchase.set_buymethod(0);
    for (const int unaffordableOrUnknown : {1, 0, 83}) {
        purchase.set_giftid(unaffordableOrUnknown);
        me.send(Command::BuyNewGiftRequest, purchase);
        EXPECT_EQ(me.take<BuyNewGiftResponse>(Command::BuyNewGiftResponse).result(), RESULT_FAILURE);
    }
    purchase.set_giftid(kCigar);
    me.send(Command::BuyNewGiftRequest, purchase);
    const auto index = me.take<BuyNewGiftResponse>(Command::BuyNewGiftResponse).giftindex();

    UseNewGiftRequest use;
    use.set_giftindex(index);
    me.send(Command::UseNewGiftRequest, use);
    EXPECT_EQ(me.take<UseNewGiftResponse>(Command::UseNewGiftResponse).giftid(), kCigar);

    SellNewGiftRequest sale;
    sale.set_giftindex(index);
    // The sale goes by the index: the id 1 is not that of the gift bought, and the gift is sold
    // all the same.
    sale.set_giftid(1);
    // On the day of purchase the gift brings 0 and stays with its owner. Five days later it has
    // expired and brings 600; at the third try it is gone, so the price is 0 again.
    for (const Chips price : {0, 600, 0}) {
        me.send(Command::SellNewGiftRequest, sale);
        EXPECT_EQ(me.take<SellNewGiftResponse>(Command::SellNewGiftResponse).price(), price);
        hall().advance(5 * 24h);
    }

    SendAnimationEmotionRequest expression;
    expression.set_useridfrom(me.id);
    expression.set_useridto(me.id);
    expression.set_emotionid(3);
    me.send(Command::SendAnimationEmotionRequest, expression);
    EXPECT_EQ(me.take<SendAnimationEmotionResponse>(Command::SendAnimationEmotionResponse).price(), 5);
    // The cigar cost 2,000 and brought back 600, and the expression cost 5, so 50,000 ends as
    // 48,595.
    EXPECT_EQ(hall().user(me.id).chips, kChips - 2'000 + 600 - 5);
    EXPECT_EQ(hall().user(me.id).giftOnShow.id, 0);
}

TEST_F(ServicesTest, FiveDaysOfCheckingInEarnTheFirstRewardOnce) {
    WireClient me(hall());
    EXPECT_TRUE(me.logIn("asha").isfirstlogintoday());
    SignInRequest signIn;
    signIn.set_userid(me.id);
    signIn.set_signintype(1);
    SignInResponse signedIn;
    for (int day = 1; day <= 5; ++day) {
        hall().advance(24h);
        me.send(Command::SignInRequest, signIn);
        // Holds the answer to the day's first request. The second, refused one is read apart, so
        // that after the loop this is still the success of the fifth day.
        signedIn = me.take<SignInResponse>(Command::SignInResponse);
        EXPECT_EQ(signedIn.signinstatus().rewardavailablestatus(), day == 5 ? 1 : 0);
        me.send(Command::SignInRequest, signIn);
        EXPECT_EQ(me.take<SignInResponse>(Command::SignInResponse).result(), RESULT_FAILURE);
    }
    // Bit n - 1 stands for day n of the month. Bits 15 to 19 are days 16 to 20, because the hall
    // starts on the 15th and the loop moves a day on before each sign-in.
    EXPECT_EQ(signedIn.signinstatus().signinrecord(), 0b11111 << 15);
    EXPECT_EQ(signedIn.finalchips(), kChips + 10'000);
    EXPECT_FALSE(me.logIn("asha").isfirstlogintoday());

    GetSignInRewardRequest claim;
    claim.set_userid(me.id);
    for (const auto& [type, granted] : {std::pair(0, false), {2, false}, {99, false}, {1, true}, {1, false}}) {
        claim.set_rewardtype(type);
        me.send(Command::GetSignInRewardRequest, claim);
        const auto reward = me.take<GetSignInRewardResponse>(Command::GetSignInRewardResponse);
        // Stops the test on a mismatch, because the next line reads rewarditem(0), which a refusal
        // need not contain.
        ASSERT_EQ(reward.result() == RESULT_SUCCESS, granted) << type;
        // The item count is the new balance, not the gain: 50,000, plus 10,000 for five days of
        // signing in, plus 5,000 for the reward.
        EXPECT_EQ(granted ? reward.rewarditem(0).itemcount() : 0, granted ? kChips + 15'000 : 0);
    }

    // Twelve days after 20 March it is 1 April, and a new month begins with an empty record.
    hall().advance(12 * 24h);
    QuerySignInStatusRequest query;
    query.set_userid(me.id);
    me.send(Command::QuerySignInStatusRequest, query);
    const auto status = me.take<QuerySignInStatusResponse>(Command::QuerySignInStatusResponse).signinstatus();
    EXPECT_EQ(std::tuple(status.currentmonth(), status.currentday(), status.signinrecord()), std::tuple(4, 1, 0));
}

} // namespace
} // namespace localhall
