// The marks beside one seat's avatar: what the player has bet in this hand, that the cards are seen, and the gift.
#pragma once

#include "Classes/Table/Common/TableDelegates.h"
#include "Platform/Engine/Nodes/Layer.h"

#include <string>

namespace engine {
class Label;
}

class GamePlayerInfoVEZ : public engine::Layer {
public:
    // Of a gift's picture, at a seat or between two.
    static constexpr float kGiftScale = 0.5f;

    static GamePlayerInfoVEZ* create(TableGameDelegate* table, UISeat seat);
    GamePlayerInfoVEZ(TableGameDelegate* table, UISeat seat) : m_pTable(table), m_seat(seat) {}

    void ShowTotalAddScoreOneTurn(bool show, std::int64_t amount = 0);
    // The seen mark.
    void ShowMingPic(bool show);
    // A button that opens the gift panel for this seat. Without a gift's picture it invites to buy one.
    void ShowAvatarGift(bool show, const std::string& file = {});

private:
    void addBetTag();
    void OnClickAvatarGift();

    TableGameDelegate* m_pTable;
    UISeat m_seat;
    // Each exists only while it is shown.
    engine::Node* m_pBetTag = nullptr;
    engine::Label* m_pBet = nullptr;
    engine::Node* m_pSeenMark = nullptr;
    engine::Node* m_pGiftButton = nullptr;
};
