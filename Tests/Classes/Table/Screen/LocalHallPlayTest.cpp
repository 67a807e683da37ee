// Whole games against the local hall. I take seat 4 if it is free; after every hand the chips on screen must be the
// hall's.
#include "Classes/Table/Screen/GamePlayLayerVEZ.h"
#include "Tests/Classes/Table/Screen/SeatReader.h"
#include "Tests/Support/LocalHallTest.h"

using localhall::Action;
using localhall::Move;
using localhall::Situation;

namespace {

constexpr char kQuickStartButton[] = "bn_mainmenu_rightui-0.png";
constexpr char kTournamentButton[] = "bn_mainmenu_rightui-2.png";
constexpr char kSitAndGoButton[] = "bn_mainmenu_rightui-3.png";
constexpr char kListsBackButton[] = "bn_MainMenuVEZ_Back.png";
constexpr char kSitAndGoItem[] = "img_MainMenuVEZ_Tournament_Bg-0.png";
constexpr int kMySeat = 4;
constexpr localhall::Cards kAces{0x01, 0x11, 0x21};
constexpr localhall::Cards kWorstHand{0x32, 0x33, 0x26};
constexpr double kLongestHand = 300;

Action call(const Situation& now) {
    return now.askedForSideShow ? Action{Move::DenySideShow} : Action{Move::Bet, now.offer.least};
}

Action raise(const Situation& now) {
    return {Move::Bet, now.offer.most};
}

class LocalHallPlayTest : public LocalHallTest {
protected:
    void SetUp() override {
        options.firstSeat = kMySeat;
        options.pace = 4;
    }

    void quickStart() {
        player.wait(1);
        player.tap(kQuickStartButton);
        player.waitFor(kTableBackground);
    }

    // A poor hand for each of the others.
    void stackDeck(const localhall::Cards& mine = kAces) {
        std::map<localhall::Seat, localhall::Cards> deal;
        for (int seat = 0; seat < kSeatCount; ++seat) {
            deal[seat] = {static_cast<int8_t>(0x03 + seat), static_cast<int8_t>(0x15 + seat), 0x2d};
        }
        deal[kMySeat] = mine;
        localHall().stackDeck(deal);
    }

    bool isMyTurn() const { return !player.findAll("PACK").empty() && player.findAll("Max Chaal").empty(); }
    bool sees(std::string_view name) const { return !player.findAll(name).empty(); }

    void bet() { player.tap(sees("BLIND") ? "BLIND" : "CHAAL"); }
    void raiseBet() {
        if (sees(kPlusButton)) player.tap(kPlusButton);
        bet();
    }

    // Until the hand has a winner.
    void playHand(const std::function<void()>& myTurn, const char* sideShowAnswer = kDenyButton) {
        player.waitUntilGone(kWinnerMark, kLongestHand);
        const auto needsMe = [&] { return isMyTurn() || sees(sideShowAnswer) || sees(kWinnerMark); };
        while (!HasFailure() && player.waitUntil(needsMe, kLongestHand) && !sees(kWinnerMark)) {
            player.wait(0.3);
            if (sees(sideShowAnswer)) {
                player.tap(sideShowAnswer);
            } else if (isMyTurn()) {
                myTurn();
            }
            player.wait(0.3);
        }
        expectTheHallsChips();
    }

