/*
 * These tests drive the panels around the table: the action bar, the turn clock, the banners and
 * side show panel, the marks at the seats, the hand ranking and the tournament layers. Fixtures
 * fill the shared `data` first and then create the widget that reads it; a test feeds in server
 * messages or direct calls, taps as a player would, and checks the texts, the requests sent to the
 * hall and the calls made on the table. Several tests also check that a popup keeps touches from
 * the table below and gives it back once closed. Opening and closing take time, so a short wait
 * stands between a step and the check that depends on it.
 */
#include "Classes/Table/Gifts/BuiltInCatalogue.h"
#include "Classes/Table/Tournament/TournamentGameInfo.h"
#include "Classes/Table/Tournament/TournamentResultLayer.h"
#include "Classes/Table/Widgets/CCardTypeTipLayerVEZ.h"
#include "Classes/Table/Widgets/GameBottomUI.h"
#include "Classes/Table/Widgets/GameClockVEZ.h"
#include "Classes/Table/Widgets/GameInfoVEZ.h"
#include "Classes/Table/Widgets/GamePlayerInfoVEZ.h"
#include "Tests/Classes/Table/Widgets/TableWidgetTest.h"

#include <cstdlib>

using namespace engine;
using namespace Tarrow;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Larger than 2^32 = 4,294,967,296: cut to 32 bits it would read 1,705,032,704, so a narrow type
// on the way to a label or message shows up at once.
constexpr std::int64_t kBeyond32Bits = 6'000'000'000;

// Buttons are tapped by place as well as by title, because the step buttons show no text and a
// disabled button has to be tapped too.
class ActionBarTest : public TableWidgetTest {
protected:
    static constexpr Point kMinus{191, 20};
    static constexpr Point kPlus{315, 20};
    static constexpr Point kBet{376, 20};
    static constexpr Point kShow{465, 20};

    void SetUp() override {
        TableWidgetTest::SetUp();
        // These three limits make up the room line, which the bar shows while it is not my turn,
        // so they are set before the bar is created.
        data.m_tarrowTableInfo.set_maxaddscorecell(12800);
        data.m_tarrowTableInfo.set_maxpotscore(kBeyond32Bits);
        data.m_tarrowTableInfo.set_maxhandcounttolookcard(4);
        bar = add(GameBottomUI::create(table));
    }

    // ACTION_BET is part of each turn given here; `filter` adds the rest. The wait at the end lets
    // the buttons become ready for a tap.
    void giveTurn(int filter, std::int64_t lowest = 100, std::int64_t highest = 200) {
        TarrowServerChangeCurrentUser turn;
        turn.set_currentfilter(ACTION_BET | filter);
        turn.set_scoretoaddmin(lowest);
        turn.set_scoretoaddmax(highest);
        bar->ShowGameBtn(turn);
        player.wait(0.3);
    }

    GameBottomUI* bar = nullptr;
};

TEST_F(ActionBarTest, ABetSendsTheShownAmountOnceAndBringsTheRoomLineBack) {
    constexpr char kRoomLine[] = "Max Chaal:12800   Pot limit:6000000000   4 blinds";
    EXPECT_TRUE(player.seesExactly(kRoomLine));
    giveTurn(ACTION_LOOK_CARD, 100, kBeyond32Bits);
    // With ACTION_LOOK_CARD in the filter the bet button reads BLIND; without it, CHAAL. The room
    // line is gone during the turn.
    EXPECT_THAT(player.texts(), testing::UnorderedElementsAre("100", "BLIND", "PACK"));

    // The amount starts at the minimum and has just two stops here. The first minus and the second
    // plus hit an end and are ignored, so three of the five taps are reported (add, sub, add) and
    // the amount ends at the maximum.
    for (const Point button : {kMinus, kPlus, kPlus, kMinus, kPlus}) player.tap(button);
    EXPECT_TRUE(player.seesExactly("6000000000"));
    player.tap(kBet);
    // A second tap follows at once, slightly off the first. It must neither send nor report
    // another bet.
    player.tap(kBet - Point(0, 15));
    EXPECT_THAT(host.events(), ElementsAre("onScoreAdd", "onScoreSub", "onScoreAdd", "onScoreBet"));

    const auto bets = hall.all<TarrowClientAddScore>();
    ASSERT_EQ(bets.size(), 1u);
    EXPECT_EQ(bets[0].seatid(), BareTable::kMySeat);
    EXPECT_EQ(bets[0].score(), kBeyond32Bits);
    EXPECT_THAT(table->takeCalls(), ElementsAre("reset clock", "shake 2 false"));
    player.wait(0.5);
    EXPECT_THAT(player.texts(), ElementsAre(kRoomLine));
}

