// Hands, from the deal to each of their endings.
#include "Tests/Classes/Table/Screen/ScriptedTableTest.h"

using namespace Tarrow;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr engine::Point kOnAcceptButton{390, 38};

class HandStoriesTest : public ScriptedTableTest {
protected:
    void askMeForSideShow() {
        play(sideShowOf<TarrowServerSideShowRequestNotify>(kRavi, kMe));
        TarrowClientSideShowRequest request;
        request.set_seatsideshow(kRavi);
        play(request);
        player.wait(0.3);
    }

    void comeBack(const std::string& scene) {
        GameServer::ClientGameServerOffline2OnlineResponse response;
        response.set_userid(idOf(kMe));
        *response.mutable_tableinfo() = tableOf(kEverybody);
        response.set_offline2onlinegamescene(scene);
        hall.send(Command::Offline2OnlineResponse, response);
        player.wait(0.6);
    }
};

TEST_F(HandStoriesTest, IBetBlindThenSeenAndWinTheShow) {
    enter();
    EXPECT_EQ(nameAt(kBottom), "Asha");
    EXPECT_EQ(nameAt(kLeft), "Ravi");
    EXPECT_EQ(nameAt(kRight), "Lata");
    EXPECT_THAT(takeSounds(), Contains("welcometothetable.mp3"));
    player.shot("table-01-seated");

    play(handOf<TarrowServerGameStart>(kEverybody));
    player.wait(1.05);
    EXPECT_EQ(chipsAt(kBottom), "$50000") << "The boot is charged when the deal ends.";
    player.shot("table-02-dealing");

    giveTurn(kMe);
    EXPECT_EQ(cardsAt(kBottom), "# # #");
    EXPECT_EQ(cardsAt(kTopRight), "# # #");
    EXPECT_EQ(potShown(), "$ 500");
    EXPECT_TRUE(showsAt(kRight, kDealerMark));
    EXPECT_EQ(clockSeat(), kBottom);
    player.wait(3);
    player.shot("table-03-my-turn");
    const engine::Color packFace = player.colorAt({100, 20});
    const engine::Color betFace = player.colorAt({346, 20});
    EXPECT_EQ(packFace, betFace) << "The action buttons share one picture and take no colour of their own.";

    player.tap(kPlusButton);
    player.tap("BLIND");
    const auto blindBet = hall.next<TarrowClientAddScore>();
    EXPECT_EQ(blindBet.seatid(), kMe);
    EXPECT_EQ(blindBet.score(), 200);
    play(betOf(kMe, 200));
    EXPECT_EQ(nameAt(kBottom), "Blind");
    EXPECT_EQ(chipsAt(kBottom), "$49700");

    look(kRavi);
    EXPECT_EQ(nameAt(kLeft), "Seen");
    EXPECT_TRUE(showsAt(kLeft, kSeenMark));
    play(betOf(kRavi, 400, true));
    pack(kMeera);
    EXPECT_EQ(nameAt(kTopLeft), "Packed");
    EXPECT_EQ(cardsAt(kTopLeft), "");
    giveTurn(kDev);
    EXPECT_EQ(nameAt(kLeft), "Chaal");
    EXPECT_EQ(stakeAt(kLeft), "$ 500");
    EXPECT_EQ(potShown(), "$ 1.1K");

    player.tap(kSeeButton);
    EXPECT_EQ(hall.next<TarrowClientLookCard>().seatid(), kMe);
    look(kMe, {0x02, 0x13, 0x24});
    EXPECT_EQ(cardsAt(kBottom), "2 3 4");
    EXPECT_EQ(handTypeShown(), "Run") << "The cards are typed in sorted order, and shown as dealt.";
    player.wait(12);
    player.shot("table-04-seen");

    pack(kDev);
    pack(kLata);
    giveTurn(kMe, kSeen | ACTION_SHOW, 400);
    EXPECT_EQ(nameAt(kBottom), "Asha");
    EXPECT_TRUE(player.seesExactly("CHAAL"));
    player.shot("table-05-may-show");
    player.tap("SHOW");
    EXPECT_EQ(hall.next<TarrowClientShow>().seatshow(), kMe);
    play(betOf(kMe, 400, true));
    TarrowServerShowRequestNotify show;
    show.set_seatshow(kMe);
    show.set_seatshowed(kRavi);
    play(show);
    EXPECT_TRUE(player.sees("requested to show"));

    stop({{kMe, 1500, 50800, {0x02, 0x13, 0x24}}, {kRavi, -500, 49500, {0x0d, 0x3d, 0x1b}}});
    player.wait(0.8);
    EXPECT_EQ(cardsAt(kLeft), "K K J");
    EXPECT_FALSE(player.seesPicture(kWinnerMark)) << "A show keeps the table in suspense for longer.";
    player.shot("table-06-show");
    player.wait(1);
    EXPECT_TRUE(showsAt(kBottom, kWinnerMark));
    EXPECT_TRUE(showsAt(kLeft, kLoserMark));
    EXPECT_EQ(chipsAt(kBottom), "$50800");
    EXPECT_EQ(potShown() + stakeAt(kLeft), "");
    EXPECT_THAT(takeSounds(), Contains("cheer_up.mp3"));
    player.shot("table-07-won");

    deal();
    EXPECT_FALSE(player.seesPicture(kWinnerMark) || player.seesPicture(kLoserMark));
    EXPECT_EQ(cardsAt(kBottom) + handTypeShown(), "# # #");
    EXPECT_EQ(chipsAt(kBottom), "$50700");
    EXPECT_TRUE(player.seesPicture(kSeeButton));
}

