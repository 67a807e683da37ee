// The daily sign-in: its calendar, checking in, and claiming the rewards.
#include "Tests/Support/LocalHallTest.h"

#include "Classes/AppFrame/Notifications.h"
#include "Classes/Lobby/MainMenu/CMainMenuVEZ.h"
#include "Classes/Lobby/SignIn/DaliySignInLayer.h"
#include "Classes/Lobby/SignIn/ShowRewardInfo.h"
#include "Classes/State/CDataManager.h"
#include "Platform/Engine/Nodes/ProgressTimer.h"
#include "Platform/Engine/Nodes/StripLabel.h"

#include <optional>
#include <set>

using namespace GameServer;
using engine::Point;
using testing::AllOf;
using testing::Contains;
using testing::Each;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

constexpr Point kSignInIcon{400, 295};
constexpr Point kInsideThePanel{413, 268};
constexpr Point kOutsideThePanel{10, 160};
constexpr Point kRewards[] = {{108, 75}, {226, 75}, {344, 75}, {462, 75}};
constexpr char kSignButton[] = "bn_SignIn_Sign.png";
constexpr char kGuestButton[] = "bn_Login_AsGuest_s01.png";
constexpr char kLobby[] = "img_MainMenu_Background.png";
constexpr char kTalkTimeButton[] = "bn_MainMenu_GetTalkTime.png";
constexpr char kSignedMark[] = "img_SignIn_sign.png";
constexpr char kTodayMarker[] = "img_nowDay_sign.png";
constexpr char kClaimableFrame[] = "img_SignInreward_Frame_2.png";
constexpr char kReceivedStamp[] = "img_SignIn_HasReceived.png";
constexpr double kAnimationSeconds = 0.6;
constexpr std::time_t kDay = 24 * 60 * 60;

constexpr uint32_t days(int first, int last) {
    return static_cast<uint32_t>((uint64_t{1} << last) - (uint64_t{1} << (first - 1)));
}

class DailySignInTest : public ClientTest {
protected:
    DailySignInTest() { answer.set_result(RESULT_SUCCESS); }

    void setStatus(SignInDate today, uint32_t signedDays, int claimable = 0) {
        SignInStatus& status = *answer.mutable_signinstatus();
        status.set_userid(ScriptedHall::kMyUserID);
        status.set_signinrecord(static_cast<int32_t>(signedDays));
        status.set_rewardavailablestatus(claimable);
        status.set_additionalsignintimes(0);
        status.set_currentyear(today.year);
        status.set_currentmonth(today.month);
        status.set_currentday(today.day);
    }

    void sendStatus() {
        hall.send(Command::QuerySignInStatusResponse, answer);
        player.wait(kAnimationSeconds);
    }

    void close() {
        player.tap(kOutsideThePanel);
        player.waitUntil([this] { return !onStage<DaliySignInLayer>(); });
    }

    // How often the client asked for the status after its last login. Only such a request is answered: a hall forgets
    // what it was asked on a connection that it closed when the user logged in again on another, and answers nothing
    // before a login. Forgets the requests.
    int statusRequestsAfterTheLastLogin() {
        std::optional<int> asked;
        for (const ScriptedHall::Request& request : hall.requests()) {
            if (request.command == Command::LoginRequest) asked = 0;
            if (request.command == Command::QuerySignInStatusRequest && asked) ++*asked;
        }
        hall.forgetRequests();
        return asked.value_or(0);
    }

    QuerySignInStatusResponse answer;
};

