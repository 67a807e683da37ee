// The rule book of the three-card game: the deck, the order of a hand's cards, its type, and which of two hands wins.
#pragma once

#include <array>
#include <cstdint>

namespace GAME_LOGIC_DODADARUR {

// The suit (0 to 3) in the high nibble and the rank (1 the ace, up to 13 the king) in the low one.
using CardCode = std::int8_t;

inline constexpr int kCardsInHand = 3;
inline constexpr int kCardsInDeck = 52;

using Hand = std::array<CardCode, kCardsInHand>;

enum HandType {
    kHighCard = 1,
    kPair,
    kRun,
    kColor,
    kPureRun,
    kTrail,
    kMixedTwoThreeFive, // Beats a Trail, and is a high card against everything else.
};

enum CompareResult { kSecondWins, kFirstWins, kEqualHands };

class CDodAdaRurGameLogic {
public:
    static const std::array<CardCode, kCardsInDeck> m_cbCardListData;

    virtual ~CDodAdaRurGameLogic() = default;

    // The rank, with the ace as 14.
    static int GetCardLogicValue(CardCode card);

    // Highest first; of equal ranks the higher suit first.
    static void SortCardList(CardCode* cards, std::int8_t count);

    // The cards must be in the order that SortCardList leaves.
    static HandType GetCardType(const CardCode* cards, std::int8_t count);

    // Takes two hands of three cards in any order.
    static CompareResult CompareCard(const CardCode* first, const CardCode* second, std::int8_t count);

    // Draws distinct cards with lrand48, which the caller seeds.
    static void RandCardList(CardCode* cards, std::int8_t count);

    // Counts 1, 2, ..., 100000, 0, 1, ...
    std::int32_t GetRandomSeed();

private:
    std::int32_t m_iSeedCounter = 0;
};

} // namespace GAME_LOGIC_DODADARUR
