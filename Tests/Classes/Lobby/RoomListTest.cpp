// The three room lists, signing up for a tournament, and the screen at its end.
#include "Tests/Support/LocalHallTest.h"

#include "Classes/AppFrame/Dialogs/GameLoading.h"
#include "Classes/AppFrame/Dialogs/TipLayer.h"
#include "Classes/AppFrame/Notifications.h"
#include "Classes/AppFrame/SettingsKeys.h"
#include "Classes/Lobby/MainMenu/CMainMenuVEZ.h"
#include "Classes/Lobby/Rooms/GameListItemTournament.h"
#include "Classes/Lobby/Tournament/EnterTournamentLayer.h"
#include "Classes/Lobby/Tournament/RewardAndDetalils.h"
#include "Classes/Lobby/Tournament/TournamentEndLayer.h"
#include "Classes/Lobby/Tournament/TournamentSignUp.h"
#include "Classes/Mall/MallLayer.h"
#include "Classes/State/CDataManager.h"
#include "Platform/Engine/Nodes/ProgressTimer.h"
#include "Platform/Engine/Services/Settings.h"

using namespace GameServer;
using namespace Tournament;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

constexpr char kTablesButton[] = "bn_mainmenu_rightui-1.png";
constexpr char kTournamentButton[] = "bn_mainmenu_rightui-2.png";
constexpr char kSitAndGoButton[] = "bn_mainmenu_rightui-3.png";
constexpr char kBackButton[] = "bn_MainMenuVEZ_Back.png";
constexpr char kHelpButton[] = "bn_MainMenuVEZ_Help.png";
constexpr char kSitAndGoItem[] = "img_MainMenuVEZ_Tournament_Bg-0.png";
constexpr char kAppliedItem[] = "img_MainMenuVEZ_Tournament_Bg-New_appl.png";
constexpr char kSheetBackButton[] = "bn_Tournament_reg_Detail.png.png";
constexpr char kRechargeButton[] = "img_Tournament_chargeNotice.png";
constexpr engine::Point kActionButton{400, 85};
constexpr engine::Point kOutsideThePopup{20, 160};
constexpr double kSettleSeconds = 0.3;

constexpr int kKind = 1;
constexpr int kRoomID = 7;
constexpr char kRoomName[] = "Diwali Cup";
constexpr int64_t kBeyond32Bits = 5'000'000'000;

SuserFullInfo& myRecord() {
    return CDataManager::sharedDataManager()->m_MyUserInfo;
}

// Normal and sit-and-go rooms

class RoomListTest : public ClientTest {
protected:
    Tarrow::TarrowEnterGameResponseCell& addRoom(int64_t stake, int64_t minChips, int fee = 0) {
        auto& room = *rooms.add_supportedbasescores();
        room.set_basescore(stake);
        room.set_minscoreplay(minChips);
        room.set_servicefee(fee);
        room.set_minusertostarttournament(5);
        return room;
    }

    void sendRooms(EnumGameType gameType) {
        GameServerEnterGameResponse response;
        response.set_result(RESULT_SUCCESS);
        response.set_gametype(gameType);
        response.set_serialized(rooms.SerializeAsString());
        hall.send(Command::EnterGameResponse, response);
        player.wait(kSettleSeconds);
    }

    void open(const char* button, EnumGameType gameType) {
        logIn();
        player.tap(button);
        sendRooms(gameType);
        hall.forgetRequests();
    }

    Tarrow::TarrowEnterGameResponse rooms;
};