TEST_F(DailySignInTest, CalendarRunAndRewardsFollowTheHallsStatus) {
    const struct {
        SignInDate today;
        uint32_t signedDays;
        int claimable;
        int firstColumn, monthDays;
        const char* streak;
        float bar;
        size_t framed, stamped;
        bool marksToday;
    } kCases[] = {
        {{2024, 6, 6}, days(1, 3) | days(5, 5), 0b1111, 6, 30, "1", 4.42f, 0, 0, true},
        {{2016, 2, 12}, days(1, 6) | days(8, 12), 0b0011, 1, 29, "5", 22.1f, 1, 0, false},
        {{2024, 3, 31}, days(1, 31), 0b1100, 5, 31, "31", 100, 2, 2, false},
        {{2100, 2, 28}, days(1, 28), 0b1000, 1, 28, "28", 100, 1, 3, false},
        {{2024, 3, 11}, days(1, 10), 0, 5, 31, "10", 47.35f, 0, 2, true},
        {{2024, 9, 3}, days(1, 1) | days(4, 30), 0, 0, 30, "0", 0, 0, 0, true},
    };
    logIn();
    for (const auto& expected : kCases) {
        SCOPED_TRACE(fmt::format("{}-{}-{}", expected.today.year, expected.today.month, expected.today.day));
        setStatus(expected.today, expected.signedDays, expected.claimable);
        sendStatus();
        player.shot(fmt::format("sign-in-streak-{}", expected.streak));

        EXPECT_NEAR(player.findAll("1").front().bounds.centre().x, 80 + 32 * expected.firstColumn, 1);
        EXPECT_TRUE(player.seesExactly(std::to_string(expected.monthDays)));
        EXPECT_FALSE(player.seesExactly(std::to_string(expected.monthDays + 1)));
        EXPECT_EQ(onStage<engine::StripLabel>()->text(), expected.streak);
        EXPECT_NEAR(onStage<engine::ProgressTimer>()->percentage(), expected.bar, 0.01);
        EXPECT_THAT(player.findAll(kClaimableFrame), SizeIs(expected.framed));
        EXPECT_THAT(player.findAll(kReceivedStamp), SizeIs(expected.stamped));
        EXPECT_EQ(static_cast<bool>(player.seesPicture(kTodayMarker)), expected.marksToday);
    }
}

// A frame plays every answer that has come: the open panel is drawn once for them all, with the last of them.
TEST_F(DailySignInTest, AFrameOfAnswersRedrawsTheOpenPanelOnceWithTheLast) {
    logIn();
    setStatus({2024, 6, 6}, days(1, 3) | days(5, 5));
    sendStatus();
    ASSERT_EQ(onStage<engine::StripLabel>()->text(), "1");
    std::vector<std::string> streakAtEachAnswer;
    struct Watcher final : engine::Object {
    } watcher;
    engine::NotificationCenter::shared().observe(watcher, NOTIFICATION_SIGNIN_STATUS_DATA, [&](engine::Object*) {
        streakAtEachAnswer.push_back(onStage<engine::StripLabel>()->text());
    });

    std::string frames;
    for (int day = 2; day <= 31; ++day) {
        setStatus({2024, 3, day}, days(1, day - 1));
        frames += ScriptedHall::frame(Command::QuerySignInStatusResponse, answer);
    }
    EXPECT_EQ(hall.sendUndrained(frames), 0u);
    player.waitFrames();
    EXPECT_THAT(streakAtEachAnswer, AllOf(SizeIs(30), Each(std::string("1")))) << "unchanged until the frame is drawn";
    EXPECT_EQ(onStage<engine::StripLabel>()->text(), "30");
    EXPECT_TRUE(player.seesExactly("31"));
}

// The answer that opens the panel has it fade in whole: its buttons are not drawn again over the fade.
TEST_F(DailySignInTest, ThePanelThatAnAnswerOpensFadesInWithItsButtons) {
    logIn();
    for (int opening = 0; opening < 2; ++opening) {
        SCOPED_TRACE(opening);
        setStatus({2024, 6, 6}, days(1, 3) | days(5, 5));
        hall.send(Command::QuerySignInStatusResponse, answer);
        ASSERT_TRUE(onStage<DaliySignInLayer>());
        EXPECT_FALSE(player.seesPicture(kSignButton)) << "the rest of the panel starts unseen";
        player.wait(kAnimationSeconds);
        EXPECT_TRUE(player.seesPicture(kSignButton));
        close();
    }
}

