/*
 * Slides a panel with two choices over the table and takes it away after a choice or a touch
 * beside it. ShowUI starts each slide, and OnCallMoveUIEnd ends it by settling the panel or
 * removing the layer, depending on m_bShown. The choices are carried out by the table, which has
 * to outlive the menu.
 */
#include "Classes/Table/Screen/GamePlayMainMenuLayerVEZ2.h"

#include "Classes/AppFrame/Layout/Elements.h"
#include "Classes/Table/Screen/GamePlayLayerVEZ.h"
#include "Classes/Table/Screen/MyTable.h"

using namespace engine;

namespace {

constexpr FoolImage kShown{"img_GamePlayMenu_BackgroundVEZ.png", {70, 269}};
// The panel waits 100 units above its place, so it slides down by that much.
constexpr FoolImage kHidden = kShown.at({70, 369});
constexpr FoolText kStandUp{"Stand Up", {255, 255, 222}, 14, {84, 22}, {140, 40}};
constexpr FoolText kToLobby = kStandUp.withText("To Lobby").at({84, 66});
constexpr Color kUnavailable{166, 166, 166};

constexpr int kItemsZ = 220;
constexpr float kSlideSeconds = 0.2f;

MenuItem* makeItem(const FoolText& caption, bool available, MenuCallback callback) {
    Label* label = makeLabel(caption);
    if (!available) label->setColor(kUnavailable);
    MenuItem* item = MenuItem::create(label, nullptr, nullptr, std::move(callback));
    item->setPosition(caption.position());
    item->setEnabled(available);
    return item;
}

} // namespace

GamePlayMainMenuLayerVEZ2* GamePlayMainMenuLayerVEZ2::create(GamePlayLayerVEZ* table) {
    return make<GamePlayMainMenuLayerVEZ2>(table);
}

void GamePlayMainMenuLayerVEZ2::onEnter() {
    GCGameLayer::onEnter();
    takeTouches(*this, kMenuTouchPriority);
    addChild(makeDimLayer());
    m_pBackground = addTo(*this, makeSprite(kHidden));

    // In a contest there is no standing up: one plays on, or leaves.
    const bool mayStand = clientState().m_iGameType == kGameTypeNormal && myLogicSeat();
    Menu* items = makeMenu({makeItem(kStandUp, mayStand, {this, &GamePlayMainMenuLayerVEZ2::onRise}),
                            makeItem(kToLobby, true, {this, &GamePlayMainMenuLayerVEZ2::onGotoMainMenu})});
    raiseAbove(*this, *addTo(*m_pBackground, items, kItemsZ));
    ShowUI(true, true);
}

void GamePlayMainMenuLayerVEZ2::onExit() {
    GCGameLayer::onExit();
    // Without a background ShowUI does nothing, and with the flag reset the next showing counts as
    // a change.
    m_pBackground = nullptr;
    m_bShown = false;
}

void GamePlayMainMenuLayerVEZ2::ShowUI(bool show, bool animate) {
    // The flag is set and compared in one step, so a second call to hide does not restart the
    // slide.
    if (!m_pBackground || std::exchange(m_bShown, show) == show) return;

    // Also drops the call at the end of the old slide, which would find the flag changed and
    // remove the menu before it has slid out.
    m_pBackground->stopAllActions();
    if (!animate) return OnCallMoveUIEnd();
    m_pBackground->runAction(action::sequence(action::moveTo(kSlideSeconds, (show ? kShown : kHidden).position()),
                                              action::call([this] { OnCallMoveUIEnd(); })));
}

void GamePlayMainMenuLayerVEZ2::OnCallMoveUIEnd() {
    if (!m_bShown) return closelayer();
    m_pBackground->setPosition(kShown.position());
}

bool GamePlayMainMenuLayerVEZ2::onTouchBegan(const Touch& touch) {
    if (m_pBackground && !isTouchWithin(*this, m_pBackground->boundingBox(), touch)) ShowUI(false, true);
    // A touch beside the menu is claimed as well.
    return true;
}

void GamePlayMainMenuLayerVEZ2::onRise() {
    m_pTable->OnRise();
    ShowUI(false, true);
}

void GamePlayMainMenuLayerVEZ2::onGotoMainMenu() {
    m_pTable->OnGotoMainMenu();
    // Leaves without a slide, and last, as removal may destroy the layer.
    closelayer();
}
