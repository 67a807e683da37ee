// The menu that slides down over the dimmed table whenever it is added: "Stand Up" and "To Lobby".
// A touch beside it sends it away again.
#pragma once

#include "Classes/AppFrame/Widgets/GCGameLayer.h"

class GamePlayLayerVEZ;

class GamePlayMainMenuLayerVEZ2 : public GCGameLayer {
public:
    static GamePlayMainMenuLayerVEZ2* create(GamePlayLayerVEZ* table);
    explicit GamePlayMainMenuLayerVEZ2(GamePlayLayerVEZ* table) : m_pTable(table) {}

    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(const engine::Touch& touch) override;

    // Once hidden, the menu removes itself.
    void ShowUI(bool show, bool animate);
    void closelayer() { removeFromParent(); }

private:
    void OnCallMoveUIEnd();
    void onRise();
    void onGotoMainMenu();

    GamePlayLayerVEZ* m_pTable;
    engine::Node* m_pBackground = nullptr;
    bool m_bShown = false;
};