TEST_F(ActionBarTest, WithOneAmountNeitherStepWorks) {
    giveTurn(0, 400, 400);
    player.tap(kPlus);
    player.tap(kMinus);
    EXPECT_THAT(host.events(), IsEmpty());
    EXPECT_TRUE(player.seesExactly("CHAAL"));
}

TEST_F(ActionBarTest, TheShowButtonSendsWhatItsTitleSays) {
    giveTurn(0);
    player.tap(kShow);
    // Without a show action in the filter the button is dead: nothing is sent, and the host events
    // at the end have no entry for it.
    EXPECT_THAT(hall.requests(), IsEmpty());

    giveTurn(ACTION_SIDE_SHOW);
    player.tap("SIDE SHOW");
    EXPECT_EQ(hall.next<TarrowClientSideShowRequest>().seatsideshow(), BareTable::kMySeat);

    // When both actions are allowed, SHOW wins over SIDE SHOW. The unary plus turns the enumerator
    // into an int, so that both list entries have the same type and the loop can deduce it.
    for (const int filter : {+ACTION_SHOW, ACTION_SHOW | ACTION_SIDE_SHOW}) {
        giveTurn(filter);
        EXPECT_TRUE(player.seesExactly("SHOW"));
        player.tap(kShow);
        EXPECT_EQ(hall.next<TarrowClientShow>().seatshow(), BareTable::kMySeat);
    }
    EXPECT_THAT(host.events(), ElementsAre("onSideShow", "onShow", "onShow"));
}

TEST_F(ActionBarTest, WithoutTheChipsICanStillPack) {
    table->enoughChips = false;
    giveTurn(ACTION_SHOW);
    player.tap(kShow);
    giveTurn(ACTION_SHOW);
    // Drops the calls recorded so far, so that the check below sees just those of the bet tap.
    // Unlike a paid bet, it must not include "reset clock".
    table->takeCalls();
    player.tap(kBet);
    EXPECT_THAT(hall.requests(), IsEmpty());
    EXPECT_THAT(table->takeCalls(), ElementsAre("shake 2 false")) << "The clock runs on.";

    player.wait(0.5);
    player.tap("PACK");
    EXPECT_EQ(hall.next<TarrowClientGiveUp>().seatid(), BareTable::kMySeat);
}

using ClockTest = TableWidgetTest;
constexpr char kRing[] = "img_Player_CountDownProgress.png";

