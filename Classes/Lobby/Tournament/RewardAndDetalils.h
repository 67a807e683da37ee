// The sheet over the sign-up popup: the room's table of placings and prizes, or its description.
#pragma once

#include "Classes/Lobby/Tournament/SignUpWindow.h"
#include "Platform/Engine/Widgets/TableView.h"

class EnterTournamentLayer;

inline constexpr int kSheetRewards = 1;
inline constexpr int kSheetDetails = 2;

class RewardAndDetalils : public SignUpWindow, public engine::TableViewDataSource {
public:
    // Null without a room.
    static RewardAndDetalils* create(EnterTournamentLayer* popup, TournamentRoomPtr room, int mode);
    RewardAndDetalils(EnterTournamentLayer* popup, TournamentRoomPtr room, int mode);

    void onEnter() override;
    // Puts the sheet and its controls ahead of all that the popup has registered so far.
    void takeTouchesFirst();

    int numberOfCellsInTableView(engine::TableView* table) override;
    engine::Size cellSizeForTable(engine::TableView* table) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, int index) override;

private:
    void ShowTournamenReward();
    void ShowTournamenRoomDetail();
    void OnClickClose() override;

    EnterTournamentLayer* m_pPopup;
    int m_iMode;
    engine::Ref<engine::Layer> m_pCloseButton;
    engine::Ref<engine::TableView> m_pTable;
};
