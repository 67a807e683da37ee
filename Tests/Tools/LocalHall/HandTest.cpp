/*
 * Tests the rules of a three-card hand directly, with no hall or network between. The fixture owns
 * the chips and is also the hand's audience: deal builds a new hand over its purses, and the hand
 * moves chips in them as it is played. It reports through tell, which stores, for each seat and
 * one watcher, the order of the events and the newest body of each. The tests compare offers,
 * events, bodies and purses with sums worked out beforehand.
 */
#include "Tools/LocalHall/Rules/Hand.h"
#include "Tools/LocalHall/Rules/ComputerPlayer.h"

#include <gmock/gmock.h>

#include <numeric>

namespace localhall {
namespace {

using namespace Tarrow;
using testing::ElementsAre;
using testing::IsEmpty;

// Cards with the same low hex digit match: 0x09 and 0x19 are a pair. kSamePair repeats the low
// digits 9, 9, 4 of kPair with other high digits, so that the two hands tie.
constexpr Cards kTrail{0x01, 0x11, 0x21};
constexpr Cards kPair{0x09, 0x19, 0x04};
constexpr Cards kSamePair{0x29, 0x39, 0x14};
constexpr Cards kNothing{0x02, 0x16, 0x28};
constexpr Chips kPurse = 100'000;
constexpr int kWatcher = kSeatCount;

class HandTest : public testing::Test, public Audience {
protected:
    // The seats from 0 on play at a boot of 100. The last deals, so seat 0 begins.
    void deal(const std::vector<Cards>& cards) {
        Hand::Purses purses{};
        Hand::Deal deal{};
        for (std::size_t seat = 0; seat < cards.size(); ++seat) {
            purses[seat] = &chips[seat];
            deal[seat] = cards[seat];
        }
        hand.emplace(Stakes{100}, purses, deal, static_cast<Seat>(cards.size()) - 1, *this);
        // Drops what was told during the deal, so that a test hears its own moves alone. The
        // bodies stay from one deal to the next.
        heard = {};
    }

    void play(Seat seat, Move move, Chips amount = 0) { ASSERT_TRUE(hand->play(seat, {move, amount})); }
    void call() { play(hand->awaitedSeat(), Move::Bet, offer().least); }
    Offer offer() const { return hand->situation().offer; }

    // Seat 1 has asked seat 0.
    void askSideShow(const std::vector<Cards>& cards) {
        // Seat 1 looks out of turn, which is allowed. The bet of seat 0 then gives seat 1 the turn
        // to ask.
        deal(cards);
        play(0, Move::Look);
        play(1, Move::Look);
        call();
        heard = {};
        play(1, Move::AskSideShow);
    }

    std::vector<int> takeHeard(int listener) { return std::exchange(heard[listener], {}); }

    // For an event that the listener never got, the body is empty, and parsing it fails if the
    // message has required fields.
    template <class Message>
    Message last(int listener, EnumTarrowLogicMsg event) {
        Message message;
        EXPECT_TRUE(message.ParseFromString(bodies[listener][event]));
        return message;
    }

    void tell(Listeners listeners, EnumTarrowLogicMsg event, const google::protobuf::MessageLite& message) override {
        ASSERT_TRUE(message.IsInitialized()) << message.GetTypeName();
        for (int listener = 0; listener <= kWatcher; ++listener) {
            if (!listeners[listener]) continue;
            heard[listener].push_back(event);
            bodies[listener][event] = message.SerializeAsString();
        }
    }

