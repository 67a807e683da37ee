/*
 * Shows the pictures and four game buttons, which all report to one click handler. The handler
 * finds the sender's place in the button array and sends the lobby the command at the same place
 * in the layout table, so the two must keep the same order.
 */
#include "Classes/Lobby/MainMenu/MainMenuRightUI.h"

#include "Classes/AppFrame/Layout/Elements.h"
#include "Classes/AppFrame/Widgets/GCButton.h"
#include "Classes/Lobby/MainMenu/CMainMenuVEZ.h"

namespace {

constexpr FoolImage kLogo{"img_MainMenu_GameLog.png", {486, 297}};
constexpr FoolImage kReception{"img_MainMenu_Reception.png", {312, 160}};

// A row's index is also its button's index. A row too many does not compile, but a row too few
// leaves a last button whose command is 0, kLobbyNoCommand.
constexpr struct {
    FoolButton layout;
    LobbyCommand command;
} kGameButtons[MainMenuRightUI::kButtonCount] = {
    {{"bn_mainmenu_rightui-0.png", {486, 245}}, kLobbyQuickStart},
    {{"bn_mainmenu_rightui-1.png", {486, 189}}, kLobbyNormalRooms},
    {{"bn_mainmenu_rightui-2.png", {486, 133}}, kLobbyTournaments},
    {{"bn_mainmenu_rightui-3.png", {486, 77}}, kLobbySitAndGo},
};

} // namespace

MainMenuRightUI* MainMenuRightUI::create(CMainMenuVEZ* lobby) {
    return engine::make<MainMenuRightUI>(lobby);
}

void MainMenuRightUI::onEnter() {
    GCGameLayer::onEnter();
    addChild(makeSprite(kLogo));
    addChild(makeSprite(kReception));
    for (int i = 0; i < kButtonCount; ++i) {
        m_pButtons[i] = addTo(*this, GCButton::create(kGameButtons[i].layout, {this, &MainMenuRightUI::OnClickButton}));
    }
}

void MainMenuRightUI::onExit() {
    GCGameLayer::onExit();
    m_pButtons = {};
}

void MainMenuRightUI::OnClickButton(const engine::Object* sender) {
    for (int i = 0; i < kButtonCount; ++i) {
        // Empty slots are skipped, and a sender that matches no button does nothing. The third
        // button, for example, matches at i = 2 and sends kLobbyTournaments.
        if (m_pButtons[i] && m_pButtons[i]->IsButtonObject(sender)) {
            m_pLobby->HanleTouchEventByIndex(kGameButtons[i].command);
            return;
        }
    }
}
