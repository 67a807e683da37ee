/*
 * Plays a fold: onEnter starts the flights together with a wait of the same length, after which
 * OnCallAniEnd has the hand remove the cards. InitGiveUpCard must come before the layer is added,
 * because onEnter reads the list just once.
 */
#include "Classes/Table/Animations/AniGiveUpCard.h"

#include "Classes/Table/Common/SeatPlaces.h"

using namespace engine;

namespace {

constexpr FoolImage kPot = layoutPoint({284, 200});
constexpr float kFlightSeconds = 0.15f;

} // namespace

AniGiveUpCard* AniGiveUpCard::create(GameCardManage* hand) {
    return make<AniGiveUpCard>(hand);
}

void AniGiveUpCard::onEnter() {
    Layer::onEnter();
    for (GameCard* card : m_vcCard) {
        card->runAction(
            action::spawn(action::moveTo(kFlightSeconds, kPot.position()), action::fadeOut(kFlightSeconds)));
    }
    // The wait runs on the layer and not on a card, so the layer ends even with an empty list.
    runAction(action::sequence(action::delay(kFlightSeconds), action::call([this] { OnCallAniEnd(); })));
}

void AniGiveUpCard::onExit() {
    Layer::onExit();
    m_vcCard.clear();
}

void AniGiveUpCard::OnCallAniEnd() {
    // Cards that the hand was given meanwhile, for a showdown, are not part of the fold.
    for (GameCard* card : m_vcCard) m_pHand->RemoveCard(card, false);
    removeFromParent();
}