    std::array<Chips, kSeatCount> chips{kPurse, kPurse, kPurse, kPurse, kPurse};
    std::optional<Hand> hand;
    std::array<std::vector<int>, kSeatCount + 1> heard;
    std::array<std::map<int, std::string>, kSeatCount + 1> bodies;
};

TEST_F(HandTest, SeeingDoublesThePriceAndShowsTheCardsToTheLookerAlone) {
    deal({kPair, kNothing, kTrail});
    EXPECT_EQ(offer(), (Offer{.least = 100, .most = 200, .blind = true}));

    play(0, Move::Look);
    EXPECT_EQ(offer(), (Offer{.least = 200, .most = 400}));
    EXPECT_THAT(takeHeard(0), ElementsAre(102, 118));
    EXPECT_THAT(last<TarrowServerLookCard>(0, CMD_SERVER_LOOK_CARD).privatecard(), testing::ElementsAreArray(kPair));
    EXPECT_THAT(last<TarrowServerLookCard>(1, CMD_SERVER_LOOK_CARD).privatecard(), IsEmpty());

    play(0, Move::Bet, 400);
    // A blind seat pays half of what one that has looked pays, so the bet of 400 leaves seat 1 an
    // offer from 200 to 400.
    EXPECT_EQ(offer(), (Offer{.least = 200, .most = 400, .blind = true}));
    EXPECT_EQ(last<TarrowServerChangeCurrentUser>(1, CMD_SERVER_CHANGE_CURRENT_USER).currentfilter(), 1 | 2 | 8);
}

TEST_F(HandTest, IllegalMovesChangeNothing) {
    deal({kPair, kNothing, kTrail});
    // Seat 0 is awaited and blind, with 100 or 200 to bet: 150 lies between the two and is still
    // refused, and 400 is the most for a seat that has looked. Seat 3 has no cards.
    const std::pair<Seat, Action> illegal[] = {
        {1, {Move::Bet, 100}},  {1, {Move::Pack}},           {3, {Move::Look}},         {0, {Move::Bet, 150}},
        {0, {Move::Bet, -100}}, {0, {Move::Bet, 400}},       {0, {Move::Bet, 0}},       {0, {Move::AskSideShow}},
        {0, {Move::Show}},      {0, {Move::AcceptSideShow}}, {0, {Move::DenySideShow}},
    };
    for (const auto& [seat, action] : illegal) EXPECT_FALSE(hand->play(seat, action)) << static_cast<int>(action.move);
    EXPECT_THAT(takeHeard(0), IsEmpty());
    EXPECT_EQ(chips[0], kPurse - 100);
}

TEST_F(HandTest, TheFifthTurnIsNeverBlind) {
    deal({kPair, kNothing});
    // Seven bets leave seat 1 at its fourth turn, still blind. The eighth ends that turn, and seat
    // 0 comes to its fifth.
    for (int bet = 0; bet < 7; ++bet) call();
    EXPECT_TRUE(offer().blind);
    call();
    EXPECT_FALSE(offer().blind);
}

TEST_F(HandTest, AcceptedSideShowOpensTheCardsToTheTwoAndTheAskerLosesATie) {
    askSideShow({kPair, kSamePair, kTrail});
    EXPECT_THAT(takeHeard(0), ElementsAre(100, 117, 4));
    EXPECT_THAT(takeHeard(2), ElementsAre(100, 117));
    EXPECT_FALSE(hand->play(1, {Move::Bet, 200}));

    play(0, Move::AcceptSideShow);
    const auto result = last<TarrowServerSideShowResult>(0, CMD_SERVER_SIDE_SHOW_RESULT);
    EXPECT_EQ(result.seatlost(), 1);
    EXPECT_THAT(result.cardssideshow(), testing::ElementsAreArray(kSamePair));
    EXPECT_THAT(last<TarrowServerSideShowResult>(2, CMD_SERVER_SIDE_SHOW_RESULT).cardssideshow(), IsEmpty());
    EXPECT_EQ(hand->awaitedSeat(), 2);
    EXPECT_TRUE(offer().show);
}

TEST_F(HandTest, SideShowThatIsNotAcceptedPassesTheTurn) {
    const std::pair<std::function<void()>, std::vector<int>> cases[] = {
        {[this] { play(0, Move::DenySideShow); }, {100, 117, 6, 113}},
        {[this] { hand->timeOut(); }, {100, 117, 115, 113}},
        {[this] { hand->leave(0); }, {100, 117, 115, 101, 113}},
        {[this] { hand->leave(1); }, {100, 117, 115, 101, 113}},
    };
    for (const auto& [answer, expected] : cases) {
        // Each answer needs a fresh hand, while the purses run on. Whether the asked seat denies,
        // is too late or leaves, or the asker leaves, the turn goes on to seat 2 and not back to
        // seat 1.
        askSideShow({kPair, kNothing, kTrail});
        answer();
        EXPECT_EQ(takeHeard(kWatcher), expected);
        EXPECT_EQ(hand->awaitedSeat(), 2);
    }
}

TEST_F(HandTest, ShowPaysTheBetterHandAndLeavesPackedCardsClosed) {
    deal({kTrail, kNothing, kPair});
    play(0, Move::Pack);
    play(1, Move::Show);
    EXPECT_THAT(takeHeard(kWatcher), ElementsAre(101, 113, 100, 119, 111));
    // Three boots of 100 and the 100 that seat 1 pays for the show make a pot of 400. Seat 2 wins
    // it with the pair and gains 300, since the trail of seat 0 was packed.
    EXPECT_THAT(chips, ElementsAre(kPurse - 100, kPurse - 200, kPurse + 300, kPurse, kPurse));
    const auto stop = last<TarrowServerGameStop>(kWatcher, CMD_SERVER_GAME_STOP);
    ASSERT_EQ(stop.gamestopcard_size(), 2);
    EXPECT_EQ(stop.gamestopcard(0).seatid(), 1);
}

TEST_F(HandTest, PotLimitSplitsThePotBetweenEqualHands) {
    deal({kPair, kNothing, kSamePair});
    while (!hand->ending()) {
        ASSERT_LE(offer().most, Stakes{100}.largestBet());
        play(hand->awaitedSeat(), Move::Bet, offer().most);
    }
    EXPECT_EQ(hand->ending(), Hand::Ending::PotLimit);
    EXPECT_GE(hand->winningsOf(0) * 2, Stakes{100}.potLimit());
    EXPECT_EQ(hand->winningsOf(0), hand->winningsOf(2));
    EXPECT_FALSE(last<TarrowCmdServerPotLimitArrived>(0, CMD_SERVER_POT_LIMIT_ARRIVED).allin());
}

TEST_F(HandTest, AShortPurseGoesAllIn) {
    // Set before the deal, which takes the boot: 130 less 100 leaves 30, the one bet on offer.
    // That bet ends the hand, and the trail wins 300 in boots plus the 30.
    chips[0] = 130;
    deal({kTrail, kNothing, kPair});
    EXPECT_EQ(offer(), (Offer{.least = 30, .most = 30, .blind = true}));
    call();
    EXPECT_EQ(hand->ending(), Hand::Ending::AllIn);
    EXPECT_EQ(chips[0], 330);
}

TEST_F(HandTest, ThousandsOfComputerHandsConserveChipsAndReachEveryEnding) {
    Random random(6);
    std::set<Hand::Ending> endings;
    std::set<int> events;
    for (int number = 0; number < 4000; ++number) {
        const int players = 2 + number % 4;
        for (Chips& purse : chips) purse = random.chance(10) ? random.between(1, 2'000) : kPurse;
        // Counted before the deal takes the boots. Empty seats are in both sums, so they cancel
        // out.
        const Chips total = std::accumulate(chips.begin(), chips.end(), Chips{0});
        const Hand::Deal cards = shuffleAndDeal(random);
        deal({cards.begin(), cards.begin() + players});

        while (!hand->ending()) {
            const Situation situation = hand->situation();
            // Now and then a seat times out or leaves instead of moving. The one that leaves need
            // not be the awaited seat, and may have packed already.
            if (random.chance(1))
                hand->timeOut();
            else if (random.chance(1))
                hand->leave(random.below(players));
            else
                ASSERT_TRUE(hand->play(situation.seat, chooseAction(situation, situation.seat * 25, random)));
        }
        ASSERT_EQ(std::accumulate(chips.begin(), chips.end(), Chips{0}), total) << "hand " << number;
        ASSERT_THAT(chips, testing::Each(testing::Ge(0)));
        endings.insert(*hand->ending());
        events.insert(heard[0].begin(), heard[0].end());
    }
    EXPECT_EQ(endings.size(), 4U);
    EXPECT_THAT(events, ElementsAre(4, 6, 100, 101, 102, 111, 113, 114, 115, 117, 118, 119, 120));
}

} // namespace
} // namespace localhall