TEST_F(ClockTest, RunsFromGreenToRedAndCallsHalfTime) {
    GameClockVEZ* clock = add(GameClockVEZ::create(table));
    // The last argument is the share of time already used, in percent. GetLeftTimePer returns the
    // same measure, so despite its name it grows from 0 towards 100.
    clock->ShowTiming(uiSeat(1), 20, 0);
    // Half a tick of head start puts each check in the middle of a 0.1 s tick, away from the
    // moment the value changes.
    player.wait(0.05);

    // The 20 seconds are 200 ticks. Red climbs by 255 / 75 = 3.4 a tick up to tick 75, then green
    // falls at the same rate: at tick 100 it is 255 - 25 x 3.4 = 170, and from tick 150 the ring
    // stays red.
    const std::pair<int, Color> ticks[] = {{1, {3, 255, 0}},     {75, {255, 255, 0}}, {76, {255, 251, 0}},
                                           {100, {255, 170, 0}}, {150, {255, 0, 0}},  {199, {255, 0, 0}}};
    int ticked = 0;
    for (const auto& [tick, color] : ticks) {
        // The exchange stores the new tick and returns the previous one, so the wait covers only
        // the difference, at six frames a tick.
        player.waitFrames(6 * (tick - std::exchange(ticked, tick)));
        EXPECT_EQ(clock->GetLeftTimePer(), static_cast<float>(tick) / 2);
        EXPECT_EQ(player.find(kRing).color, color) << tick;
        // Reading the calls empties the list, so the half-time call must come once, between tick
        // 76 and tick 100, and not again.
        EXPECT_EQ(table->takeCalls().size(), tick == 100 ? 1u : 0u) << tick;
    }
    EXPECT_THAT(placeOf(kRing), IsAt(501, 147));
    player.wait(0.1);
    EXPECT_FALSE(player.seesPicture(kRing));
}

TEST_F(ClockTest, GoesOnAtAnotherSeatWhereItLeftOff) {
    GameClockVEZ* clock = add(GameClockVEZ::create(table));
    clock->ShowTiming(uiSeat(1), 20, 0);
    player.wait(8.05);
    // 80 ticks have passed, so 40 percent is handed on. One tick later, at 81, green is 255 - 6 x
    // 3.4 = 234.6, cut to 234; a clock started afresh would still be green.
    clock->ShowTiming(uiSeat(3), 20, clock->GetLeftTimePer());
    player.wait(0.15);
    EXPECT_EQ(player.find(kRing).color, (Color{255, 234, 0}));

    // Hiding names a seat, and has no effect when the clock has moved on to another one.
    clock->HideClock(uiSeat(1));
    EXPECT_THAT(placeOf(kRing), IsAt(67, 147));
    clock->HideClock(uiSeat(3));
    // Half time would fall within these five seconds, so the empty call list shows that a hidden
    // clock has really stopped.
    player.wait(5);
    EXPECT_FALSE(player.seesPicture(kRing));
    EXPECT_THAT(table->takeCalls(), IsEmpty());
}

// Only seats 0 and 3 get a name here, which lets a test also refer to a seat with nobody known in
// it.
class GameInfoTest : public TableWidgetTest {
protected:
    static constexpr char kAccept[] = "bn_msgcenter_accept_s01.png";
    static constexpr char kDeny[] = "bn_msgcenter_deny_s01.png";

    void SetUp() override {
        TableWidgetTest::SetUp();
        data.m_mapMyTableUserInfo[0].m_strNickName = "Ravi";
        data.m_mapMyTableUserInfo[3].m_strNickName = "Meera";
        info = add(GameInfoVEZ::create(table));
    }

    void announceSideShow(int asker, int asked) {
        TarrowServerSideShowRequestNotify notice;
        notice.set_seatsideshow(asker);
        notice.set_seatsideshowed(asked);
        info->OnSideShowRequestNotify(notice);
    }

    void askMe(int asker) {
        TarrowClientSideShowRequest request;
        request.set_seatsideshow(asker);
        info->OnSideShowRequest(request);
        player.wait(0.3);
    }

    // Tells whether a tap on the felt gets through to the table. It first waits for a closing
    // panel to go, and compares counts so that earlier touches don't matter. Note that it moves
    // time on and may itself add a touch.
    bool tableCanBeTouched() {
        player.wait(0.3);
        const int before = table->touches;
        player.tap(kFelt);
        return table->touches > before;
    }

    GameInfoVEZ* info = nullptr;
};