TEST_F(RoomListTest, NormalRoomLetsInOnlyWhoHasItsMinimum) {
    addRoom(100, ScriptedHall::kMyChips).set_usercount(321);
    addRoom(500, kBeyond32Bits);
    addRoom(900, 1).set_available(false);
    open(kTablesButton, GAME_TYPE_TARROW_NORMAL);
    EXPECT_TRUE(player.seesExactly("Tarrow Pro"));
    EXPECT_TRUE(player.seesExactly("321"));
    EXPECT_THAT(player.findAll("Min Chips"), SizeIs(2));

    player.tap("img_MainMenuVEZ_NormalRoomList_Bg-1.png");
    player.waitFor("You need at least 5000000000 chips");
    player.tap("img_MainMenuVEZ_NormalRoomList_Bg-2.png");
    player.tap("coming soon");
    EXPECT_THAT(hall.commands(), IsEmpty());

    player.tap("img_MainMenuVEZ_NormalRoomList_Bg-0.png");
    const auto request = hall.next<GameServerQuickStartRequest>();
    EXPECT_EQ(request.gametype(), GAME_TYPE_TARROW_NORMAL);
    EXPECT_EQ(request.basescore(), 100u);
    EXPECT_NE(onStage<GameLoading>(), nullptr);
    EXPECT_THAT(host.events(), Contains("onNormalItem0"));
    EXPECT_EQ(engine::Settings::shared().getInt(UD_KEY_INT_LATEST_GAME_TYPE), kGameTypeNormal);
}

TEST_F(RoomListTest, SitAndGoRoomAsksForItsBuyIn) {
    addRoom(9000, 1, 50001);
    addRoom(3000, kBeyond32Bits, 1000);
    open(kSitAndGoButton, GAME_TYPE_TARROW_SIT_AND_GO);

    player.tapBeside(kSitAndGoItem, "50001");
    player.waitFor("You need at least 50001 chips");
    player.tapBeside(kSitAndGoItem, "1000");
    const auto requests = hall.all<GameServerQuickStartRequest>();
    ASSERT_THAT(requests, SizeIs(1));
    EXPECT_EQ(requests[0].gametype(), GAME_TYPE_TARROW_SIT_AND_GO);
    EXPECT_EQ(requests[0].basescore(), 3000u);
    EXPECT_THAT(host.events(), Contains("onSitAndGoItem1"));
}

TEST_F(RoomListTest, TouchOnARoomThatHasGoneOrWithoutAConnectionStartsNoGame) {
    addRoom(100, 1);
    open(kTablesButton, GAME_TYPE_TARROW_NORMAL);
    rooms.Clear();
    sendRooms(GAME_TYPE_TARROW_NORMAL);
    player.tap("Min Chips");
    EXPECT_THAT(hall.commands(), IsEmpty());

    hall.cut();
    TipLayer::destoryTip();
    player.tap("Min Chips");
    player.waitUntil([this] { return hall.isConnected(); });
    EXPECT_THAT(hall.all<GameServerQuickStartRequest>(), IsEmpty());
}

// Tournaments

class TournamentSignUpTest : public ClientTest {
protected:
    TournamentSignUpTest() {
        config.set_tournamentroomname(kRoomName);
        config.set_tournamentroomscore(100);
        config.set_applyfee(2000);
        config.set_minapplycount(8);
        config.set_startkey(START_KEY_WHEN_FULL);
        config.set_startvalue(0);
        config.set_initscore(1000);
    }

    template <class Message>
    static Message aboutTheRoom() {
        Message message;
        message.set_gametype(kGameTypeTournament);
        message.set_tournamentgametype(kKind);
        message.set_tournamentroomid(kRoomID);
        return message;
    }

    template <class Request>
    Request nextAboutTheRoom() {
        auto request = hall.next<Request>();
        EXPECT_EQ(request.gametype(), kGameTypeTournament);
        EXPECT_EQ(request.tournamentgametype(), kKind);
        EXPECT_EQ(request.tournamentroomid(), kRoomID);
        return request;
    }

    void addPrize(int from, int to, int coupons, int64_t chips) {
        TournamentPlacingReward& prize = *config.add_rewards();
        prize.set_placingfrom(from);
        prize.set_placingto(to);
        prize.set_couponnum(coupons);
        prize.set_chipnum(chips);
    }

    void sendRoomList(int configResult = 0) {
        GetTournamentGameRoomListResponse list;
        list.set_gametype(kGameTypeTournament);
        list.set_tournamentgametype(kKind);
        list.add_tournamentroomids(kRoomID);
        hall.send(Command::GetTournamentGameRoomListResponse, list);

        auto answer = aboutTheRoom<GetTournamentConfigResponse>();
        answer.set_result(configResult);
        *answer.mutable_gameconfig() = config;
        hall.send(Command::GetTournamentConfigResponse, answer);
        player.wait(kSettleSeconds);
        hall.forgetRequests();
    }

