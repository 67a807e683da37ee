// The cards in front of one seat. They flip, fold and turn back; mine also carry the See button and shake when my time
// runs short.
#pragma once

#include "Classes/Table/Cards/GameCardManage.h"
#include "Classes/Table/Common/TableDelegates.h"

class GCButton;

class HandCardVEZ : public GameCardManage {
public:
    static HandCardVEZ* create(TableGameDelegate* table, UISeat seat);
    HandCardVEZ(TableGameDelegate* table, UISeat seat) : m_pTable(table), m_seat(seat) {}

    void onEnter() override;
    void onExit() override;
    void ResetAllCardPosition() override;

    // For a new hand: face down, and no See button. The cards stay.
    void ResetHandCardInfo();
    bool isFaceUp() const { return m_bFaceUp; }

    void ShowSeeBtn(bool show);
    // The faces must have been added already. Does nothing to a hand that is open.
    void OnOpenCard(bool animate);
    // Each acts after the delay, in seconds; a second call replaces a waiting one.
    void OnShowCardBack(float delay);
    void OnGiveUpCard(float delay);
    // The phone vibrates along.
    void OnShakeCard(bool shake);

private:
    // Where the row lies.
    struct Spread {
        engine::Point first;
        float step = 0;
        float scale = 1;
    };

    Spread chooseSpread() const;
    void placeCards();
    void OnClickSeeBtn();
    void OnSchDelayShowCardBack();
    void OnSchDelayGiveUpCard();

    TableGameDelegate* m_pTable;
    UISeat m_seat;
    Spread m_spread;
    GCButton* m_pSeeButton = nullptr;
    bool m_bFaceUp = false;
    bool m_bSeeShown = false;
    bool m_bShaking = false;
};
