// What opens on top of the table: the chat, the mall, the horn, a player's profile, and the yes/no questions.
#include "Classes/Table/Screen/GamePlayLayer.h"

#include "Classes/AppFrame/Avatar/AvatarControl.h"
#include "Classes/AppFrame/Device/Statistical.h"
#include "Classes/AppFrame/Layout/Elements.h"
#include "Classes/AppFrame/SettingsKeys.h"
#include "Classes/Social/Profile/MyProfileLayer.h"
#include "Classes/Table/Chat/GameChatLayer.h"
#include "Classes/Table/Horn/ControlBroadcast.h"
#include "Classes/Table/Horn/XiaolabaLayer.h"
#include "Classes/Table/Screen/MyTable.h"
#include "Platform/Engine/Services/Settings.h"

using namespace engine;

namespace {

constexpr FoolImage kTicker{"img_Hall_XiaolabaBackground.png", {98, 299}};
constexpr FoolText kTickerText{"", kWhite, 12, {}, {261, 19}};
constexpr int kTickerZ = 71;

} // namespace

void GamePlayLayer::onShowChat() {
    countEvent("onShowChat");
    // The chat panel is made once and opened again later. The test for running keeps a second tap
    // from adding a node that is already on the table.
    if (!m_pChatLayer) m_pChatLayer = GameChatLayer::create(this);
    if (!m_pChatLayer->isRunning()) addChild(m_pChatLayer, kPopupZ);
}

void GamePlayLayer::onMenuMallClicked() {
    countEvent("onMenuMallClicked");
    // Unlike the chat, the mall is made anew each time. The open one is removed while the pointer
    // still names it, since the setter overwrites that pointer.
    removeChild(getMallLayer());
    setMallLayer(MallLayer::create());
    getMallLayer()->m_pDelegate = this;
    addChild(getMallLayer(), kPopupZ);
}

void GamePlayLayer::onShowXiaolaba() {
    countEvent("onShowXiaolaba");
    removeChild(getXiaolabaLayer());
    setXiaolabaLayer(addTo(*this, XiaolabaLayer::create(), kPopupZ));
    getXiaolabaLayer()->m_pDelegate = this;
}

void GamePlayLayer::initXiaoLaBa() {
    // Calling this twice adds one ticker. A player who has never touched the setting gets the
    // ticker, as the default is true.
    if (m_pTicker || !Settings::shared().getBool(UD_KEY_BOOL_SHOWXIAOLABA, true)) return;
    m_pTicker = ControlBroadcast::create(kTickerText);
    m_pTicker->setBackground(kTicker.file());
    m_pTicker->setPosition(kTicker.position());
    m_pTicker->setDelegate(this);
    addChild(m_pTicker, kTickerZ);
}

// The avatar knows its UI position only, so the player is found by turning that back into a logic
// seat. A free seat, a user ID of 0 and a local game open no profile.
void GamePlayLayer::onAvatarClick(AvatarControl* sender) {
    const std::optional<UISeat> seat = UISeat::of(sender->GetUIPos());
    const SuserFullInfo* user = seat ? userAt(GetLogicSeatFromUISeat(*seat)) : nullptr;
    if (!user || user->m_uUserID == 0 || clientState().m_bLocalGame) return;

    removeChild(getMyProfileLayer());
    setMyProfileLayer(MyProfileLayer::create());
    // By now the setter has stored the null, so after a failed creation the getter rightly says
    // that no profile is open.
    if (!getMyProfileLayer()) return;
    getMyProfileLayer()->m_pDelegate = this;
    getMyProfileLayer()->setInitUserInfo(*user, true);
    addChild(getMyProfileLayer(), kPopupZ);
}

// Each exchanged pointer is null before its popup is removed, so nothing can reach a popup through
// its getter while it goes. The chat panel's pointer stays, for the panel is used again. An open
// question is left alone.
void GamePlayLayer::closePopups() {
    removeChild(std::exchange(m_pMallLayer, nullptr));
    removeChild(std::exchange(m_pMyProfileLayer, nullptr));
    removeChild(m_pChatLayer);
    removeChild(std::exchange(m_pXiaolabaLayer, nullptr));
}

// The kind travels with the dialog and comes back in onConfirmationLayerDidOK, which picks the
// action from it, so no member has to remember what was asked.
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