    void openList(int configResult = 0) {
        logIn();
        player.tap(kTournamentButton);
        sendRoomList(configResult);
    }

    void openPopup() {
        openList();
        player.tap(kRoomName);
    }

    void answerSignUp(int result, int startKey = START_KEY_WHEN_FULL, int secondsToStart = 0) {
        auto answer = aboutTheRoom<ApplyTournamentResponse>();
        answer.set_result(result);
        answer.set_startkey(startKey);
        answer.set_intervaltostartbyseconds(secondsToStart);
        hall.send(Command::ApplyTournamentResponse, answer);
    }

    void answerWithdrawal(int result) {
        auto answer = aboutTheRoom<ExitTournamentResponse>();
        answer.set_result(result);
        answer.set_tournamentgameid(-1);
        hall.send(Command::ExitTournamentResponse, answer);
    }

    void sendApplicants(int count) {
        auto change = aboutTheRoom<TournamentApplyUserCountChanged>();
        change.set_tournamentgameid(1);
        change.set_newapplyusercount(count);
        hall.send(Command::TournamentApplyUserCountChanged, change);
    }

    void startTournament() {
        auto start = aboutTheRoom<TournamentGameStart>();
        start.set_tournamentgameid(1);
        start.mutable_tableinfo()->set_gametype(GAME_TYPE_TARROW_TOURNAMENT);
        start.mutable_tableinfo()->set_tableid(3);
        start.mutable_tableinfo()->set_seatcount(5);
        hall.send(Command::TournamentGameStart, start);
        player.waitFrames();
    }

    void finishAs(int placing) {
        auto result = aboutTheRoom<TournamentResult>();
        result.set_tournamentgameid(1);
        result.set_placing(placing);
        result.set_win(false);
        for (int place = 1; place <= placing; ++place)
            result.add_placings(place == placing ? ScriptedHall::kMyUserID : place);
        hall.send(Command::TournamentResult, result);
        player.waitFrames();
        hall.forgetRequests();
    }

    void closeMall() {
        ASSERT_NE(onStage<MallLayer>(), nullptr);
        player.wait(kSettleSeconds);
        player.tap("bn_InformLayer_Back_s01.png");
        player.waitUntil([this] { return !onStage<MallLayer>(); });
    }

    float barPercentage() const { return onStage<engine::ProgressTimer>()->percentage(); }

    TournamentGameConfig config = aboutTheRoom<TournamentGameConfig>();
};

TEST_F(TournamentSignUpTest, SignUpAndWithdrawalGoToTheHallAndShowItsAnswers) {
    openPopup();
    EXPECT_EQ(nextAboutTheRoom<AddPreApplyUserRequest>().userid(), ScriptedHall::kMyUserID);
    for (const char* text : {"start with 8 players", "2000 chips", "0 player"}) EXPECT_TRUE(player.seesExactly(text));
    EXPECT_FALSE(player.seesPicture(kRechargeButton));

    player.tap("Sign up");
    nextAboutTheRoom<ApplyTournamentRequest>();
    answerSignUp(APPLY_RESULT_REGISTRATION_CLOSED);
    EXPECT_TRUE(player.sees("Registration's closed, please wait the next one"));
    answerSignUp(APPLY_RESULT_NOT_ENOUGH_CHIPS);
    EXPECT_TRUE(player.sees("Not enough chips, please recharge"));
    EXPECT_THAT(hall.commands(), IsEmpty());

    answerSignUp(APPLY_RESULT_SUCCESS);
    nextAboutTheRoom<GetTournamentPlayerCountRequest>();
    sendApplicants(2);
    for (const char* text : {"Sign up success", "2 players,please wait!", "2/8"}) EXPECT_TRUE(player.seesExactly(text));
    EXPECT_EQ(barPercentage(), 25);

    player.tap("Quit");
    EXPECT_EQ(nextAboutTheRoom<ExitTournamentRequest>().tournamentgameid(), -1);
    answerWithdrawal(1);
    EXPECT_TRUE(player.seesExactly("Quit"));
    answerWithdrawal(0);
    EXPECT_TRUE(player.sees("Sign up cancelled, buy-in refunded"));
    EXPECT_TRUE(player.seesExactly("Sign up"));
    EXPECT_THAT(hall.all<GetTournamentPlayerCountRequest>(), SizeIs(2));
    EXPECT_THAT(host.calls("canceltournamentalarm"), IsEmpty());

    player.tap(kOutsideThePopup);
    nextAboutTheRoom<RemovePreApplyUserRequest>();
    EXPECT_EQ(onStage<EnterTournamentLayer>(), nullptr);
    EXPECT_THAT(host.events(),
                ElementsAre("onTournament", "onTournamentItem7", "onEnterTournament", "onExitTournament"));
}