TEST_F(HandStoriesTest, MyCardsShakeAtHalfTimeAndStayWhenIPack) {
    enter({kDev, kMe});
    deal({kDev, kMe});
    giveTurn(kMe);
    player.wait(kTurnSeconds / 2.0);
    player.tap("PACK");
    EXPECT_EQ(hall.next<TarrowClientGiveUp>().seatid(), kMe);
    EXPECT_THAT(host.calls("setphonevibrator"),
                ElementsAre(HostCall{"setphonevibrator", "1", ""}, HostCall{"setphonevibrator", "0", ""}));

    pack(kMe);
    EXPECT_EQ(nameAt(kBottom), "Packed");
    EXPECT_EQ(cardsAt(kBottom), "# # #");
    EXPECT_FALSE(player.seesPicture(kSeeButton));

    stop({{kMe, -100, 49900}, {kDev, 200, 50100}}, STOP_REASON_0);
    player.wait(0.6);
    EXPECT_TRUE(showsAt(kTopRight, kWinnerMark));
    EXPECT_FALSE(player.seesPicture(kLoserMark)) << "Only a show has losers.";
    EXPECT_EQ(chipsAt(kTopRight), "$50100");
}

TEST_F(HandStoriesTest, IWinTheSideShowThatIAskFor) {
    enter();
    deal();
    look(kLata);
    look(kMe, {0x01, 0x21, 0x37});
    giveTurn(kMe, kSeen, 200);

    TarrowServerNotifyCanSideShow allowed;
    allowed.set_seatnotify(kLata);
    allowed.set_seatnotified(kMe);
    play(allowed);
    EXPECT_FALSE(player.sees("SIDE SHOW"));
    allowed.set_seatnotify(kMe);
    play(allowed);
    player.tap("SIDE SHOW");
    EXPECT_EQ(hall.next<TarrowClientSideShowRequest>().seatsideshow(), kMe);

    compare(kMe, kLata, kLata, {0x01, 0x21, 0x37}, {0x1c, 0x2a, 0x05});
    player.wait(1);
    EXPECT_EQ(cardsAt(kRight), "Q T 5");
    EXPECT_EQ(handTypeShown(), "Pair");
    EXPECT_TRUE(showsAt(kRight, kLoserMark));
    player.shot("table-08-side-show-won");
    player.wait(2);
    EXPECT_EQ(cardsAt(kRight), "");

    compare(kRavi, kDev, kRavi);
    player.wait(0.8);
    EXPECT_EQ(cardsAt(kLeft), "") << "Of other people's side shows I see only the loser's cards go.";
    EXPECT_EQ(cardsAt(kTopRight), "# # #");
    EXPECT_TRUE(showsAt(kLeft, kLoserMark));
}

