// The modal box that ends a tournament game: a podium place with the chips won, or else the placing alone.
// The table holds the main-message lock when it adds the box, and the OK button gives that count back.
#pragma once

#include "Classes/AppFrame/Widgets/GCGameLayer.h"
#include "Classes/Table/Common/TableDelegates.h"

class TournamentResultLayer : public GCGameLayer {
public:
    static TournamentResultLayer* create(TableGameDelegate* table);
    explicit TournamentResultLayer(TableGameDelegate* table) : m_pTable(table) {}

    // Before the box is added.
    void InitTournamentResultInfo(int placing, std::int64_t chipsWon);

    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(const engine::Touch&) override { return true; }

private:
    void showPodium();
    void showTryAgain();
    void updateFrame();
    void OnClickBtn();

    TableGameDelegate* m_pTable;
    int m_iPlacing = 0;
    std::int64_t m_llChipsWon = 0;
    int m_iAnimationStep = 0;
};