TEST_F(TournamentSignUpTest, TimedTournamentSetsAnAlarmFromTwoMinutesOnAndCancelsIt) {
    config.set_startkey(START_KEY_SET_TIME);
    config.set_timestartnextgame("21:30");
    config.set_minapplycount(0);
    openPopup();
    EXPECT_TRUE(player.seesExactly("start at 21:30"));

    answerSignUp(APPLY_RESULT_SUCCESS, START_KEY_SET_TIME, 119);
    answerSignUp(APPLY_RESULT_SUCCESS, START_KEY_WHEN_FULL, 600);
    EXPECT_TRUE(player.sees("Sign up success"));
    answerSignUp(APPLY_RESULT_SUCCESS, START_KEY_SET_TIME, 120);
    EXPECT_TRUE(player.sees("Tournament will begin in 2 minutes, get ready!"));
    EXPECT_THAT(host.calls("settournamentalarm"), ElementsAre(HostCall{"settournamentalarm", "7", "120"}));
    EXPECT_EQ(barPercentage(), 100) << "A room that needs no players has enough.";

    answerWithdrawal(0);
    EXPECT_THAT(host.calls("canceltournamentalarm"), ElementsAre(HostCall{"canceltournamentalarm", "7"}));
}

TEST_F(TournamentSignUpTest, ListIsRebuiltOnceAFrameWithTheLastAnswerOfIt) {
    openList();
    // The room shown while each answer is handled.
    std::vector<const GameListItemTournament*> shownAtEachAnswer;
    // Observes after the lobby, which registered first.
    struct Watcher final : engine::Object {
    } watcher;
    engine::NotificationCenter::shared().observe(watcher, NOTIFICATION_TOURNAMENT_UPDATECONFIG, [&](engine::Object*) {
        shownAtEachAnswer.push_back(onStage<GameListItemTournament>());
    });
    const auto answersNaming = [&](std::initializer_list<const char*> names) {
        std::string frames;
        for (const char* name : names) {
            config.set_tournamentroomname(name);
            auto answer = aboutTheRoom<GetTournamentConfigResponse>();
            answer.set_result(0);
            *answer.mutable_gameconfig() = config;
            frames += ScriptedHall::frame(Command::GetTournamentConfigResponse, answer);
        }
        return frames;
    };

    const engine::Ref<GameListItemTournament> before = onStage<GameListItemTournament>();
    hall.sendUndrained(answersNaming({"Holi Cup", "Eid Cup", "Onam Cup"}));
    player.waitFrames();
    EXPECT_THAT(shownAtEachAnswer, ElementsAre(before.get(), before.get(), before.get()));
    EXPECT_TRUE(player.seesExactly("Onam Cup"));
    EXPECT_FALSE(player.sees(kRoomName));

    const engine::Ref<GameListItemTournament> rebuilt = onStage<GameListItemTournament>();
    EXPECT_NE(rebuilt, before);
    player.waitFrames();
    EXPECT_EQ(onStage<GameListItemTournament>(), rebuilt.get()) << "a frame without answers leaves the list alone";
    hall.sendUndrained(answersNaming({"Pongal Cup"}));
    player.waitFrames();
    EXPECT_TRUE(player.seesExactly("Pongal Cup"));
}

TEST_F(TournamentSignUpTest, RoomWithoutAConfigurationIsComingSoon) {
    openList(1);
    player.tap(kRoomName);
    EXPECT_TRUE(player.sees("coming soon"));
    EXPECT_THAT(hall.commands(), IsEmpty());
}

