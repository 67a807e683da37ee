#include "Classes/Table/Widgets/GameSideShowInfo.h"

#include "Classes/AppFrame/Device/Statistical.h"
#include "Classes/AppFrame/Layout/Elements.h"
#include "Classes/AppFrame/Widgets/GCButton.h"
#include "Classes/AppFrame/Widgets/Modal.h"
#include "Classes/Network/NetworkMsgSender.h"
#include "Classes/Table/Common/SeatPlaces.h"

using namespace engine;

namespace {

constexpr FoolImage kHidden = layoutPoint({0, -30});
constexpr FoolImage kBackground{"ZaraZorUduzi/img_GamePlay_sideshow_background.png", {284, 30}};
constexpr FoolText kQuestion{"The previous player is asking for side show.", {255, 255, 0}, 12, {240, 32}, {160, 50}};
constexpr FoolButton kAcceptButton{"bn_msgcenter_accept_s01.png", {390, 30}};
constexpr FoolButton kDenyButton{"bn_msgcenter_deny_s01.png", {345, 30}};

constexpr int kContentZOrder = 1;
constexpr float kSlideSeconds = 0.2f;

} // namespace

GameSideShowInfo* GameSideShowInfo::create(TableGameDelegate* table) {
    return make<GameSideShowInfo>(table);
}

void GameSideShowInfo::onEnter() {
    GCGameLayer::onEnter();
    takeTouches(*this, kMenuTouchPriority);

    addChild(makeSprite(kBackground));
    addChild(makeLabel(kQuestion), kContentZOrder);
    addChild(GCButton::create(kAcceptButton, [this] { OnClickBtn(true); }), kContentZOrder);
    addChild(GCButton::create(kDenyButton, [this] { OnClickBtn(false); }), kContentZOrder);
    setPosition(kHidden.position());
}

void GameSideShowInfo::onExit() {
    GCGameLayer::onExit();
    m_asker.reset();
}

void GameSideShowInfo::ShowSideShowRequest(std::optional<LogicSeat> asker) {
    m_asker = asker;
    if (asker) {
        runAction(action::moveTo(kSlideSeconds, {}));
    } else {
        runAction(action::sequence(action::moveTo(kSlideSeconds, kHidden.position()),
                                   action::call([this] { OnCallAniEnd(); })));
    }
}

void GameSideShowInfo::OnClickBtn(bool accept) {
    countEvent(accept ? "onAllowSideShowRequest" : "onDenySideShowRequest");
    const std::optional<LogicSeat> mySeat = myLogicSeat();
    if (!mySeat || !m_asker) return;

    NetworkMsgSender::sharedNetworkMsgSender()->SideShowResponse(accept, mySeat->number(), m_asker->number());
    ShowSideShowRequest(std::nullopt);
    m_pTable->OnShakeHandCard(m_pTable->GetUISeatFromLogic(*mySeat), false);
}

void GameSideShowInfo::OnCallAniEnd() {
    removeFromParent();
}