TEST_F(GameInfoTest, EachBannerReplacesTheLastAndStaysTwoSeconds) {
    announceSideShow(0, 3);
    // No player was set up at seat 1, so the second notice is dropped and the first banner stays
    // as it was.
    announceSideShow(0, 1);
    EXPECT_THAT(player.texts(), ElementsAre("Ravi", " requested a side show", "against ", "Meera"));
    const Appearance name = player.find("Ravi");
    const Rect rest = player.find(" requested a side show").bounds;
    EXPECT_EQ(name.color, (Color{167, 255, 95}));
    // Name and text are separate labels because of their colours. They must touch without a gap,
    // and the pair as a whole is centred on x = 284.
    EXPECT_NEAR(name.bounds.right(), rest.left(), 1);
    EXPECT_NEAR((name.bounds.left() + rest.right()) / 2, 284, 1);

    TarrowClientDenySideShow denial;
    denial.set_seatdeny(3);
    info->OnSideShowDenied(denial);
    EXPECT_THAT(player.texts(), ElementsAre("Meera", " has denied the", "side show"));

    TarrowServerShowRequestNotify show;
    show.set_seatshow(0);
    info->OnShowRequestNotify(show);
    EXPECT_THAT(player.texts(), ElementsAre("Ravi", " requested to show"));

    // The earlier banner has half a second left when it is replaced. The new one is still fully
    // opaque 1.9 s later, so it counts its own two seconds and is not taken down by the old timer.
    player.wait(1.5);
    info->OnShowGameInfo(true, GameInfoKind::PotLimitReached);
    player.wait(1.9);
    EXPECT_EQ(player.find("Pot limit reached").opacity, 255);
    player.wait(0.5);
    EXPECT_THAT(player.texts(), IsEmpty());

    announceSideShow(0, 3);
    // Through this call the side show kind adds no text of its own, yet it still clears the banner
    // that was up.
    info->OnShowGameInfo(true, GameInfoKind::SideShowRequested, "Ravi");
    EXPECT_THAT(player.texts(), IsEmpty());
}

TEST_F(GameInfoTest, TheSideShowPanelHoldsTheTableUntilItIsAnswered) {
    askMe(3);
    EXPECT_FALSE(tableCanBeTouched());
    player.tap(kAccept);
    // The panel is already closing after the first tap, so the answer sent must be the acceptance
    // alone.
    player.tap(kDeny);
    const auto accepted = hall.next<TarrowClientAcceptSideShow>();
    EXPECT_EQ(accepted.seataccept(), BareTable::kMySeat);
    EXPECT_EQ(accepted.seataccepted(), 3);
    EXPECT_THAT(hall.requests(), IsEmpty()) << "A panel on its way out takes no second answer.";
    EXPECT_THAT(table->takeCalls(), ElementsAre("shake 2 false"));
    EXPECT_TRUE(tableCanBeTouched());
}

TEST_F(GameInfoTest, ASecondRequestReplacesThePanelAndACancellationRemovesIt) {
    askMe(3);
    askMe(0);
    // One answer goes to the later asker, seat 0, and the table is free afterwards, so the first
    // panel did not stay underneath.
    player.tap(kDeny);
    EXPECT_EQ(hall.next<TarrowClientDenySideShow>().seatdenied(), 0);
    EXPECT_TRUE(tableCanBeTouched());

    askMe(3);
    // A cancellation closes the panel without an answer from me.
    info->OnSideShowCanceled({});
    EXPECT_TRUE(tableCanBeTouched());
    askMe(-1);
    EXPECT_TRUE(tableCanBeTouched()) << "Nobody could be answered.";
}

TEST_F(GameInfoTest, NamesMyHandAndTellsTheTime) {
    // The index is the hand type. 1 and 7 share a name, while 0 and 8 have an empty text.
    const char* const names[] = {"", "High Card", "Pair", "Run", "Color", "Pure Run", "Trail", "High Card", ""};
    for (int type = 0; type <= 8; ++type) EXPECT_EQ(GameInfoVEZ::CardTypeToText(type), names[type]);

    // The clock starts at noon UTC, which is 9:04 there.
    setenv("TZ", "TEST+2:56", 1);
    // Makes the C library read the new TZ. In this POSIX form a plus sign means behind UTC, so
    // 12:00 - 2:56 = 9:04.
    tzset();
    info->OnShowCardHint(true, 5);
    info->OnShowCurHandCount(true, 12);
    info->OnShowTime(true);
    EXPECT_THAT(player.texts(), testing::UnorderedElementsAre("Pure Run", "Current Hands: 12", "9:04"));

    info->OnShowCardHint(false);
    info->OnShowCurHandCount(false, 0);
    player.wait(61);
    EXPECT_THAT(player.texts(), ElementsAre("9:05"));
    info->OnShowTime(false);
    // Time runs on after hiding, so that a pending refresh of the clock would be caught putting
    // the label back.
    player.wait(11);
    EXPECT_THAT(player.texts(), IsEmpty());
}

