// Chips bought while I sit at the table. The hall's word of my new total comes at once, while the table is still
// playing what the hall sent before it, at its own pace; that word already takes off all of it.
#include "Tests/Classes/Table/Screen/ScriptedTableTest.h"

#include "ClientGameServer/Tournament.pb.h"
#include "GameServerMiddleLayerServer/gameservermiddlelayerserver.pb.h"
#include "Tests/Classes/Social/SocialScreens.h"

using namespace Tarrow;

namespace {

constexpr int64_t kBought = 48500;

MiddleLayerServer::PaySuccessNotify purchaseTelling(int64_t total) {
    MiddleLayerServer::PaySuccessNotify notice;
    notice.set_userid(ScriptedHall::kMyUserID);
    notice.set_newscore(total);
    notice.set_type(MiddleLayerServer::PROPERTY_CHANGE_PURCHASE);
    return notice;
}

std::string purchaseFrame(int64_t total) {
    return ScriptedHall::frame(Command::PaySuccessNotify, purchaseTelling(total));
}

// Free chips of 1,100 that leave the user with `total`.
std::string bonusFrame(uint64_t userID, int64_t total) {
    GameServer::ChipsBonusInfo bonus;
    bonus.set_isloginbonus(false);
    bonus.set_userid(userID);
    bonus.set_bonuschips(1100);
    bonus.set_totalchips(total);
    return ScriptedHall::frame(Command::ChipsBonusInfo, bonus);
}

class ChipsBoughtAtTheTableTest : public ScriptedTableTest {
protected:
    void expectMyChips(int64_t chips) {
        EXPECT_EQ(chipsAt(kBottom), "$" + std::to_string(chips));
        EXPECT_EQ(data.m_MyUserInfo.m_llTotalScore, chips);
        EXPECT_EQ(data.GetUserTotalScore(kMe), chips);
    }

    void waitForTheDeal() {
        waitUntilPlayed();
        player.waitUntil([this] { return shownTable().m_iMainMsgLockCount == 0; });
    }