TEST_F(DailySignInTest, MarksStandOnTheWholePointBelowTheirRows) {
    logIn();
    // June 2024 begins on a Saturday: day 1 is the first row's last cell, day 9 and today the third row's first two.
    setStatus({2024, 6, 10}, days(1, 9));
    sendStatus();
    std::set<float> rows;
    for (const engine::Appearance& mark : player.findAll(kSignedMark)) rows.insert(mark.bounds.bottom());
    EXPECT_THAT(rows, testing::ElementsAre(203, 224, 244));
    EXPECT_EQ(player.find(kTodayMarker).bounds.centre(), Point(118, 208));
}

TEST_F(DailySignInTest, StatusIsAskedForOnceADay) {
    logIn();
    player.tap(kSignInIcon);
    player.wait(kAnimationSeconds);
    EXPECT_TRUE(player.sees("Have been Checked"));
    player.shot("sign-in-unanswered");
    player.tap(kRewards[0]);
    EXPECT_EQ(onStage<ShowRewardInfo>(), nullptr);

    setStatus({2024, 3, 16}, 0);
    sendStatus();
    close();
    EXPECT_TRUE(player.seesExactly("16")) << "The lobby's icon shows the hall's day.";
    player.tap(kSignInIcon);
    player.wait(kAnimationSeconds);
    EXPECT_TRUE(player.seesPicture(kSignButton));
    EXPECT_THAT(hall.all<QuerySignInStatusRequest>(), SizeIs(1));

    close();
    engine::Clock::advance(std::chrono::seconds(kDay));
    player.tap(kSignInIcon);
    EXPECT_THAT(hall.all<QuerySignInStatusRequest>(), SizeIs(1));
}

// The day's first login has the lobby ask for the status, whose answer opens the calendar. A later login comes on
// another connection, and an answer asked for on the one before it comes no more.
TEST_F(DailySignInTest, TheDaysFirstLoginOpensTheCalendarAlsoWhenTheConnectionLostItsAnswer) {
    hall.loginAnswer->set_isfirstlogintoday(1);
    setStatus({2024, 3, 15}, 0);
    launch();
    player.tap(kGuestButton);
    player.waitFor(kLobby);
    EXPECT_EQ(statusRequestsAfterTheLastLogin(), 1);

    hall.cut();
    player.tap(kTalkTimeButton);
    EXPECT_EQ(statusRequestsAfterTheLastLogin(), 1);
    sendStatus();
    EXPECT_TRUE(player.seesPicture(kSignButton));

    // With the status held, nothing was lost, and nothing is asked again.
    close();
    hall.cut();
    player.tap("Can't connect game server, please check network");
    player.tap(kTalkTimeButton);
    EXPECT_THAT(hall.all<LoginRequest>(), SizeIs(1));
    EXPECT_THAT(hall.all<QuerySignInStatusRequest>(), IsEmpty());
    EXPECT_FALSE(onStage<DaliySignInLayer>());
}

// A press of the calendar's icon asks for the status of itself, and the login that it waits for asks no more.
TEST_F(DailySignInTest, TheIconPressedForALostStatusAsksOnceAfterTheLogin) {
    hall.loginAnswer->set_isfirstlogintoday(1);
    launch();
    player.tap(kGuestButton);
    player.waitFor(kLobby);
    hall.cut();
    player.tap(kSignInIcon);
    EXPECT_EQ(statusRequestsAfterTheLastLogin(), 1);
}

// A guest's press while the connection that the login screen asked for comes up asks for another one, which takes the
// place of the first after its login: the client logs in on each, and the lobby that the first login opened lost its
// status with the first connection.
TEST_F(DailySignInTest, AGuestPressWhileTheConnectionComesUpLogsInTwiceAndStillOpensTheCalendar) {
    hall.loginAnswer->set_isfirstlogintoday(1);
    setStatus({2024, 3, 15}, 0);
    hall.setReading(false, ScriptedHall::Server::Dispatch);
    launch();
    // The server list comes in while the finger is down, and the game server's connection comes up before the press
    // ends, in a frame that has not yet told the client.
    hall.setReading(true, ScriptedHall::Server::Dispatch);
    hall.deliver();
    player.tap(kGuestButton);
    player.wait(1);
    EXPECT_TRUE(onStage<CMainMenuVEZ>());
    EXPECT_EQ(std::ranges::count(hall.commands(), Command::LoginRequest), 2);
    EXPECT_EQ(statusRequestsAfterTheLastLogin(), 1);
    sendStatus();
    EXPECT_TRUE(player.seesPicture(kSignButton));
}