TEST_F(GameInfoTest, TheDealerMarkerAndGiftsTravelToTheirSeats) {
    // Neither call may start a flight: a gift needs two different seats, and 999 has no picture in
    // the catalogue.
    info->OnPlayMoveGift(uiSeat(2), uiSeat(2), 64);
    info->OnPlayMoveGift(uiSeat(2), uiSeat(0), 999);
    EXPECT_THAT(info->children(), IsEmpty());

    info->OnPlayMoveDealer(uiSeat(3));
    info->OnPlayMoveGift(uiSeat(2), uiSeat(0), 64);
    EXPECT_THAT(placeOf("gift-3-64.png"), IsAt(206, 105));
    player.wait(0.6);
    EXPECT_THAT(placeOf("gift-3-64.png"), IsAt(463, 277));
    EXPECT_THAT(placeOf("img_GamePlay_DealerIndicator.png"), IsAt(108, 181));
    // The gift removes itself on arrival, while the dealer marker stays as the one remaining
    // child.
    player.wait(0.5);
    EXPECT_EQ(info->children().size(), 1u);
}

using SeatMarksTest = TableWidgetTest;

TEST_F(SeatMarksTest, ShowTheBetTheSeenMarkAndTheGift) {
    GamePlayerInfoVEZ* right = add(GamePlayerInfoVEZ::create(table, uiSeat(1)));
    GamePlayerInfoVEZ* left = add(GamePlayerInfoVEZ::create(table, uiSeat(3)));
    right->ShowTotalAddScoreOneTurn(true, 100);
    // The new bet replaces the old label. 1550 is shortened to 1.5K, and beyond a million M is the
    // largest unit, so six billion reads 6000M.
    right->ShowTotalAddScoreOneTurn(true, 1550);
    left->ShowTotalAddScoreOneTurn(true, kBeyond32Bits);
    EXPECT_THAT(placeOf("$ 1.5K"), IsAt(432, 165));
    EXPECT_THAT(placeOf("$ 6000M"), IsAt(136, 165));

    right->ShowMingPic(true);
    right->ShowMingPic(true);
    EXPECT_EQ(player.findAll("img_GamePlay_Mingpai.png").size(), 1u);

    // A gift without a picture falls back to the button for buying one, which opens the gifts of
    // that seat just as a shown gift does.
    left->ShowAvatarGift(true, giftPictureOf(999));
    player.tap("img_BuyGift_normal.png");
    right->ShowAvatarGift(true);
    right->ShowAvatarGift(true, giftPictureOf(1));
    player.tap("gift-0-1.png");
    EXPECT_THAT(table->takeCalls(), ElementsAre("gifts 3", "gifts 1"));

    right->ShowTotalAddScoreOneTurn(false);
    right->ShowMingPic(false);
    right->ShowAvatarGift(false);
    EXPECT_THAT(right->children(), IsEmpty());
}

TEST_F(SeatMarksTest, AGiftThatChangesUnderAPopupTakesNoTouchFromIt) {
    GamePlayerInfoVEZ* marks = add(GamePlayerInfoVEZ::create(table, uiSeat(3)));
    add(CCardTypeTipLayerVEZ::create());
    player.wait(0.3);
    // The gift button is made after the popup opened. Being newer must not put it ahead of the
    // popup when a touch is handed out.
    marks->ShowAvatarGift(true, giftPictureOf(1));
    player.tap("gift-0-1.png");
    EXPECT_THAT(table->takeCalls(), IsEmpty());
}