    void expectTheHallsChips() {
        const auto sitters = localHall().tableOf(me().id);
        ASSERT_FALSE(sitters.empty());
        for (const auto& [seat, sitter] : sitters) {
            const UISeat place = onStage<GamePlayLayerVEZ>()->GetUISeatFromLogic(*LogicSeat::of(seat));
            EXPECT_EQ(chipsAt(place), fmt::format("${}", sitter.chips)) << sitter.nick << " on seat " << seat;
        }
    }
};

TEST_F(LocalHallPlayTest, HandsEndByPackingByAShowAndAtThePotLimit) {
    options.computerPlayers = 2;
    logInAsGuest();
    localHall().steerComputers([](const Situation&) { return Action{Move::Pack}; });
    quickStart();
    playHand([this] { bet(); });
    EXPECT_TRUE(showsAt(kBottom, kWinnerMark));
    EXPECT_GT(me().chips, options.startingChips);

    stackDeck();
    localHall().steerComputers([](const Situation& now) { return now.rivals > 1 ? Action{Move::Pack} : call(now); });
    playHand([this] { player.tap(sees(kSeeButton) ? kSeeButton : sees("SHOW") ? "SHOW" : "CHAAL"); });
    EXPECT_EQ(cardsAt(kBottom) + handTypeShown(), "A A ATrail");
    EXPECT_TRUE(showsAt(kBottom, kWinnerMark) && sees(kLoserMark));

    localHall().steerComputers(raise);
    playHand([this] { raiseBet(); });
    EXPECT_EQ(player.findAll(kWinnerMark).size() + player.findAll(kLoserMark).size(), 3u);

    localHall().steerComputers([](const Situation& now) { return now.offer.show ? Action{Move::Show} : call(now); });
    playHand([this] { player.tap("PACK"); });
    EXPECT_EQ(nameAt(kBottom), "Packed");

    player.pressBack();
    player.wait(0.4);
    player.tap("OK");
    player.waitFor(kLobbyBackground);
    player.waitFor(std::to_string(me().chips));
}

TEST_F(LocalHallPlayTest, SideShowsAreDeniedCancelledAndAccepted) {
    options.computerPlayers = 2;
    logInAsGuest();
    stackDeck();
    int questions = 0;
    localHall().steerComputers([&questions](const Situation& now) -> Action {
        constexpr Move kAnswers[] = {Move::DenySideShow, Move::LetTimeRunOut, Move::AcceptSideShow};
        if (now.askedForSideShow) return {kAnswers[questions++ % 3]};
        return now.offer.blind ? Action{Move::Look} : call(now);
    });
    quickStart();
    const auto askWheneverICan = [this] {
        player.tap(sees(kSeeButton) ? kSeeButton : sees("SHOW") ? "SHOW" : "CHAAL");
    };
    playHand(askWheneverICan);
    EXPECT_EQ(questions, 3);
    EXPECT_TRUE(showsAt(kBottom, kWinnerMark));

    stackDeck();
    localHall().steerComputers([](const Situation& now) -> Action {
        if (now.askedForSideShow) return {Move::DenySideShow};
        return now.offer.blind      ? Action{Move::Look}
               : now.offer.sideShow ? Action{Move::AskSideShow}
               : now.offer.show     ? Action{Move::Show}
                                    : call(now);
    });
    playHand([this] { player.tap(sees(kSeeButton) ? kSeeButton : "CHAAL"); }, kAcceptButton);
    EXPECT_THAT(host.events(), testing::Contains("onAllowSideShowRequest"));
    EXPECT_TRUE(showsAt(kBottom, kWinnerMark));
}

TEST_F(LocalHallPlayTest, IJoinLateStandUpAndSitDownElsewhere) {
    options.computerPlayers = 3;
    logInAsGuest();
    localHall().steerComputers(call);
    localHall().openTable();
    player.wait(6);
    quickStart();
    player.wait(0.5);
    EXPECT_NE(potShown(), "");
    EXPECT_EQ(cardsAt(kBottom), "");

    const auto finish = [](const Situation& now) { return Action{now.offer.show ? Move::Show : Move::Pack}; };
    localHall().steerComputers(finish);
    playHand([] { FAIL() << "I am not in this hand."; });

    localHall().steerComputers(call);
    player.waitUntil([this] { return isMyTurn(); }, kLongestHand);
    const std::optional<LogicSeat> firstSeat = myLogicSeat();
    player.tap(kMenuButton);
    player.wait(0.3);
    player.tap("Stand Up");
    player.wait(0.4);
    player.tap("OK");
    player.waitFor(kSitButton);
    for (const engine::Appearance& button : player.findAll(kSitButton)) {
        if (button.bounds.centre() != kSeatAnchors[kBottom]) player.tap(button);
    }
    player.waitUntil([this] { return nameAt(kBottom) == me().nick && !sees(kSitButton); });
    EXPECT_NE(myLogicSeat(), firstSeat);

    localHall().steerComputers(finish);
    playHand([] { FAIL() << "I have left this hand."; });
    playHand([this] { bet(); });
}

TEST_F(LocalHallPlayTest, MyHandIsStillThereAfterALostConnection) {
    options.computerPlayers = 1;
    logInAsGuest();
    stackDeck();
    localHall().steerComputers(call);
    quickStart();
    player.tap(kSeeButton);
    player.waitUntil([this] { return isMyTurn() && sees("CHAAL"); });
    const std::string pot = potShown();

    localHall().cutConnections();
    player.waitUntilGone(kTableBackground);
    player.waitFor(kTableBackground);
    player.wait(0.5);
    EXPECT_EQ(cardsAt(kBottom), "A A A");
    EXPECT_EQ(potShown(), pot);
    expectTheHallsChips();
    playHand([this] { player.tap("SHOW"); });
    EXPECT_TRUE(showsAt(kBottom, kWinnerMark));
}

TEST_F(LocalHallPlayTest, AnEveningWithPlayersWhoHaveMindsOfTheirOwn) {
    options.lively = true;
    logInAsGuest();
    quickStart();
    for (int hand = 0; hand < 4 && !HasFailure(); ++hand) {
        int turns = 0;
        playHand(
            [&] {
                player.shot(fmt::format("hall-evening-{}-{}", hand, turns));
                if (++turns == 2 && sees(kSeeButton)) return player.tap(kSeeButton);
                if (turns > 2) return player.tap(sees("SHOW") ? "SHOW" : "PACK");
                bet();
            },
            kAcceptButton);
    }
}

// From the lobby to a contest's end and back. I raise in every hand, so that my cards alone decide.
class ContestPlayTest : public LocalHallPlayTest {
protected:
    static constexpr int64_t kSitAndGoFee = 1000;
    static constexpr int64_t kTournamentFee = 2000;
    static constexpr char kAllTheChips[] = "$15000";

