/*
 * Deals by timer with one small card that is used again for every flight. InitDealCardInfo lists
 * the playing seats and the step towards each; it must run before each time the layer is added,
 * because onEnter removes a layer whose list is empty and onExit clears the list. From onEnter on,
 * update moves the card step by step, and when all cards are dealt finish releases the table's
 * lock, reports the end and removes the layer.
 */
#include "Classes/Table/Animations/AniDealCard.h"

#include "Classes/AppFrame/Helpers/GetTime.h"
#include "Classes/AppFrame/Layout/Elements.h"
#include "Classes/Table/Cards/GameCard.h"
#include "Classes/Table/Common/GameSound.h"
#include "Classes/Table/Common/SeatPlaces.h"

using namespace engine;

namespace {

constexpr FoolImage kDealingPoint = layoutPoint({284, 258});
constexpr float kCardScale = 0.36f;
constexpr int kStepsPerCard = 4;
constexpr std::uint32_t kStepGapMs = 20;

} // namespace

AniDealCard* AniDealCard::create(TableGameDelegate* table) {
    return make<AniDealCard>(table);
}

void AniDealCard::InitDealCardInfo() {
    m_vcRecipient.clear();
    m_iCardsDealt = 0;
    m_iCardStep = 0;

    for (const UISeat seat : UISeat::all()) {
        if (!m_pTable->JudgeInGamingByUISeat(seat)) continue;
        const bool mine = seat == kMyUISeat && m_pTable->JudgeInGamingForMe();
        const Point way = (mine ? kMyHandPlace.position() : kHandPlaces[seat]) - kDealingPoint.position();
        // The highest seat is served first.
        m_vcRecipient.insert(m_vcRecipient.begin(), {seat, way * (1.0f / kStepsPerCard)});
    }
}

void AniDealCard::onEnter() {
    Layer::onEnter();
    if (m_vcRecipient.empty()) {
        removeFromParent();
        return;
    }

    schedule(&AniDealCard::update);
    m_pTable->HoldMainMsgLock();
    if (!m_pCard) {
        m_pCard = addTo(*this, GameCard::CreateCard(true));
        m_pCard->setScale(kCardScale);
    }
    m_pCard->setPosition(kDealingPoint.position());
}

void AniDealCard::onExit() {
    Layer::onExit();
    unschedule(&AniDealCard::update);
    m_vcRecipient.clear();
}

void AniDealCard::update() {
    const std::uint32_t now = GetTime();
    // Unsigned subtraction keeps the gap right even when the 32-bit time wraps around.
    if (now - m_uLastStepTime <= kStepGapMs) return;
    m_uLastStepTime = now;

    if (m_iCardsDealt < static_cast<int>(m_vcRecipient.size()) * GAME_LOGIC_DODADARUR::kCardsInHand) {
        moveCard();
    } else {
        finish();
    }
}

void AniDealCard::moveCard() {
    const int seatCount = static_cast<int>(m_vcRecipient.size());
    const Recipient recipient = m_vcRecipient[static_cast<std::size_t>(m_iCardsDealt % seatCount)];

    // Step 1 only plays the sound, steps 2 and 3 each move the card a quarter of the way, and step
    // 4 hands over to the seat's own card.
    ++m_iCardStep;
    if (m_iCardStep == 1) {
        PlayGameSound(kDealCardSound);
    } else if (m_iCardStep < kStepsPerCard) {
        m_pCard->setPosition(m_pCard->position() + recipient.step);
    } else {
        // The seat's real card appears in the frame in which this one jumps back.
        m_iCardStep = 0;
        m_pCard->setPosition(kDealingPoint.position());
        // With 3 seats, deal number 7 goes to recipient 7 % 3 = 1 as card 7 / 3 = 2 of that hand,
        // counted from 0; the counter rises after the division has read it.
        m_pTable->OnDealCard(recipient.seat, m_iCardsDealt++ / seatCount);
    }
}

void AniDealCard::finish() {
    m_pTable->ReleaseMainMsgLock();
    m_pTable->OnDealOK();
    removeFromParent();
}
