// The horn panel: the lines that have gone out to the whole hall, and a field in which a player who owns horns adds
// one.
#pragma once

#include "Classes/Table/Horn/HornDelegates.h"
#include "Platform/Engine/Nodes/ColorLayer.h"
#include "Platform/Engine/Widgets/EditBox.h"
#include "Platform/Engine/Widgets/MenuItem.h"
#include "Platform/Engine/Widgets/TableView.h"

class XiaolabaLayer : public engine::ColorLayer,
                      private engine::TableViewDataSource,
                      private engine::TableViewDelegate {
public:
    static XiaolabaLayer* create();
    XiaolabaLayer();

    bool init() override;
    void onEnter() override;
    bool onTouchBegan(const engine::Touch&) override { return true; }

    // Lets me type and send only while I own a horn.
    void onXiaolabaNoUpdated();
    // Whether the touch lies where the frame of an ordinary popup would be.
    bool isTouchInside(const engine::Touch& touch) const;
    // Keeps what has been typed for the next time.
    void closeLayer();

    XiaolabaLayerDelegate* m_pDelegate = nullptr;

private:
    void addHistory();
    void addInput();

    // Lines come in bursts, so the list catches up with them on a timer.
    void onXiaolabaUpdated() { m_bNeedsReload = true; }
    void time2ReloadData();

    int numberOfCellsInTableView(engine::TableView*) override;
    engine::Size cellSizeForTable(engine::TableView*) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* list, int index) override;
    void tableCellTouched(engine::TableView*, engine::TableViewCell* row) override;

    void onSend();
    void onClose() { closeLayer(); }

    engine::Ref<engine::TableView> m_pHistory;
    engine::Ref<engine::EditBox> m_pEditBox;
    engine::Ref<engine::MenuItem> m_pSendItem;
    bool m_bNeedsReload = true;
    std::size_t m_uRowCount = 0; // at the last reload
};