    void openList(const char* button, const localhall::Cards& mine) {
        logInAsGuest();
        // A loser meets one rival at a time, and so is the first to go out.
        localHall().steerComputers([loser = mine == kWorstHand](const Situation& now) {
            return loser && now.rivals > 1 ? Action{Move::Pack} : raise(now);
        });
        stackDeck(mine);
        player.wait(1);
        player.tap(button);
        player.wait(1);
    }

    void enterSitAndGo(const localhall::Cards& mine) {
        openList(kSitAndGoButton, mine);
        player.tapBeside(kSitAndGoItem, std::to_string(kSitAndGoFee));
        player.waitFor(kTableBackground);
    }

    void enterTournament(const localhall::Cards& mine) {
        openList(kTournamentButton, mine);
        player.tap("Express Cup");
        player.waitFor("2 players");
        player.tap("Sign up");
        waitForTheTournament();
    }

    void waitForTheTournament() {
        player.waitFor(kTableBackground, 60);
        if (sees("Begin soon")) player.tap("Begin soon");
        EXPECT_TRUE(player.sees("Ranking:     /5"));
    }

    void playUntilIHave(const std::string& chips, const localhall::Cards& mine) {
        while (!HasFailure() && chipsAt(kBottom) != chips) {
            playHand([this] { raiseBet(); });
            stackDeck(mine);
        }
    }

    void expectToBeBackWithAGainOf(int64_t gain) {
        player.waitUntilGone(kTableBackground);
        player.wait(1);
        player.tap(kListsBackButton);
        EXPECT_EQ(me().chips, options.startingChips + gain);
        player.waitFor(std::to_string(me().chips));
    }
};

TEST_F(ContestPlayTest, IWinASitAndGo) {
    enterSitAndGo(kAces);
    playUntilIHave(kAllTheChips, kAces);
    player.waitFor("Sit and Go 1st");
    player.wait(0.5);
    player.shot("hall-sit-and-go-won");
    player.tap("OK");
    expectToBeBackWithAGainOf(5000 - kSitAndGoFee);
}

TEST_F(ContestPlayTest, ILoseASitAndGo) {
    enterSitAndGo(kWorstHand);
    playUntilIHave("$0", kWorstHand);
    player.waitFor("Just try again");
    EXPECT_EQ(player.find("5").color, (engine::Color{255, 220, 0}));
    player.shot("hall-sit-and-go-lost");
    player.tap("OK");
    expectToBeBackWithAGainOf(-kSitAndGoFee);
}

TEST_F(ContestPlayTest, IWinATournament) {
    enterTournament(kAces);
    playHand([this] {
        player.shot("hall-tournament");
        raiseBet();
    });
    stackDeck();
    player.waitFor("Blind bet will be raised to 200");
    player.shot("hall-tournament-raise");
    playUntilIHave(kAllTheChips, kAces);
    player.waitFor("You ranked 1 in your last tourney game, Congratulations!");
    EXPECT_TRUE(player.seesExactly("6000 chips"));
    player.shot("hall-tournament-won");
    player.tap("Return");
    expectToBeBackWithAGainOf(6000 - kTournamentFee);
}

TEST_F(ContestPlayTest, ILoseATournamentPlayAgainAndWalkOut) {
    enterTournament(kWorstHand);
    playUntilIHave("$0", kWorstHand);
    player.waitFor("You ranked 5 in your last tourney game, Wish you good luck next time!");
    player.shot("hall-tournament-lost");

    player.tap("Play Again");
    waitForTheTournament();
    EXPECT_EQ(chipsAt(kBottom), "$3000");
    player.waitUntil([this] { return isMyTurn(); }, kLongestHand);
    player.pressBack();
    player.wait(0.4);
    player.tap("OK");
    expectToBeBackWithAGainOf(-2 * kTournamentFee);
}

} // namespace