TEST_F(HandStoriesTest, ASideShowIsDeniedThenCancelledThenAcceptedAndLost) {
    enter();
    deal();
    look(kRavi);
    look(kMe, {0x09, 0x2b, 0x33});

    askMeForSideShow();
    player.shot("table-09-side-show-asked");
    player.tap(kDenyButton);
    const auto denial = hall.next<TarrowClientDenySideShow>();
    EXPECT_EQ(denial.seatdenied(), kRavi);
    play(denial);
    EXPECT_TRUE(player.sees("has denied"));
    player.waitUntilGone(kDenyButton);

    askMeForSideShow();
    const engine::Color acceptGreen = player.colorAt(kOnAcceptButton);
    play(sideShowOf<TarrowServerSideShowCanceled>(kRavi, kMe));
    player.waitUntilGone(kDenyButton);
    player.wait(0.3);
    player.tap(kMenuButton);

    askMeForSideShow();
    EXPECT_EQ(player.colorAt(kOnAcceptButton), acceptGreen) << "An open popup must not lie over the question.";
    player.tap(kAcceptButton);
    EXPECT_EQ(hall.next<TarrowClientAcceptSideShow>().seataccept(), kMe);
    compare(kRavi, kMe, kMe, {0x06, 0x16, 0x26}, {0x09, 0x2b, 0x33});
    player.wait(1);
    EXPECT_EQ(cardsAt(kLeft), "6 6 6");
    EXPECT_TRUE(showsAt(kBottom, kLoserMark));
    player.wait(2);
    EXPECT_EQ(cardsAt(kLeft), "# # #");
    EXPECT_TRUE(showsAt(kLeft, kSeenMark));
}

TEST_F(HandStoriesTest, APotBeyond32BitsReachesItsLimitAndIsShared) {
    constexpr int64_t kHuge = int64_t{1} << 32;
    enter();
    deal();
    play(betOf(kDev, kHuge));
    EXPECT_EQ(potShown(), "$ 4294.9M");
    EXPECT_EQ(stakeAt(kTopRight), "$ 4294.9M");

    TarrowCmdServerPotLimitArrived limit;
    limit.set_allin(true);
    play(limit);
    EXPECT_FALSE(player.sees("Pot limit reached"));
    limit.set_allin(false);
    play(limit);
    EXPECT_TRUE(player.sees("Pot limit reached"));
    player.shot("table-10-pot-limit");

    stop({{kRavi, kHuge / 2, kHuge, {0x01, 0x0d, 0x0c}},
          {kMeera, -100, 49900, {0x17, 0x27, 0x3a}},
          {kDev, kHuge / 2, 7, {0x21, 0x2d, 0x2c}},
          {kLata, -100, 49900, {0x32, 0x19, 0x3b}},
          {kMe, -100, 49900, {0x34, 0x38, 0x36}}});
    player.wait(2.5);
    EXPECT_TRUE(showsAt(kLeft, kWinnerMark) && showsAt(kTopRight, kWinnerMark));
    EXPECT_EQ(chipsAt(kLeft), "$4294967296");
    EXPECT_EQ(handTypeShown(), "Color");
    player.shot("table-11-all-shown");
}

TEST_F(HandStoriesTest, EachMessageWaitsUntilTheOneBeforeHasHadItsTime) {
    enter();
    const auto secondsHeldBy = [this](const std::function<void()>& event) {
        event();
        hall.sendLogic(sideShowOf<TarrowServerSideShowCanceled>(kRavi, kDev));
        const engine::Duration start = engine::Clock::now();
        waitUntilPlayed();
        return engine::toSeconds(engine::Clock::now() - start);
    };
    TarrowCmdServerPotLimitArrived limit;
    limit.set_allin(false);

    // A step of the lock takes six or seven frames.
    EXPECT_NEAR(secondsHeldBy([&] { play(handOf<TarrowServerGameStart>(kEverybody)); }), 2, 0.15);
    EXPECT_NEAR(secondsHeldBy([&] { play(betOf(kRavi, 100)); }), 0.4, 0.11);
    EXPECT_NEAR(secondsHeldBy([&] { compare(kRavi, kDev, kDev); }), 2, 0.11);
    EXPECT_NEAR(secondsHeldBy([&] { play(limit); }), 1, 0.11);
    EXPECT_NEAR(secondsHeldBy([&] { stop({}); }), 3, 0.11);
    EXPECT_NEAR(secondsHeldBy([this] { shownTable().m_iMainMsgLockCount = -1; }), 0, 0.02);
    EXPECT_EQ(shownTable().m_iMainMsgLockCount, 0);
}

TEST_F(HandStoriesTest, EachTableRunsDownItsOwnLockWhateverItsLength) {
    enter();
    GamePlayLayerVEZ& first = shownTable();
    // The client never shows two tables at once, but neither may hold the other.
    GamePlayLayerVEZ& second = *show(GamePlayLayerVEZ::create());
    first.m_iMainMsgLockTime = 250;
    second.m_iMainMsgLockTime = 1000;

    hall.sendLogic(sideShowOf<TarrowServerSideShowCanceled>(kRavi, kDev));
    EXPECT_TRUE(player.waitUntil(
        [] { return NetworkMsgReceiver::sharedNetworkMsgReceiver()->gameLogicRecordCount() == 0; }, 0.5));
    EXPECT_EQ(first.m_iMainMsgLockTime, 0);
    EXPECT_GT(second.m_iMainMsgLockTime, 0);
    EXPECT_TRUE(player.waitUntil([&] { return second.m_iMainMsgLockTime == 0; }, 1));
}