using HandRankingTest = TableWidgetTest;

TEST_F(HandRankingTest, ClosesOnATouchBesideItAndOpensAgain) {
    constexpr char kRanking[] = "img_CardTypeTip_Background_VEZ.png";
    // The layer takes itself off the scene when it closes; the reference keeps it alive so that
    // the same object can open a second time.
    const Ref<CCardTypeTipLayerVEZ> tip = CCardTypeTipLayerVEZ::create();
    for (int opening = 0; opening < 2; ++opening) {
        add(tip.get());
        player.wait(0.3);
        // A touch on the picture itself must leave the layer open; only one beside it closes it,
        // and the table never receives that touch.
        player.tap(kRanking);
        player.wait(0.3);
        EXPECT_THAT(placeOf(kRanking), IsAt(98, 160));
        player.shot("hand-ranking");

        player.tap(kFelt);
        player.wait(0.3);
        EXPECT_EQ(tip->parent(), nullptr);
    }
    EXPECT_EQ(table->touches, 0);
}

class TournamentPanelTest : public TableWidgetTest {
protected:
    static constexpr char kPanel[] = "img_tournament_gameinfo_bg.png";
    static constexpr char kPrizes[] = "img_tournament_gamereward_bg.png";

    void SetUp() override {
        TableWidgetTest::SetUp();
        // The room is shared with `data`, so what a test changes through `room` is what the panel
        // reads. A result of 0 marks the configuration as present, and the current game finds its
        // room by id. My id is second of three in the placing, which gives rank 2 of 3.
        room->m_iConfigResult = 0;
        room->m_config.set_tournamentroomname("Evening Cup");
        room->m_config.set_intervaltochangebasescorebyseconds(75);
        data.m_vcTournamentRoom = {room};
        data.m_pCurrentTournamentGame = std::make_unique<TournamentGameInfoRecord>();
        data.m_pCurrentTournamentGame->m_iRoomID = room->m_iRoomID;
        data.UpdatePlacing({7, ScriptedHall::kMyUserID, 9});
        data.m_tarrowTableInfo.set_maxpotscore(kBeyond32Bits);
    }

    // Writes straight into the configuration shared with the panel, so prizes are added before the
    // panel is created.
    void addPrize(int from, int to, int coupons, std::int64_t chips) {
        Tournament::TournamentPlacingReward& reward = *room->m_config.add_rewards();
        reward.set_placingfrom(from);
        reward.set_placingto(to);
        reward.set_couponnum(coupons);
        reward.set_chipnum(chips);
    }

    const TournamentRoomPtr room = std::make_shared<TournamentGameRoomInfo>();
};

TEST_F(TournamentPanelTest, FollowsMyPlacingAndCountsDownToTheRaise) {
    TournamentGameInfo* panel = add(TournamentGameInfo::create());
    EXPECT_THAT(player.texts(), ElementsAre("Ranking:     /3", "2", "Pot: 6000000000", "Raise: 0:00"));
    player.wait(6.1);
    // Six whole seconds of the 75 are gone, and 69 seconds read 1:09. Once the time is up the
    // countdown stays at zero and does not wrap or go negative.
    EXPECT_TRUE(player.seesExactly("Raise: 1:09"));
    player.wait(72);
    EXPECT_TRUE(player.seesExactly("Raise: 0:00"));

    data.UpdatePlacing({ScriptedHall::kMyUserID, 9});
    data.m_tarrowTableInfo.set_maxpotscore(800);
    panel->OnUpdateMyPlacing();
    panel->OnUpdatePotLimit();
    player.wait(1.1);
    // After the updates the countdown runs from 75 again, so one second later it shows 1:14.
    EXPECT_THAT(player.texts(), ElementsAre("Ranking:     /2", "1", "Pot: 800", "Raise: 1:14"));
}