    enum class Notice { Purchase, TotalChanged };
    static std::string noticeFrame(int seat, Notice kind, int64_t total) {
        if (kind == Notice::Purchase) {
            MiddleLayerServer::PaySuccessNotify notice = purchaseTelling(total);
            notice.set_userid(idOf(seat));
            return ScriptedHall::frame(Command::PaySuccessNotify, notice);
        }
        GameServer::GamerServerTotalScoreChanged change;
        change.set_userid(idOf(seat));
        change.set_totalscorechanged(kBought);
        change.set_totalscoreafterchanged(total);
        change.set_reason(GameServer::SCORE_REASON_0);
        return ScriptedHall::frame(Command::TotalScoreChanged, change);
    }
};

// When the notice comes, and what the hall holds then: the boot of the deal is off once the deal has been sent.
enum class Moment { BeforeTheDeal, WithTheDeal, IntoTheDeal, AfterTheDeal };
struct Purchase {
    const char* name;
    Moment moment;
    int64_t hallHolds;
};
void PrintTo(const Purchase& purchase, std::ostream* out) {
    *out << purchase.name;
}

class PurchaseMomentTest : public ChipsBoughtAtTheTableTest, public testing::WithParamInterface<Purchase> {};

TEST_P(PurchaseMomentTest, MySeatShowsTheNewTotalAtOnceAndBetsComeOffItOnce) {
    const Purchase& purchase = GetParam();
    const int64_t afterTheBoot = ScriptedHall::kMyChips - kBoot + kBought;
    const TarrowServerGameStart start = handOf<TarrowServerGameStart>(kEverybody);
    enter();

    switch (purchase.moment) {
    case Moment::BeforeTheDeal:
        hall.sendBytes(purchaseFrame(purchase.hallHolds));
        expectMyChips(purchase.hallHolds);
        hall.sendLogic(start);
        break;
    case Moment::WithTheDeal:
        hall.sendBytes(ScriptedHall::logicFrame(start) + purchaseFrame(purchase.hallHolds));
        expectMyChips(purchase.hallHolds);
        break;
    case Moment::IntoTheDeal:
        play(start);
        player.wait(0.5);
        ASSERT_GT(shownTable().m_iMainMsgLockCount, 0) << "The deal is still under way.";
        hall.sendBytes(purchaseFrame(purchase.hallHolds));
        expectMyChips(purchase.hallHolds);
        break;
    case Moment::AfterTheDeal:
        hall.sendLogic(start);
        waitForTheDeal();
        hall.sendBytes(purchaseFrame(purchase.hallHolds));
        expectMyChips(purchase.hallHolds);
        break;
    }
    player.waitFrames();
    player.shot(std::string("bought-") + purchase.name);

    waitForTheDeal();
    expectMyChips(afterTheBoot);
    EXPECT_EQ(stakeAt(kBottom), "$ 100");
    EXPECT_EQ(potShown(), "$ 500");

    giveTurn(kMe);
    play(betOf(kMe, kBoot));
    expectMyChips(afterTheBoot - kBoot);
    stop({{kMe, 400, afterTheBoot - kBoot + 600}, {kRavi, 0, 49800}});
    player.wait(0.6);
    expectMyChips(afterTheBoot - kBoot + 600);
}

INSTANTIATE_TEST_SUITE_P(, PurchaseMomentTest,
                         testing::Values(Purchase{"before-the-deal", Moment::BeforeTheDeal, 98500},
                                         Purchase{"with-the-deal", Moment::WithTheDeal, 98400},
                                         Purchase{"into-the-deal", Moment::IntoTheDeal, 98400},
                                         Purchase{"after-the-deal", Moment::AfterTheDeal, 98400}),
                         [](const testing::TestParamInfo<Purchase>& info) {
                             std::string name = info.param.name;
                             std::erase(name, '-');
                             return name;
                         });

// The bets, prices and results that the hall sent before the notice wait their turn at the table.
TEST_F(ChipsBoughtAtTheTableTest, WhatTheHallSentBeforeThePurchaseIsNotChargedAgain) {
    enter();
    hall.sendLogic(handOf<TarrowServerGameStart>(kEverybody));
    waitForTheDeal();
    giveTurn(kMe);

    GameServer::BuyNewGiftResponse gift;
    gift.set_result(GameServer::RESULT_SUCCESS);
    gift.set_useridfrom(idOf(kMe));
    gift.set_useridto(idOf(kRavi));
    gift.set_giftid(1);
    gift.set_price(700);
    int64_t total = ScriptedHall::kMyChips - kBoot - 200 - 700 + kBought;
    hall.sendBytes(ScriptedHall::logicFrame(betOf(kMe, 200)) + ScriptedHall::frame(Command::BuyNewGiftResponse, gift) +
                   purchaseFrame(total));
    expectMyChips(total);
    waitUntilPlayed();
    player.wait(1.1);
    expectMyChips(total);
    EXPECT_EQ(stakeAt(kBottom), "$ 300");

    // What comes after the notice is charged as ever.
    play(betOf(kMe, 400, true));
    total -= 400;
    expectMyChips(total);

    // A result sent before a second purchase tells my chips without it.
    const int64_t won = 1500;
    TarrowServerGameStop stop;
    stop.set_gamestopreason(STOP_REASON_SHOW);
    TarrowGameStopScore& mine = *stop.add_gamestopscore();
    mine.set_seatid(kMe);
    mine.set_scorewin(won);
    mine.set_scoreleft(total + won);
    TarrowGameStopScore& ravis = *stop.add_gamestopscore();
    ravis.set_seatid(kRavi);
    ravis.set_scorewin(0);
    ravis.set_scoreleft(48000);
    total += won + kBought;
    hall.sendBytes(ScriptedHall::logicFrame(stop) + purchaseFrame(total));
    expectMyChips(total);
    waitUntilPlayed();
    player.wait(0.6);
    expectMyChips(total);
    EXPECT_EQ(chipsAt(kLeft), "$48000");
    EXPECT_TRUE(showsAt(kBottom, kWinnerMark));
    player.shot("bought-before-the-result");
}

// Free chips given before the purchase are in its total; those given after it are told as ever, to any seat.
TEST_F(ChipsBoughtAtTheTableTest, AChipsBonusSentBeforeThePurchaseLeavesItsTotalStanding) {
    const auto bonusTo = [](int seat, int64_t total) { return bonusFrame(idOf(seat), total); };
    enter();
    const int64_t relieved = ScriptedHall::kMyChips - kBoot + 1100;
    hall.sendBytes(ScriptedHall::logicFrame(handOf<TarrowServerGameStart>(kEverybody)) + bonusTo(kMe, relieved) +
                   bonusTo(kRavi, 2000) + purchaseFrame(relieved + kBought));
    expectMyChips(relieved + kBought);
    waitForTheDeal();
    waitUntilPlayed();
    expectMyChips(relieved + kBought);
    EXPECT_EQ(chipsAt(kLeft), "$2000");

    hall.sendBytes(bonusTo(kMe, relieved + kBought + 1100));
    waitUntilPlayed();
    expectMyChips(relieved + kBought + 1100);
}

// A sit-and-go's prize goes to my chips as the hall sends my result: a purchase told after it holds it already.
TEST_F(ChipsBoughtAtTheTableTest, ASitAndGoPrizeIsAddedToMyChipsOnceWhicheverComesFirst) {
    constexpr int64_t kPrize = 9000;
    TarrowTournamentResult result;
    result.set_userid(idOf(kMe));
    result.set_placing(1);
    result.set_winscore(kPrize);
    const std::string resultFrame = ScriptedHall::logicFrame(result);
    const struct {
        bool prizeFirst;
        int64_t told, after;
    } kCases[] = {{true, ScriptedHall::kMyChips + kPrize + kBought, ScriptedHall::kMyChips + kPrize + kBought},
                  {false, ScriptedHall::kMyChips + kBought, ScriptedHall::kMyChips + kBought + kPrize}};
    for (const auto& [prizeFirst, told, after] : kCases) {
        SCOPED_TRACE(prizeFirst ? "the prize first" : "the purchase first");
        data.tellMyTotal(ScriptedHall::kMyChips);
        enter(kEverybody, kGameTypeSitAndGo);
        hall.sendBytes(prizeFirst ? resultFrame + purchaseFrame(told) : purchaseFrame(told) + resultFrame);
        EXPECT_EQ(data.m_MyUserInfo.m_llTotalScore, told);
        player.waitFor("Sit and Go 1st");
        EXPECT_EQ(data.m_MyUserInfo.m_llTotalScore, after);
        player.wait(0.3);
        player.tap("OK");
        player.waitUntilGone("resultLayer/bn_tr_ok.png");
    }
}

// Any notice that tells a total, of any seat, holds what the hall sent before it, as a purchase of mine does.
struct Told {
    const char* name;
    bool mine;
    bool purchase;
};
void PrintTo(const Told& told, std::ostream* out) {
    *out << told.name;
}

class TotalToldTest : public ChipsBoughtAtTheTableTest, public testing::WithParamInterface<Told> {
protected:
    int toldSeat() const { return GetParam().mine ? kMe : kRavi; }
    std::string noticeOf(int64_t total) const {
        return noticeFrame(toldSeat(), GetParam().purchase ? Notice::Purchase : Notice::TotalChanged, total);
    }
    UISeat placeOf(int seat) const { return seat == kMe ? kBottom : kLeft; }
    void expectChips(int seat, int64_t chips) {
        EXPECT_EQ(chipsAt(placeOf(seat)), "$" + std::to_string(chips));
        EXPECT_EQ(data.GetUserTotalScore(seat), chips);
        if (seat == kMe) EXPECT_EQ(data.m_MyUserInfo.m_llTotalScore, chips);
    }
};

TEST_P(TotalToldTest, TheSeatShowsTheToldTotalAtOnceAndWhatWasSentBeforeItLeavesItStanding) {
    const int told = toldSeat();
    const int64_t before = ScriptedHall::kMyChips;
    enter();

    // Between hands, the seat shows it at the notice.
    hall.sendBytes(noticeOf(before + kBought));
    expectChips(told, before + kBought);

    // In the deal's write: the hall's total is after the boot.
    int64_t total = before + 2 * kBought - kBoot;
    hall.sendBytes(ScriptedHall::logicFrame(handOf<Tarrow::TarrowServerGameStart>(kEverybody)) + noticeOf(total));
    expectChips(told, total);
    waitForTheDeal();
    expectChips(told, total);
    giveTurn(told);
    play(betOf(told, kBoot));
    total -= kBoot;
    expectChips(told, total);

    // In the result's write: the seat's chips left before it are short of what the notice tells.
    const int other = told == kMe ? kRavi : kMe;
    const int64_t won = 5 * kBoot + kBoot;
    total += won + kBought;
    hall.sendBytes(ScriptedHall::logicFrame([&] {
                       Tarrow::TarrowServerGameStop stop;
                       stop.set_gamestopreason(Tarrow::STOP_REASON_SHOW);
                       for (const auto& [seat, win, left] :
                            {std::tuple{told, won, total - kBought}, std::tuple{other, int64_t{0}, before - kBoot}}) {
                           Tarrow::TarrowGameStopScore& score = *stop.add_gamestopscore();
                           score.set_seatid(seat);
                           score.set_scorewin(win);
                           score.set_scoreleft(left);
                       }
                       return stop;
                   }()) +
                   noticeOf(total));
    expectChips(told, total);
    waitUntilPlayed();
    player.wait(0.6);
    expectChips(told, total);
    EXPECT_EQ(data.GetUserTotalScore(other), before - kBoot);
    EXPECT_TRUE(showsAt(placeOf(told), kWinnerMark));
    player.shot(std::string("told-") + GetParam().name);

    // What the hall sends after the notice is charged as ever.
    player.wait(3);
    deal();
    expectChips(told, total - kBoot);
}

// A chips bonus that the hall sent before it told the seat's total, and that the table plays after the notice, is in
// that total already; one sent after the notice is given as ever.
TEST_P(TotalToldTest, AChipsBonusSentBeforeTheNoticeLeavesTheToldTotal) {
    const int told = toldSeat();
    const auto bonusOf = [&](int64_t total) { return bonusFrame(idOf(told), total); };
    enter();
    const int64_t relieved = ScriptedHall::kMyChips - kBoot + 1100;
    const int64_t total = relieved + kBought;
    hall.sendBytes(ScriptedHall::logicFrame(handOf<Tarrow::TarrowServerGameStart>(kEverybody)) + bonusOf(relieved) +
                   noticeOf(total));
    expectChips(told, total);
    waitForTheDeal();
    waitUntilPlayed();
    expectChips(told, total);

    hall.sendBytes(bonusOf(total + 1100));
    waitUntilPlayed();
    expectChips(told, total + 1100);
}

INSTANTIATE_TEST_SUITE_P(, TotalToldTest,
                         testing::Values(Told{"my-change-of-total", true, false},
                                         Told{"another-players-purchase", false, true},
                                         Told{"another-players-change-of-total", false, false}),
                         [](const testing::TestParamInfo<Told>& info) {
                             std::string name = info.param.name;
                             std::erase(name, '-');
                             return name;
                         });

// My profile asks about me each time it opens, and the hall's answer tells my total as it holds it then: with the boot
// of a deal that the table is still playing, whose boot my record then keeps.
class AnswerAboutMeTest : public ChipsBoughtAtTheTableTest, public testing::WithParamInterface<double> {};

TEST_P(AnswerAboutMeTest, AnAnswerDuringTheDealLeavesTheHallsTotalToTheLobby) {
    const int64_t held = ScriptedHall::kMyChips - kBoot;
    GameServer::BasicUserInfo me = userOn(kMe);
    me.set_userscore(held);
    enter();
    hall.sendLogic(handOf<TarrowServerGameStart>(kEverybody));
    player.wait(GetParam());
    ASSERT_EQ(data.GetUserTotalScore(kMe), ScriptedHall::kMyChips) << "The boot has not landed yet.";
    hall.send(Command::QueryUserInfoResponse, recordOf(me, 0, 0, 0));
    EXPECT_EQ(data.m_MyUserInfo.m_llTotalScore, held);
    waitForTheDeal();
    expectMyChips(held);

    choose("To Lobby");
    player.tap("OK");
    EXPECT_TRUE(player.seesPicture(kLobbyBackground));
    EXPECT_TRUE(player.seesExactly(" " + std::to_string(held)));
    player.tap(kMyCornerOfTheLobby);
    player.wait(0.3);
    EXPECT_TRUE(player.seesExactly("$ " + std::to_string(held)));
    player.shot(fmt::format("profile-after-an-answer-at-{}ms", static_cast<int>(GetParam() * 1000)));
}

INSTANTIATE_TEST_SUITE_P(, AnswerAboutMeTest, testing::Values(0.0, 0.5, 1.0),
                         [](const testing::TestParamInfo<double>& info) {
                             return fmt::format("At{}ms", static_cast<int>(info.param * 1000));
                         });

// A gift bought as the hand ends: the hall takes its price and tells my total, in the write of the result and the
// gift's answer, which the table plays later.
TEST_F(ChipsBoughtAtTheTableTest, AGiftBoughtAsTheHandEndsComesOffMyTotalOnce) {
    constexpr int64_t kPrice = 4999;
    const auto giftAnswer = [] {
        GameServer::BuyNewGiftResponse gift;
        gift.set_result(GameServer::RESULT_SUCCESS);
        gift.set_useridfrom(idOf(kMe));
        gift.set_useridto(idOf(kRavi));
        gift.set_giftid(1);
        gift.set_price(kPrice);
        return ScriptedHall::frame(Command::BuyNewGiftResponse, gift);
    };
    const auto toldTotal = [](int64_t total) { return noticeFrame(kMe, Notice::TotalChanged, total); };
    enter();
    deal();
    giveTurn(kMe);
    play(betOf(kMe, kBoot));
    int64_t total = ScriptedHall::kMyChips - 2 * kBoot;

    Tarrow::TarrowServerGameStop stop;
    stop.set_gamestopreason(Tarrow::STOP_REASON_SHOW);
    Tarrow::TarrowGameStopScore& mine = *stop.add_gamestopscore();
    mine.set_seatid(kMe);
    mine.set_scorewin(0);
    mine.set_scoreleft(total);
    total -= kPrice;
    hall.sendBytes(ScriptedHall::logicFrame(stop) + giftAnswer() + toldTotal(total));
    expectMyChips(total);
    waitUntilPlayed();
    player.wait(1.1);
    expectMyChips(total);

    player.wait(2);
    deal();
    total -= kBoot;
    expectMyChips(total);
    total -= kPrice;
    hall.sendBytes(giftAnswer() + toldTotal(total));
    waitUntilPlayed();
    player.wait(1.1);
    expectMyChips(total);
}

// A description of the table or of a user who sits down, sent before the notice, tells the total from before it.
TEST_F(ChipsBoughtAtTheTableTest, ADescriptionSentBeforeTheNoticeLeavesTheToldTotal) {
    enter();
    const int64_t mine = ScriptedHall::kMyChips + kBought;
    hall.sendBytes(ScriptedHall::frame(Command::ChangeTableResponse, admissionTo(tableOf(kEverybody))) +
                   noticeFrame(kMe, Notice::Purchase, mine));
    waitUntilPlayed();
    player.wait(0.3);
    expectMyChips(mine);

    GameServer::GameServerEnterSeatBC arrival;
    *arrival.mutable_basicuserinfo() = userOn(kRavi);
    arrival.set_tableid(kTableID);
    arrival.set_seatid(kRavi);
    arrival.set_scoretakein(kTakeIn);
    const int64_t ravis = ScriptedHall::kMyChips + kBought;
    hall.sendBytes(ScriptedHall::frame(Command::EnterSeatBC, arrival) + noticeFrame(kRavi, Notice::Purchase, ravis));
    waitUntilPlayed();
    EXPECT_EQ(chipsAt(kLeft), "$" + std::to_string(ravis));
    EXPECT_EQ(data.GetUserTotalScore(kRavi), ravis);
}

// At a contest the lobby comes only with the hall's word that I have left, which the table plays after all that it
// had queued: a table description sent before a purchase among it.
TEST_F(ChipsBoughtAtTheTableTest, AContestLeftAfterAPurchaseLeavesMyChipsToTheLobby) {
    constexpr int64_t kPrize = 3000;
    for (const int gameType : {kGameTypeSitAndGo, kGameTypeTournament}) {
        SCOPED_TRACE(gameType);
        data.tellMyTotal(ScriptedHall::kMyChips);
        Tournament::TournamentGameStart start;
        start.set_gametype(gameType);
        start.set_tournamentgametype(1);
        start.set_tournamentgameid(5);
        *start.mutable_tableinfo() = tableOf(kEverybody, gameType);
        hall.send(Command::TournamentGameStart, start);
        player.waitFrames();

        int64_t total = ScriptedHall::kMyChips + kBought;
        hall.sendBytes(ScriptedHall::logicFrame(handOf<TarrowServerGameStart>(kEverybody)) +
                       ScriptedHall::frame(Command::ChangeTableResponse, admissionTo(tableOf(kEverybody, gameType))) +
                       purchaseFrame(total));
        EXPECT_EQ(data.m_MyUserInfo.m_llTotalScore, total);
        waitForTheDeal();
        waitUntilPlayed();
        EXPECT_EQ(data.m_MyUserInfo.m_llTotalScore, total);
        stop({{kMe, 500, kTakeIn + 400}, {kRavi, 0, kTakeIn - kBoot}});
        if (gameType == kGameTypeSitAndGo) {
            TarrowTournamentResult result;
            result.set_userid(idOf(kMe));
            result.set_placing(1);
            result.set_winscore(kPrize);
            play(result);
            total += kPrize;
            player.waitFor("Sit and Go 1st");
            player.wait(0.3);
            player.shot("contest-won-after-a-purchase");
            player.tap("OK");
            player.waitUntilGone("resultLayer/bn_tr_ok.png");
        }
        player.wait(3);
        EXPECT_EQ(data.m_MyUserInfo.m_llTotalScore, total);

        choose("To Lobby");
        GameServer::GameServerLeaveTableResponse left;
        left.set_result(GameServer::RESULT_SUCCESS);
        hall.send(Command::LeaveTableResponse, left);
        player.waitUntilGone(kTableBackground);
        EXPECT_TRUE(player.seesPicture(kLobbyBackground));
        EXPECT_TRUE(player.seesExactly(" " + std::to_string(total)));
        EXPECT_EQ(data.m_MyUserInfo.m_llTotalScore, total);
        player.shot(gameType == kGameTypeSitAndGo ? "lobby-after-a-sit-and-go" : "lobby-after-a-tournament");
    }
}

} // namespace
