/*
 * Sorts, classifies and compares hands of three cards, and draws random cards from a full deck. A
 * card code holds the rank in its low four bits and the suit in its high four. CompareCard() sorts
 * copies of both hands, has GetCardType() classify them, and then compares type and tie-breaking
 * numbers. Suits help to decide the type but never break a tie between hands.
 */
#include "Classes/Table/Rules/CDodAdaRurGameLogic.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace GAME_LOGIC_DODADARUR {
namespace {

using Logic = CDodAdaRurGameLogic;
using Numbers = std::array<int, kCardsInHand>;

constexpr int kRanksInSuit = 13;
constexpr int kAceRank = 1;
constexpr int kAceValue = 14;
constexpr int kLastSeed = 100000;

int rankOf(CardCode card) {
    return card & 0x0F;
}

int suitOf(CardCode card) {
    return card & 0xF0;
}

Numbers valuesOf(const CardCode* cards) {
    return {Logic::GetCardLogicValue(cards[0]), Logic::GetCardLogicValue(cards[1]), Logic::GetCardLogicValue(cards[2])};
}

bool hasRanks(const CardCode* cards, const Numbers& wanted) {
    const Numbers ranks{rankOf(cards[0]), rankOf(cards[1]), rankOf(cards[2])};
    return std::is_permutation(ranks.begin(), ranks.end(), wanted.begin());
}

Hand sortedCopy(const CardCode* cards) {
    Hand hand{cards[0], cards[1], cards[2]};
    Logic::SortCardList(hand.data(), kCardsInHand);
    return hand;
}

// What decides between two sorted hands of one type, the weightiest number first.
Numbers tieBreakers(const Hand& hand, HandType type) {
    const auto [high, middle, low] = valuesOf(hand.data());
    switch (type) {
    case kRun:
    // An ace with a 2 is the run A-2-3, which counts as 3 and so loses to 4-3-2, while A-K-Q
    // counts as 14. The numbers not given are zero.
    case kPureRun: return {high == kAceValue && low == 2 ? 3 : high};
    // The pair's value goes before the odd card. In a sorted hand the pair is either in front,
    // K-K-5 giving {13, 5}, or at the back, K-5-5 giving {5, 13}.
    case kPair: return high == middle ? Numbers{high, low} : Numbers{low, high};
    default: return {high, middle, low};
    }
}

std::pair<HandType, Numbers> strengthOf(const Hand& hand, HandType type) {
    // Mixed 2-3-5 is special only against a trail, which CompareCard() settles beforehand. Here it
    // ranks as a high card led by a 5.
    return {type == kMixedTwoThreeFive ? kHighCard : type, tieBreakers(hand, type)};
}

} // namespace

constexpr std::array<CardCode, kCardsInDeck> CDodAdaRurGameLogic::m_cbCardListData = [] {
    std::array<CardCode, kCardsInDeck> deck{};
    for (int i = 0; i < kCardsInDeck; ++i)
        deck[i] = static_cast<CardCode>((i / kRanksInSuit) << 4 | (i % kRanksInSuit + 1));
    return deck;
}();

int CDodAdaRurGameLogic::GetCardLogicValue(CardCode card) {
    return rankOf(card) == kAceRank ? kAceValue : rankOf(card);
}

void CDodAdaRurGameLogic::SortCardList(CardCode* cards, std::int8_t count) {
    if (count <= 0) return;
    // Aces sort first, as 14. Cards of equal value are ordered by their code, so the suit makes
    // the result definite.
    std::sort(cards, cards + count, [](CardCode a, CardCode b) {
        return std::pair(GetCardLogicValue(a), a) > std::pair(GetCardLogicValue(b), b);
    });
}

HandType CDodAdaRurGameLogic::GetCardType(const CardCode* cards, std::int8_t count) {
    if (count != kCardsInHand) return kHighCard;

    // The cards must come sorted from high to low, because the run test looks for values that fall
    // by one. A-2-3 needs its own test, since its values are 14, 3 and 2.
    const auto [high, middle, low] = valuesOf(cards);
    const bool oneSuit = suitOf(cards[0]) == suitOf(cards[1]) && suitOf(cards[0]) == suitOf(cards[2]);
    const bool run = (high == middle + 1 && high == low + 2) || hasRanks(cards, {kAceRank, 2, 3});

    // Suit is tested first, so a 2-3-5 of one suit is kColor and never reaches the last line.
    if (oneSuit) return run ? kPureRun : kColor;
    if (run) return kRun;
    if (high == middle && high == low) return kTrail;
    if (high == middle || high == low || middle == low) return kPair;
    return hasRanks(cards, {2, 3, 5}) ? kMixedTwoThreeFive : kHighCard;
}

CompareResult CDodAdaRurGameLogic::CompareCard(const CardCode* first, const CardCode* second, std::int8_t count) {
    // Three cards are copied from each side whatever count says, so both arrays must hold that
    // many.
    const Hand firstHand = sortedCopy(first);
    const Hand secondHand = sortedCopy(second);
    const HandType firstType = GetCardType(firstHand.data(), count);
    const HandType secondType = GetCardType(secondHand.data(), count);

    if (firstType == kMixedTwoThreeFive && secondType == kTrail) return kFirstWins;
    if (firstType == kTrail && secondType == kMixedTwoThreeFive) return kSecondWins;

    const auto firstStrength = strengthOf(firstHand, firstType);
    // Pairs compare the type first and the numbers only when the types match, so the order of the
    // HandType values is the ranking of the hands.
    const auto secondStrength = strengthOf(secondHand, secondType);
    if (firstStrength == secondStrength) return kEqualHands;
    return firstStrength > secondStrength ? kFirstWins : kSecondWins;
}

void CDodAdaRurGameLogic::RandCardList(CardCode* cards, std::int8_t count) {
    auto deck = m_cbCardListData;
    for (int i = 0; i < count && i < kCardsInDeck; ++i) {
        // Draws from the cards still left, then fills the gap with the last of them, so no card
        // comes twice. Past a full deck the loop ends and the rest of the array is untouched.
        const auto drawn = lrand48() % (kCardsInDeck - i);
        cards[i] = deck[drawn];
        deck[drawn] = deck[kCardsInDeck - 1 - i];
    }
}

std::int32_t CDodAdaRurGameLogic::GetRandomSeed() {
    // Counts up by one per call, and 0 follows 100000.
    if (++m_iSeedCounter > kLastSeed) m_iSeedCounter = 0;
    return m_iSeedCounter;
}

} // namespace GAME_LOGIC_DODADARUR
