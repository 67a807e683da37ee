// Whole games against the local hall. I take seat 4 if it is free; after every hand the chips on screen must be the
// hall's.
#include "Classes/Network/NetworkMsgSender.h"
#include "Classes/Table/Screen/GamePlayLayerVEZ.h"
#include "ClientGameServer/Tournament.pb.h"
#include "Tests/Classes/Table/Screen/SeatReader.h"
#include "Tests/Support/LocalHallTest.h"

using localhall::Action;
using localhall::Move;
using localhall::Situation;

namespace {

constexpr char kQuickStartButton[] = "bn_mainmenu_rightui-0.png";
constexpr int kMySeat = 4;
constexpr localhall::Cards kAces{0x01, 0x11, 0x21};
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

    // Three aces for me, and a poor hand for each of the others.
    void stackDeck() {
        std::map<localhall::Seat, localhall::Cards> deal;
        for (int seat = 0; seat < kSeatCount; ++seat) {
            deal[seat] = {static_cast<int8_t>(0x03 + seat), static_cast<int8_t>(0x15 + seat), 0x2d};
        }
        deal[kMySeat] = kAces;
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

    NetworkMsgSender& sender() { return *NetworkMsgSender::sharedNetworkMsgSender(); }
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

TEST_F(LocalHallPlayTest, IWinASitAndGo) {
    logInAsGuest();
    localHall().steerComputers(raise);
    stackDeck();
    sender().QuickStart(GameServer::GAME_TYPE_TARROW_SIT_AND_GO, 2500);
    while (!HasFailure() && chipsAt(kBottom) != "$15000") {
        playHand([this] { raiseBet(); });
        stackDeck();
    }
    player.waitFor("Sit and Go 1st");
    player.wait(0.5);
    player.shot("hall-sit-and-go");
    player.tap("OK");
    player.waitFor(kLobbyBackground);
    EXPECT_EQ(me().chips, options.startingChips + 1500);
    player.waitFor(std::to_string(me().chips));
}

TEST_F(LocalHallPlayTest, IWinATournament) {
    constexpr auto kGame = GameServer::GAME_TYPE_TARROW_TOURNAMENT;
    constexpr Tournament::EnumTournamentGameType kKind{};
    constexpr int kExpressCup = 1;
    logInAsGuest();
    localHall().steerComputers(raise);
    stackDeck();
    sender().GetTournamentGameRoomList(kGame, kKind);
    sender().GetTournamentGameConfig(kGame, kKind, kExpressCup);
    sender().ApplyTournament(kGame, kKind, kExpressCup);
    player.waitFor(kTableBackground, 60);
    if (sees("Begin soon")) player.tap("Begin soon");
    EXPECT_TRUE(player.sees("Ranking:     /5"));

    playHand([this] {
        player.shot("hall-tournament");
        raiseBet();
    });
    player.waitFor("Blind bet will be raised to 200");
    player.shot("hall-tournament-raise");
    while (!HasFailure() && chipsAt(kBottom) != "$15000") {
        stackDeck();
        playHand([this] { raiseBet(); });
    }
    player.waitUntilGone(kTableBackground);
    EXPECT_EQ(me().chips, options.startingChips + 4000);
}

} // namespace
