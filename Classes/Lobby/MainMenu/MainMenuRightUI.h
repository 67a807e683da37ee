// The lobby's logo, its centre picture and the column of the four ways into a game.
#pragma once

#include "Classes/AppFrame/Widgets/GCGameLayer.h"

#include <array>

class CMainMenuVEZ;
class GCButton;

class MainMenuRightUI : public GCGameLayer {
public:
    static constexpr int kButtonCount = 4;

    static MainMenuRightUI* create(CMainMenuVEZ* lobby);
    explicit MainMenuRightUI(CMainMenuVEZ* lobby) : m_pLobby(lobby) {}

    void onEnter() override;
    void onExit() override;

    void OnClickButton(const engine::Object* sender);

private:
    CMainMenuVEZ* m_pLobby;
    std::array<GCButton*, kButtonCount> m_pButtons{};
};
