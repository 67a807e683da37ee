// The panel that asks me to accept or deny a side show. While it is on stage nothing else can be touched.
#pragma once

#include "Classes/AppFrame/Widgets/GCGameLayer.h"
#include "Classes/Table/Common/TableDelegates.h"

class GameSideShowInfo : public GCGameLayer {
public:
    static GameSideShowInfo* create(TableGameDelegate* table);
    explicit GameSideShowInfo(TableGameDelegate* table) : m_pTable(table) {}

    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(const engine::Touch&) override { return true; }

    // Slides in for that seat's request. With none it slides out, and then removes itself.
    void ShowSideShowRequest(std::optional<LogicSeat> asker);

private:
    void OnClickBtn(bool accept);
    void OnCallAniEnd();

    TableGameDelegate* m_pTable;
    std::optional<LogicSeat> m_asker;
};
