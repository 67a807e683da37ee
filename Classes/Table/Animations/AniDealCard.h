// The deal: one small card travels to each playing seat in turn, three times round, under the main-message lock.
// The table prepares it and adds it; it takes itself off again, at once if there is nobody to deal to.
#pragma once

#include "Classes/Table/Common/TableDelegates.h"
#include "Platform/Engine/Nodes/Layer.h"

#include <vector>

class GameCard;

class AniDealCard : public engine::Layer {
public:
    static AniDealCard* create(TableGameDelegate* table);
    explicit AniDealCard(TableGameDelegate* table) : m_pTable(table) {}

    // Asks the table who plays.
    void InitDealCardInfo();

    void onEnter() override;
    void onExit() override;

private:
    struct Recipient {
        UISeat seat;
        engine::Point step;
    };

    void update();
    void moveCard();
    void finish();

    TableGameDelegate* m_pTable;
    std::vector<Recipient> m_vcRecipient;
    GameCard* m_pCard = nullptr;
    int m_iCardsDealt = 0;
    int m_iCardStep = 0;
    std::uint32_t m_uLastStepTime = 0;
};