TEST_F(DailySignInTest, ImpossibleDateIsNoStatus) {
    logIn();
    const auto expectNoStatus = [this] {
        sendStatus();
        EXPECT_FALSE(DaliySignInLayer::g_signInfo.m_bValid);
        EXPECT_FALSE(player.seesPicture(kSignButton));
        EXPECT_FALSE(player.seesPicture(kSignedMark));
    };
    expectNoStatus();
    for (const SignInDate date : {SignInDate{2024, 13, 1}, {2023, 2, 29}, {2024, 3, 40}, {2024, 3, 0}, {-1, 3, 1}}) {
        setStatus(date, days(1, 31));
        expectNoStatus();
    }
}

TEST_F(DailySignInTest, ExcessRewardsAndItemsAreIgnored) {
    setStatus({2024, 3, 15}, 0);
    for (int reward = 0; reward < 6; ++reward) {
        SignInRewardInfo& info = *answer.add_signinrewardinfo();
        info.set_rewardtype(reward + 1);
        for (int index = 0; index < 12; ++index) {
            ItemPair& item = *info.add_rewarditem();
            item.set_itemtype(2 - 2 * index);
            item.set_itemcount(5'000'000'000 + index);
        }
    }
    logIn();
    sendStatus();
    player.tap(kRewards[3]);
    EXPECT_TRUE(player.seesExactly("5000000002"));
    EXPECT_FALSE(player.seesExactly("5000000003"));
    EXPECT_THAT(DaliySignInLayer::g_signInfo.m_rewards[3].m_vcItems, SizeIs(8));
}

TEST_F(DailySignInTest, OnlyTheSecondTouchOnAClaimableRewardClaimsIt) {
    setStatus({2024, 3, 15}, days(1, 14), 0b0110);
    logIn();
    sendStatus();

    for (const int reward : {0, 0, 2, 2, 1, 3, 1}) player.tap(kRewards[reward]);
    player.tap(kInsideThePanel);
    EXPECT_EQ(onStage<ShowRewardInfo>(), nullptr);
    player.tap(kRewards[1]);
    EXPECT_THAT(hall.commands(), IsEmpty());

    player.tap(kRewards[1]);
    EXPECT_EQ(hall.next<GetSignInRewardRequest>().rewardtype(), 2);
    EXPECT_THAT(host.events(), Contains("onGetSignInReward1"));
}

using SignInAtTheLocalHallTest = LocalHallTest;

TEST_F(SignInAtTheLocalHallTest, FirstLoginOpensThePanelAndCheckingInPays) {
    options.offerSignIn = true;
    logInAsGuest();
    player.waitFor(kSignButton);
    player.wait(kAnimationSeconds);
    player.shot("sign-in-first");

    // As if I had come on each of the four days before.
    localHall().editUser(
        me().id, [](localhall::User& user) { user.signIn = {.days = days(11, 14), .lastTime = kStartTime - kDay}; });
    player.tap(kSignButton);
    player.waitFor("Receive 2000 chips");
    EXPECT_TRUE(player.sees("Have been Checked"));
    EXPECT_THAT(player.findAll(kSignedMark), SizeIs(5));
    player.waitUntilGone("Receive 2000 chips");

    player.tap(kRewards[3]);
    player.shot("sign-in-bubble");
    player.tap(kRewards[0]);
    EXPECT_TRUE(player.seesExactly("5000"));
    player.tap(kRewards[0]);
    player.waitFor(kReceivedStamp);
    EXPECT_EQ(me().chips, 57000);
    EXPECT_EQ(CDataManager::sharedDataManager()->m_MyUserInfo.m_llTotalScore, 57000);

    player.waitUntilGone("Receive Success");
    player.tap("bn_PopupWindows_Close_s01.png");
    player.waitUntilGone("Total Check-in");
}

} // namespace
