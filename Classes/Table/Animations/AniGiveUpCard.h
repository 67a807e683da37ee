// Throws a hand's cards into the pot when it is added to that hand, then removes them and itself.
#pragma once

#include "Classes/Table/Cards/GameCardManage.h"

class AniGiveUpCard : public engine::Layer {
public:
    static AniGiveUpCard* create(GameCardManage* hand);
    explicit AniGiveUpCard(GameCardManage* hand) : m_pHand(hand) {}

    // The cards stay children of the hand.
    void InitGiveUpCard(GameCardManage::Cards cards) { m_vcCard = std::move(cards); }

    void onEnter() override;
    void onExit() override;

private:
    void OnCallAniEnd();

    GameCardManage* m_pHand;
    GameCardManage::Cards m_vcCard;
};