TEST_F(TournamentSignUpTest, OpenPopupOutlivesANewRoomListAndFollowsIt) {
    openPopup();
    sendRoomList();
    player.tap("Sign up");
    nextAboutTheRoom<ApplyTournamentRequest>();
    answerSignUp(APPLY_RESULT_SUCCESS);
    EXPECT_TRUE(player.seesExactly("Quit"));

    player.tap("bn_Sure2BuyGift_Cancel_s01.png");
    EXPECT_TRUE(player.seesPicture(kAppliedItem));
}

TEST_F(TournamentSignUpTest, RechargeClosesThePopupOnTheWayToTheMall) {
    config.set_applyfee(kBeyond32Bits);
    openPopup();
    EXPECT_TRUE(player.seesExactly("Buy in:5000000000 Chips"));
    EXPECT_TRUE(player.seesPicture(kRechargeButton));
    player.shot("sign-up-short-of-chips");

    player.tap("Sign up");
    EXPECT_TRUE(player.seesExactly("5000000000chips"));
    player.tap("Recharge");
    EXPECT_EQ(onStage<EnterTournamentLayer>(), nullptr);
    closeMall();
    EXPECT_THAT(hall.all<ApplyTournamentRequest>(), IsEmpty());
    nextAboutTheRoom<RemovePreApplyUserRequest>();
}

TEST_F(TournamentSignUpTest, RewardSheetKeepsItsTouchesWhenThePopupRedrawsBeneathIt) {
    addPrize(1, 1, 30, 900);
    addPrize(2, 3, 0, kBeyond32Bits);
    for (int place = 4; place <= 9; ++place) addPrize(place, place, 0, 100);
    openPopup();
    player.tap("Rewards");
    for (const char* text : {"1st", "30 coupons", "2st to 3st", "5000000000 chips"})
        EXPECT_TRUE(player.seesExactly(text));
    player.shot("reward-sheet");

    sendApplicants(3);
    player.tap(kActionButton);
    EXPECT_THAT(hall.all<ApplyTournamentRequest>(), IsEmpty());
    player.drag({300, 50}, {300, 240});
    EXPECT_TRUE(player.seesExactly("9st"));

    player.tap(kOutsideThePopup);
    EXPECT_EQ(onStage<RewardAndDetalils>(), nullptr);
    player.tap(kActionButton);
    nextAboutTheRoom<ApplyTournamentRequest>();
}

TEST_F(TournamentSignUpTest, EndScreenPaysTheFirstPrizeThatCoversMyPlacing) {
    addPrize(1, 1, 30, 900);
    addPrize(2, 2, 0, 0);
    addPrize(1, 3, 0, kBeyond32Bits);
    openList();

    const struct {
        int placing;
        const char* greeting;
        const char* prize;
        int coupons;
        int64_t chips;
    } kCases[] = {
        {4, "Wish you good luck next time!", nullptr, 0, 0},
        {1, "Congratulations!", "30 coupons", 30, 0},
        {2, "Congratulations!", "5000000000 chips", 0, kBeyond32Bits},
    };
    for (const auto& expected : kCases) {
        const SuserFullInfo before = myRecord();
        startTournament();
        finishAs(expected.placing);
        player.shot(fmt::format("tournament-end-{}", expected.placing));

        EXPECT_TRUE(player.seesExactly(
            fmt::format("Hi, Asha. You ranked {} in your last tourney game, {}", expected.placing, expected.greeting)));
        EXPECT_TRUE(expected.prize ? player.seesExactly(expected.prize) : !player.sees("Reward:"));
        EXPECT_EQ(myRecord().m_iCoupon - before.m_iCoupon, expected.coupons);
        EXPECT_EQ(myRecord().m_llTotalScore - before.m_llTotalScore, expected.chips);
    }
    EXPECT_TRUE(player.sees("2024-3-15 "));
}

