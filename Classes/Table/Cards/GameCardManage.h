// An ordered row of cards. Where they lie is left to the subclass.
#pragma once

#include "Classes/AppFrame/Widgets/GCGameLayer.h"
#include "Classes/Table/Cards/GameCard.h"

#include <vector>

class GameCardManage : public GCGameLayer {
public:
    using Cards = std::vector<engine::Ref<GameCard>>;

    void onExit() override;

    // Each of these lays the row out again, and sorts it first when `reorder` is set.
    void AddCard(bool back, CardValue value, bool reorder);
    // The first card of that value, or that very card; false if the row has none.
    bool RemoveCard(CardValue value, bool reorder);
    bool RemoveCard(GameCard* card, bool reorder);

    void RemoveAllCard();
    const Cards& cards() const { return m_vcCard; }

    // Twos, aces, kings and so on down to the threes; within a rank the higher suit first.
    virtual void ReorderAllCard();
    virtual void ResetAllCardPosition() {}

private:
    void arrange(bool reorder);

    Cards m_vcCard;
};