TEST_F(TournamentPanelTest, StaysBlankWhenTheConfigurationComesLate) {
    room->m_iConfigResult = TournamentGameRoomInfo::kNoConfigYet;
    TournamentGameInfo* panel = add(TournamentGameInfo::create());
    // The configuration is there before the updates arrive, but the panel was created without it
    // and stays blank and deaf to taps.
    room->m_iConfigResult = 0;
    panel->OnUpdateMyPlacing();
    panel->OnUpdatePotLimit();
    player.tap(kPanel);
    player.wait(2);
    EXPECT_THAT(player.texts(), IsEmpty());
    EXPECT_FALSE(player.seesPicture(kPrizes));
}

TEST_F(TournamentPanelTest, ListsThePrizesUntilATouchBesideThemOrFiveSeconds) {
    addPrize(1, 1, 0, kBeyond32Bits);
    // When a prize has both coupons and chips, the coupons alone are listed, so 5000 must not
    // appear.
    addPrize(2, 2, 2, 5000);
    // The range ends before it begins, so the row is left out. The next one has no prize at all
    // and is still listed.
    addPrize(3, 2, 0, 700);
    addPrize(4, 10, 0, 0);
    addPrize(11, 20, 0, 100);
    add(TournamentGameInfo::create());

    player.tap(kPanel);
    player.wait(0.3);
    player.shot("tournament-prizes");
    EXPECT_THAT(player.texts(),
                testing::IsSupersetOf({"Evening Cup", "1st", "6000000000 chips", "2st", "2 coupons", "4st to 10st"}));
    EXPECT_FALSE(player.sees("3st"));
    EXPECT_FALSE(player.sees("5000"));
    EXPECT_FALSE(player.sees("11st to 20st"));
    // The last row lies below the visible part of the list until it is dragged up.
    player.drag({80, 120}, {80, 200});
    EXPECT_TRUE(player.sees("11st to 20st"));

    // Cleared so that the check after closing counts nothing but the closing touch, which must not
    // reach the table.
    table->touches = 0;
    player.tap(kFelt);
    player.wait(0.3);
    EXPECT_FALSE(player.seesPicture(kPrizes));
    EXPECT_EQ(table->touches, 0);

    player.tap(kPanel);
    player.wait(4.9);
    EXPECT_TRUE(player.sees("Evening Cup"));
    player.wait(0.5);
    EXPECT_FALSE(player.seesPicture(kPrizes));
}

using TournamentResultTest = TableWidgetTest;

TEST_F(TournamentResultTest, OkGivesTheLockBackOnceTheChipsHaveFallen) {
    const Ref<TournamentResultLayer> result = TournamentResultLayer::create(table);
    // The layer gives back a lock that someone else took, so the test sets the count by hand
    // before each showing.
    table->lockCount = 1;
    result->InitTournamentResultInfo(2, kBeyond32Bits);
    add(result.get());
    // Too early: the chips are still falling, so this tap must not close the layer or release the
    // lock. The tap on the felt must not get through either.
    player.tap("OK");
    player.tap(kFelt);
    player.wait(0.5);
    player.shot("result-podium");
    EXPECT_THAT(player.texts(), testing::UnorderedElementsAre("Sit and Go 2nd", "Chip:", "6000000000", "OK"));
    EXPECT_EQ(table->touches, 0);
    EXPECT_EQ(table->lockCount, 1);
    player.tap("OK");
    EXPECT_EQ(table->lockCount, 0);

    table->lockCount = 1;
    // Fourth place without chips gets the consoling text instead of the podium, and its OK works
    // without a wait. The rank is a label of its own, set into the gap in the sentence.
    result->InitTournamentResultInfo(4, 0);
    add(result.get());
    player.shot("result-try-again");
    EXPECT_THAT(player.texts(),
                testing::UnorderedElementsAre("You rank     in the\nSit and Go\nJust try again", "4", "OK"));
    player.tap("OK");
    EXPECT_EQ(table->lockCount, 0);
    EXPECT_THAT(player.texts(), IsEmpty());
}

} // namespace