TEST_F(HandStoriesTest, ALatecomerWatchesTheHandUnderWay) {
    enter();
    auto scene = handOf<TarrowServerGameScene>({kRavi, kMeera, kLata}, 700);
    scene.set_currentuser(kMeera);
    scene.set_timeleft(5);
    scene.add_seatvisiblecard(kLata);
    play(scene);

    EXPECT_EQ(potShown(), "$ 2.1K");
    EXPECT_EQ(chipsAt(kLeft), "$49300");
    EXPECT_EQ(cardsAt(kLeft), "# # #");
    EXPECT_EQ(cardsAt(kBottom) + cardsAt(kTopRight), "");
    EXPECT_TRUE(showsAt(kRight, kSeenMark));
    EXPECT_FALSE(player.seesPicture(kSeeButton));
    EXPECT_EQ(clockSeat(), kTopLeft);
    EXPECT_NEAR(clockPercent(), 75, 1);
    player.wait(0.6);
    player.shot("table-12-latecomer");

    scene.set_gamestart(true);
    play(scene);
    EXPECT_EQ(cardsAt(kLeft), "") << "A hand that is just starting is dealt.";
    player.wait(2);
    EXPECT_EQ(cardsAt(kLeft), "# # #");
}

TEST_F(HandStoriesTest, IComeBackToMyTurnAfterALostConnection) {
    auto scene = handOf<TarrowOffline2OnlineGameScene>({kRavi, kMe}, 300);
    scene.set_currentuser(kMe);
    scene.set_timeleft(15);
    scene.set_currentuseraction(kBlind);
    scene.set_scoretoaddmin(200);
    scene.set_scoretoaddmax(400);
    scene.set_scoreallin(0);
    for (const int card : {0x3b, 0x3c, 0x3d}) scene.add_mycards(card);
    comeBack(scene.SerializeAsString());
    EXPECT_EQ(cardsAt(kBottom), "# # #");
    EXPECT_EQ(clockSeat(), kBottom);
    EXPECT_TRUE(player.seesPicture(kSeeButton));

    scene.add_seatvisiblecard(kMe);
    scene.set_currentuseraction(kSeen);
    comeBack(scene.SerializeAsString());
    EXPECT_EQ(cardsAt(kBottom), "J Q K");
    EXPECT_EQ(handTypeShown(), "Pure Run");
    EXPECT_EQ(potShown(), "$ 600");
    player.tap("CHAAL");
    EXPECT_EQ(hall.next<TarrowClientAddScore>().score(), 200);

    comeBack("");
    EXPECT_EQ(cardsAt(kBottom) + potShown(), "") << "Between two hands I hold no cards.";
}

TEST_F(HandStoriesTest, ALatecomerSeesTheClockOfAPlayerWhoHasSeen) {
    enter();
    auto scene = handOf<TarrowServerGameScene>({kRavi, kMeera, kLata});
    scene.set_currentuser(kLata);
    scene.set_timeleft(10);
    scene.add_seatvisiblecard(kLata);
    play(scene);
    EXPECT_EQ(nameAt(kRight), "Seen");
    EXPECT_TRUE(showsAt(kRight, kSeenMark));
    EXPECT_EQ(clockSeat(), kRight);
    EXPECT_NEAR(clockPercent(), 50, 1);
}

TEST_F(HandStoriesTest, BackAtMyTurnWithMyCardsSeenTheClockRunsAndWarnsMe) {
    auto scene = handOf<TarrowOffline2OnlineGameScene>({kRavi, kMe}, 300);
    scene.set_currentuser(kMe);
    scene.set_timeleft(15);
    scene.set_currentuseraction(kSeen);
    scene.set_scoretoaddmin(200);
    scene.set_scoretoaddmax(400);
    scene.set_scoreallin(0);
    scene.add_seatvisiblecard(kMe);
    for (const int card : {0x3b, 0x3c, 0x3d}) scene.add_mycards(card);
    comeBack(scene.SerializeAsString());
    EXPECT_EQ(cardsAt(kBottom), "J Q K");
    EXPECT_EQ(clockSeat(), kBottom);
    EXPECT_NEAR(clockPercent(), 28, 1) << "A quarter of the turn had gone, and the story has waited 0.6 s.";
    takeSounds();

    player.wait(kTurnSeconds / 4.0);
    player.shot("table-14-back-seen");
    EXPECT_EQ(clockSeat(), kBottom);
    EXPECT_THAT(host.calls("setphonevibrator"), ElementsAre(HostCall{"setphonevibrator", "1", ""}));
    EXPECT_THAT(takeSounds(), Contains("table_player_timeoutwarning.mp3"));
}

