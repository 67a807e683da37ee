/*
 * Checks the rules that type, compare, sort and draw three-card hands. Hands are written as text,
 * turned into card codes by handOf() and judged through compare(), while typing works on sorted
 * hands, which a test has to prepare itself. The ranking is checked from several sides: the count
 * of each type over the whole deck, a ladder of hands compared pair by pair, and the one hand that
 * breaks the ladder's order.
 */
#include "Classes/Table/Rules/CDodAdaRurGameLogic.h"

#include <gmock/gmock.h>

#include <map>
#include <string_view>

namespace {

using namespace GAME_LOGIC_DODADARUR;
using Logic = CDodAdaRurGameLogic;

// Reads "Aa Kb Tc": a rank, then one of the suits a to d.
Hand handOf(std::string_view text) {
    // The leading space moves A to index 1 and K to 13. The suit goes into the bits above the
    // lower four, so "Kb" becomes 1 << 4 | 13, which is 29.
    constexpr std::string_view kRanks = " A23456789TJQK";
    Hand hand{};
    for (std::size_t i = 0; i < hand.size(); ++i)
        hand[i] = static_cast<CardCode>((text[i * 3 + 1] - 'a') << 4 | kRanks.find(text[i * 3]));
    return hand;
}

CompareResult compare(std::string_view first, std::string_view second) {
    return Logic::CompareCard(handOf(first).data(), handOf(second).data(), kCardsInHand);
}

TEST(GameLogicTest, EveryHandOfTheDeckHasItsType) {
    const auto& deck = Logic::m_cbCardListData;
    std::map<HandType, int> counts;
    for (int a = 0; a < kCardsInDeck; ++a) {
        for (int b = a + 1; b < kCardsInDeck; ++b) {
            for (int c = b + 1; c < kCardsInDeck; ++c) {
                Hand hand{deck[a], deck[b], deck[c]};
                Logic::SortCardList(hand.data(), kCardsInHand);
                ++counts[Logic::GetCardType(hand.data(), kCardsInHand)];
            }
        }
    }
    // The counts add up to 22100, the number of three-card hands in 52 cards. The 2-3-5 hands of
    // one suit are colors, so 64 - 4 = 60 are left as mixed.
    const std::map<HandType, int> expected{{kTrail, 52},  {kPureRun, 48},           {kColor, 1096},    {kRun, 720},
                                           {kPair, 3744}, {kMixedTwoThreeFive, 60}, {kHighCard, 16380}};
    EXPECT_EQ(counts, expected);
}

TEST(GameLogicTest, EachHandOfTheLadderBeatsAllBelowIt) {
    constexpr std::string_view kLadder[] = {
        "Aa Ab Ac", "2a 2b 2c",                                     // Trail
        "Qa Ka Aa", "2b 3b 4b", "Ac 2c 3c",                         // Pure Run
        "Aa Ka 2a", "Ab Qb Jb", "2c 3c 5c",                         // Color
        "Aa Kb Qc", "Ka Qb Jc", "2a 3b 4c", "3a Ab 2c",             // Run
        "Aa Ab 2c", "Ka Kb Ac", "Kc Kd Qc", "3a 3b 2c", "2a 2b Ac", // Pair
        "Ka Ab 2c", "Aa Qb Jc", "7a 4b 3c", "7a 4b 2c", "6a 3b 2c", // High Card
    };
    for (auto higher = std::begin(kLadder); higher != std::end(kLadder); ++higher) {
        for (auto lower = higher + 1; lower != std::end(kLadder); ++lower) {
            EXPECT_EQ(compare(*higher, *lower), kFirstWins) << *higher << " against " << *lower;
            EXPECT_EQ(compare(*lower, *higher), kSecondWins) << *lower << " against " << *higher;
        }
    }
}

TEST(GameLogicTest, MixedTwoThreeFiveBeatsATrailAndNothingElse) {
    EXPECT_EQ(compare("2a 3b 5c", "Aa Ab Ac"), kFirstWins);
    EXPECT_EQ(compare("Aa Ab Ac", "5a 2b 3c"), kSecondWins);
    // Against these it loses even to 6-3-2, the lowest rung of the ladder above.
    for (const auto other : {"6a 3c 2d", "4a 4b 2d", "Aa 2b 3c", "2d 3d 5d", "4d 5d 6d"})
        EXPECT_EQ(compare("2a 3b 5c", other), kSecondWins) << other;
}

TEST(GameLogicTest, SuitsNeverDecide) {
    EXPECT_EQ(compare("Aa 2b 3c", "3d Ab 2c"), kEqualHands);
    EXPECT_EQ(compare("Ka Kb 7c", "Kc 7d Kd"), kEqualHands);
    EXPECT_EQ(compare("Aa 9a 4a", "Ad 9d 4d"), kEqualHands);
    EXPECT_EQ(compare("2a 3b 5c", "2b 3c 5d"), kEqualHands);
}

TEST(GameLogicTest, TypingExpectsThreeSortedCards) {
    Hand hand = handOf("2a 3b 4c");
    EXPECT_EQ(Logic::GetCardType(hand.data(), 3), kHighCard);
    Logic::SortCardList(hand.data(), 3);
    EXPECT_EQ(Logic::GetCardType(hand.data(), 3), kRun);
    EXPECT_EQ(Logic::GetCardType(hand.data(), 2), kHighCard);

    // An ace sorts before a king, and of two equal ranks the higher suit comes first, d before a.
    hand = handOf("Aa Kb Ad");
    Logic::SortCardList(hand.data(), 3);
    EXPECT_EQ(hand, handOf("Ad Aa Kb"));
}

TEST(GameLogicTest, DrawingTheWholeDeckGivesEachCardOnce) {
    std::array<CardCode, kCardsInDeck> drawn{};
    Logic::RandCardList(drawn.data(), kCardsInDeck);
    EXPECT_THAT(drawn, testing::UnorderedElementsAreArray(Logic::m_cbCardListData));
    // A fair shuffle gives back the original order once in 52! draws, so this check does not fail
    // by chance in practice.
    EXPECT_NE(drawn, Logic::m_cbCardListData);
}

TEST(GameLogicTest, SeedCounterStartsAgainAfterOneHundredThousand) {
    Logic logic;
    for (int expected = 1; expected <= 100000; ++expected) ASSERT_EQ(logic.GetRandomSeed(), expected);
    // After 100000 the counter passes through 0, whereas the first value of a new object is 1.
    EXPECT_EQ(logic.GetRandomSeed(), 0);
    EXPECT_EQ(logic.GetRandomSeed(), 1);
}

} // namespace
