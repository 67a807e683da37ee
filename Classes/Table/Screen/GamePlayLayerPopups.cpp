// What opens on top of the table: the chat, the mall, the horn, a player's profile, and the yes/no questions.
#include "Classes/Table/Screen/GamePlayLayer.h"

#include "Classes/AppFrame/Avatar/AvatarControl.h"
#include "Classes/AppFrame/Device/Statistical.h"
#include "Classes/AppFrame/Layout/Elements.h"
#include "Classes/Table/Screen/MyTable.h"

using namespace engine;

void GamePlayLayer::onShowChat() {
    countEvent("onShowChat");
    // TODO: GameChatLayer
}

void GamePlayLayer::onMenuMallClicked() {
    countEvent("onMenuMallClicked");
    removeChild(getMallLayer());
    setMallLayer(MallLayer::create());
    getMallLayer()->m_pDelegate = this;
    addChild(getMallLayer(), kPopupZ);
}

void GamePlayLayer::onShowXiaolaba() {
    countEvent("onShowXiaolaba");
    // TODO: XiaolabaLayer, and the ticker
}

void GamePlayLayer::onAvatarClick(AvatarControl*) {
    // TODO: MyProfileLayer
}

void GamePlayLayer::closePopups() {
    removeChild(std::exchange(m_pMallLayer, nullptr));
    // TODO: the chat, the horn and the profile
}

void GamePlayLayer::askToConfirm(const std::string& question, ConfirmationKind kind) {
    removeChild(getConfirmationLayer());
    setConfirmationLayer(ConfirmationLayer::ask(*this, this, question, kind));
}

void GamePlayLayer::onConfirmationLayerDidOK(void* kind) {
    switch (confirmationKindOf(kind)) {
    case ConfirmationKind::LeaveTable: BackToMainMenu(); break;
    case ConfirmationKind::BuyChips: onMenuMallClicked(); break;
    case ConfirmationKind::StandUp: SendRise(); break;
    default: break;
    }
}