TEST_F(TournamentSignUpTest, PlayAgainWaitsForTheNextTournamentUntilIQuit) {
    openList();
    startTournament();
    finishAs(2);

    player.tap("Play Again");
    player.wait(1.9);
    player.tap("Play Again");
    EXPECT_THAT(hall.commands(), ElementsAre(Command::ApplyTournamentRequest));
    answerSignUp(APPLY_RESULT_SUCCESS);
    sendApplicants(6);
    EXPECT_TRUE(player.seesExactly("6 players, please wait!"));
    EXPECT_EQ(barPercentage(), 75);
    player.waitUntilGone("Sign up success");
    player.shot("tournament-waiting");

    player.tap("Return");
    player.tap("Quit");
    nextAboutTheRoom<ExitTournamentRequest>();
    answerWithdrawal(1);
    EXPECT_NE(onStage<TournamentSignUp>(), nullptr);
    answerWithdrawal(0);
    EXPECT_EQ(onStage<TournamentSignUp>(), nullptr);

    hall.forgetRequests();
    CDataManager::sharedDataManager()->tellMyTotal(1999);
    player.tap("Play Again");
    EXPECT_TRUE(player.seesExactly("2000 chips"));
    EXPECT_THAT(hall.commands(), IsEmpty());
    player.tap("Recharge");
    closeMall();
    EXPECT_NE(onStage<TournamentEndLayer>(), nullptr);
}

TEST_F(TournamentSignUpTest, ReturnLeadsBackToTheListWithTheRoomNoLongerSignedUp) {
    openPopup();
    answerSignUp(APPLY_RESULT_SUCCESS);
    startTournament();
    finishAs(1);

    player.tap("Return");
    EXPECT_TRUE(player.seesExactly("Buy in:2000 Chips"));
    EXPECT_FALSE(player.seesPicture(kAppliedItem));
    nextAboutTheRoom<GetTournamentGameConfigRequest>();
}

TEST_F(TournamentSignUpTest, EndScreenWithoutARoomOnlyLeadsBack) {
    logIn();
    finishAs(1);
    EXPECT_NE(onStage<TournamentEndLayer>(), nullptr);
    EXPECT_FALSE(player.sees("You ranked"));
    player.tap("Play Again");
    EXPECT_NE(onStage<CMainMenuVEZ>(), nullptr);
}

// At the local hall

using RoomsAtTheLocalHallTest = LocalHallTest;

TEST_F(RoomsAtTheLocalHallTest, EachListOpensWithItsHelpAndLeadsBack) {
    logInAsGuest();
    player.tap(kTablesButton);
    player.waitFor("Tarrow Pro");
    player.wait(kSettleSeconds);
    player.shot("rooms-normal");
    player.drag({500, 150}, {100, 150});
    EXPECT_TRUE(player.seesExactly("2.5M"));
    player.tap(kBackButton);

    player.tap(kSitAndGoButton);
    player.waitFor("Sit and Go");
    player.wait(kSettleSeconds);
    EXPECT_THAT(player.findAll(kSitAndGoItem), SizeIs(6));
    player.shot("rooms-sit-and-go");
    player.tap(kHelpButton);
    player.tap("bn_InformLayer_Back_s01.png");

    player.tapBeside(kSitAndGoItem, "1000");
    player.waitUntilGone("Sit and Go");
    EXPECT_FALSE(localHall().tableOf(me().id).empty());
}

TEST_F(RoomsAtTheLocalHallTest, BuyInIsTakenAndRefunded) {
    logInAsGuest();
    player.tap(kTournamentButton);
    player.waitFor("5min/round");
    player.wait(kSettleSeconds);
    EXPECT_FALSE(player.seesPicture(kHelpButton));

    player.tap("Maharaja Masters");
    player.waitFor("2 players");
    player.shot("sign-up");
    player.tap("Tournament Details");
    EXPECT_TRUE(player.sees("played for once an hour"));
    player.shot("details-sheet");
    player.tap(kSheetBackButton);

    player.tap("Sign up");
    player.waitFor("3/5");
    EXPECT_TRUE(player.seesExactly("10000"));
    player.waitUntilGone("get ready!");
    player.shot("signed-up");
    player.tap(kOutsideThePopup);
    player.shot("rooms-tournament");

    player.tap(kAppliedItem);
    player.wait(kSettleSeconds);
    player.tap("Quit");
    player.waitFor("buy-in refunded");
    EXPECT_TRUE(player.seesExactly("50000"));
    EXPECT_EQ(me().chips, 50000);
}

} // namespace
