/*
 * Keeps one row of cards in step with the layer's children. Adding or removing a card changes both
 * the vector and the child list and then goes through arrange, which ends in the subclass's
 * ResetAllCardPosition either way. RemoveAllCard is the exception: it lays nothing out.
 */
#include "Classes/Table/Cards/GameCardManage.h"

#include "Classes/AppFrame/Layout/Elements.h"

#include <algorithm>

namespace {

// Lifts ace and two above the king: 1 becomes 14 and 2 becomes 15, while 3 to 13 stay.
std::pair<int, int> sortKey(const GameCard& card) {
    const int rank = card.value().rank();
    return {rank <= 2 ? rank + CardValue::kKing : rank, card.value().suit()};
}

} // namespace

void GameCardManage::onExit() {
    GCGameLayer::onExit();
    m_vcCard.clear();
}

void GameCardManage::AddCard(bool back, CardValue value, bool reorder) {
    m_vcCard.emplace_back(addTo(*this, GameCard::CreateCard(back, value)));
    arrange(reorder);
}

bool GameCardManage::RemoveCard(CardValue value, bool reorder) {
    const auto found = std::find_if(m_vcCard.begin(), m_vcCard.end(),
                                    [value](const GameCard* card) { return card->value() == value; });
    return found != m_vcCard.end() && RemoveCard(found->get(), reorder);
}

bool GameCardManage::RemoveCard(GameCard* card, bool reorder) {
    if (std::erase(m_vcCard, card) == 0) return false;
    removeChild(card);
    arrange(reorder);
    return true;
}

void GameCardManage::RemoveAllCard() {
    // The member is already empty when the loop starts, and the exchanged vector holds the cards
    // until it ends.
    for (GameCard* card : std::exchange(m_vcCard, {})) removeChild(card);
}

void GameCardManage::ReorderAllCard() {
    if (m_vcCard.empty()) return;
    // Stable, so cards of equal value, such as backs, keep their order.
    std::stable_sort(m_vcCard.begin(), m_vcCard.end(),
                     [](const GameCard* first, const GameCard* second) { return sortKey(*first) > sortKey(*second); });
    int z = 0;
    for (GameCard* card : m_vcCard) card->setZOrder(z++);
    ResetAllCardPosition();
}

void GameCardManage::arrange(bool reorder) {
    if (reorder) {
        ReorderAllCard();
    } else {
        ResetAllCardPosition();
    }
}