TEST_F(HandStoriesTest, SeeingMyCardsOnMyTurnLeavesMyClockRunningAndItWarnsMeAtHalfTime) {
    enter();
    deal();
    giveTurn(kMe);
    player.tap(kSeeButton);
    EXPECT_EQ(hall.next<TarrowClientLookCard>().seatid(), kMe);
    look(kMe, {0x02, 0x13, 0x24});
    EXPECT_EQ(clockSeat(), kBottom) << "Seeing ends no turn.";
    const float gone = clockPercent();
    EXPECT_GT(gone, 3);

    TarrowServerCurrentFilterChanged seen;
    seen.set_inewfilter(kSeen);
    seen.set_scoretoaddmin(200);
    seen.set_scoretoaddmax(400);
    play(seen);
    EXPECT_TRUE(player.sees("CHAAL"));
    EXPECT_EQ(clockSeat(), kBottom);
    EXPECT_GE(clockPercent(), gone) << "The new offer goes on with the same turn.";
    takeSounds();

    player.wait(kTurnSeconds / 2.0);
    player.shot("table-15-seen-on-my-turn");
    EXPECT_EQ(clockSeat(), kBottom);
    EXPECT_GT(clockPercent(), 50);
    EXPECT_THAT(host.calls("setphonevibrator"), Contains(HostCall{"setphonevibrator", "1", ""}));
    EXPECT_THAT(takeSounds(), Contains("table_player_timeoutwarning.mp3"));
}

TEST_F(HandStoriesTest, AnotherPlayerWhoSeesOnHisTurnKeepsHisClockUntilHePacks) {
    enter();
    deal();
    giveTurn(kRavi);
    look(kRavi);
    EXPECT_EQ(nameAt(kLeft), "Seen");
    EXPECT_EQ(clockSeat(), kLeft);
    EXPECT_GT(clockPercent(), 3);

    pack(kRavi);
    EXPECT_EQ(clockSeat(), std::nullopt);
}

TEST_F(HandStoriesTest, SeeingChangesMyOfferAndAnOfferBeyondMyMeansLeadsToTheMall) {
    enter();
    deal();
    TarrowServerCurrentFilterChanged change;
    change.set_inewfilter(kSeen);
    change.set_scoretoaddmin(60000);
    change.set_scoretoaddmax(60000);
    giveTurn(kRavi);
    play(change);
    EXPECT_FALSE(player.sees("CHAAL")) << "It is not my turn.";

    giveTurn(kMe);
    play(change);
    player.tap("CHAAL");
    EXPECT_THAT(hall.all<TarrowClientAddScore>(), IsEmpty());
    EXPECT_TRUE(player.sees("You don't have sufficient amount to play. Buy chips?"));
    player.wait(0.4);
    player.shot("table-13-too-poor");
    player.tap("OK");
    EXPECT_THAT(host.events(), Contains("onMenuMallClicked"));
}

TEST_F(HandStoriesTest, SeatsAndCardsThatDoNotExistAreIgnored) {
    enter({kRavi, kDev, kMe});
    auto start = handOf<TarrowServerGameStart>({-1, kRavi, kDev, 5, kMe, 1 << 30});
    start.set_dealer(9);
    play(start);
    for (const int seat : {-1, 5, 255, std::numeric_limits<int>::min()}) {
        giveTurn(seat);
        play(betOf(seat, 100));
        look(seat, {0x01, 0x02, 0x03});
        pack(seat);
        compare(kMe, seat, kMe);
    }
    EXPECT_EQ(potShown(), "$ 300");
    EXPECT_EQ(nameAt(kTopRight) + cardsAt(kTopRight), "Dev# # #");
    EXPECT_EQ(clockSeat(), std::nullopt);

    look(kMe, {0x00, 0x4e, 0x25});
    EXPECT_EQ(cardsAt(kBottom), "5");
    EXPECT_EQ(handTypeShown(), "");
    stop({{7, 300, 1, {0x01}}, {kRavi, 300, 50200}});
    player.wait(0.6);
    EXPECT_EQ(player.findAll(kWinnerMark).size(), 1u);
}

} // namespace
