/*
 * Shuffles the deck and picks moves for computer players by weighing card strength, boldness and
 * chance. chooseAction settles a pending side show first and otherwise goes by the offer: a blind
 * player looks or bets unseen, while one who has looked packs, bets, shows or asks for a side
 * show.
 */
#include "Tools/LocalHall/Rules/ComputerPlayer.h"

namespace localhall {
namespace {

using namespace GAME_LOGIC_DODADARUR;
using Logic = CDodAdaRurGameLogic;

// Roughly the percentage of all hands that these cards beat.
int strengthOf(Cards cards) {
    // The sort comes first because top and middle are read by position. With no combination and
    // values of 10 and 7 for them, the result is 6 * 6 * 6 / 10 + 7 = 28.
    Logic::SortCardList(cards.data(), kCardsInHand);
    const int top = Logic::GetCardLogicValue(cards[0]);
    const int middle = Logic::GetCardLogicValue(cards[1]);
    switch (Logic::GetCardType(cards.data(), kCardsInHand)) {
    case kTrail:
    case kPureRun: return 100;
    case kColor: return 97;
    case kRun: return 93;
    case kPair: return 75 + middle;
    default: return (top - 4) * (top - 4) * 6 / 10 + middle;
    }
}

Action playBlind(const Situation& situation, int boldness, Random& random) {
    const bool expensive = situation.offer.least * 12 > situation.chips;
    // At boldness 60 and after one bet this is 45 - 20 + 20 = 45. Each bet adds 20, so blind play
    // seldom lasts.
    const int wishToLook = 45 - boldness / 3 + situation.betsMade * 20;
    if (expensive || random.chance(wishToLook)) return {Move::Look};
    return {Move::Bet, random.chance(boldness / 3) ? situation.offer.most : situation.offer.least};
}

Action playSeen(const Situation& situation, int boldness, Random& random) {
    const Offer& offer = situation.offer;
    const int strength = strengthOf(situation.cards);
    // Each round that the others stay in makes the same cards look worse.
    const int confidence = strength + boldness / 5 + random.below(25) - situation.betsMade * 5 - situation.rivals * 3;
    // A least bet under a twelfth of the pot lowers the confidence needed to stay in from 30 to
    // 10.
    const bool cheap = offer.least * 12 < situation.pot;

    if (confidence < (cheap ? 10 : 30)) return {Move::Pack};
    if (strength > 85 && random.chance(85 - situation.betsMade * 5)) return {Move::Bet, offer.most};
    if (offer.show && (confidence < 65 || random.chance(25))) return {Move::Show};
    if (offer.sideShow && confidence < 80 && random.chance(55)) return {Move::AskSideShow};
    return {Move::Bet, random.chance(boldness / 5) ? offer.most : offer.least};
}

} // namespace

std::array<Cards, kSeatCount> shuffleAndDeal(Random& random) {
    // A copy, so that the shuffle leaves the rules' own card list as it is.
    auto deck = Logic::m_cbCardListData;
    random.shuffle(deck);
    std::array<Cards, kSeatCount> deal{};
    auto next = deck.begin();
    for (Cards& cards : deal)
        for (CardCode& card : cards) card = *next++;
    return deal;
}

Action chooseAction(const Situation& situation, int boldness, Random& random) {
    if (situation.askedForSideShow) {
        const bool accept = random.chance(strengthOf(situation.cards) > 45 ? 85 : 45);
        return {accept ? Move::AcceptSideShow : Move::DenySideShow};
    }
    return situation.offer.blind ? playBlind(situation, boldness, random) : playSeen(situation, boldness, random);
}

} // namespace localhall
