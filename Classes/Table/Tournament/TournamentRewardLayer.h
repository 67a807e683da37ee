// The popup of the tournament panel: the tournament's name and its prizes by placing. A touch beside it closes it.
#pragma once

#include "Classes/AppFrame/Widgets/GCGameLayer.h"
#include "Platform/Engine/Widgets/TableView.h"

class TournamentGameInfo;

class TournamentRewardLayer : public GCGameLayer, public engine::TableViewDataSource {
public:
    static TournamentRewardLayer* create(TournamentGameInfo* panel);
    explicit TournamentRewardLayer(TournamentGameInfo* panel) : m_pPanel(panel) {}

    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(const engine::Touch& touch) override;

    // Whether a point of the panel's space lies on the popup at its full size.
    bool OnTouchIt(engine::Point point) const;

    int numberOfCellsInTableView(engine::TableView*) override;
    engine::Size cellSizeForTable(engine::TableView*) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, int index) override;

private:
    TournamentGameInfo* m_pPanel;
    engine::Node* m_pBackground = nullptr;
};
