/*
 * Runs one banner through a fixed chain: showMsg replaces the current banner and starts moveDown,
 * whose end schedules the stay, whose end starts the move up, whose end removes the banner.
 * s_pCurrent points to the banner on show, and the root scene holds it as a child.
 */
#include "Classes/AppFrame/Dialogs/CCurtainDownMsg.h"

#include "Classes/AppFrame/App/RootScene.h"
#include "Classes/AppFrame/Layout/Elements.h"
#include "Classes/AppFrame/Widgets/Modal.h"

using namespace engine;

namespace {

constexpr FoolImage kStrip{"img_GamePlay_CurtainDown.png"};
constexpr auto kText = FoolText("", kWhite, 12, {0, 18}, {460, 22})
                           .otherSizes({12, 18, 18, 12})
                           .otherBoxes({{460, 22}, {448, 42}, {448, 42}, {460, 22}})
                           .otherPositions({{0, 24}, {0, 38}, {0, 38}, {0, 21}});
constexpr float kGapAboveWindow = 2;

CCurtainDownMsg* s_pCurrent = nullptr;

} // namespace

void CCurtainDownMsg::showMsg(const std::string& text, float downSeconds, float staySeconds, float upSeconds) {
    showMsg(Paragraphs(text), downSeconds, staySeconds, upSeconds);
}

void CCurtainDownMsg::showMsg(const Paragraphs& text, float downSeconds, float staySeconds, float upSeconds) {
    destoryMsg();
    s_pCurrent = make<CCurtainDownMsg>(text, downSeconds, staySeconds, upSeconds);
    s_pCurrent->init();
    RootScene::sharedRootScene()->addChild(s_pCurrent, kTopZOrder);
    s_pCurrent->moveDown();
}

void CCurtainDownMsg::destoryMsg() {
    // The pointer is cleared before the removal, so nothing reached from there still finds the old
    // banner as the current one.
    if (CCurtainDownMsg* banner = std::exchange(s_pCurrent, nullptr)) banner->removeFromParent();
}

CCurtainDownMsg::CCurtainDownMsg(Paragraphs text, float downSeconds, float staySeconds, float upSeconds)
    : m_text(std::move(text)), m_fDownTime(downSeconds), m_fStayTime(staySeconds), m_fUpTime(upSeconds) {}

CCurtainDownMsg::~CCurtainDownMsg() {
    // Covers a banner that goes away with its scene. The comparison matters when an old banner is
    // destroyed late: it must not clear the pointer to its successor.
    if (s_pCurrent == this) s_pCurrent = nullptr;
}

bool CCurtainDownMsg::init() {
    m_pBackground = addTo(*this, makeSprite(kStrip), kTopZOrder);
    m_pBackground->setPosition(hiddenPosition());

    Label* label = addTo(*m_pBackground, makeLabel(kText, ""));
    label->setText(m_text);
    // The text is a child of the strip and slides with it; only the height comes from the layout,
    // while the middle follows the picture's width.
    label->setPosition({m_pBackground->contentSize().width / 2, kText.position().y});
    return true;
}

Point CCurtainDownMsg::shownPosition() const {
    return {winSize.width / 2, winSize.height - m_pBackground->contentSize().height / 2};
}

Point CCurtainDownMsg::hiddenPosition() const {
    // In a window 320 high, a strip of 40 rests at 300 and hides at 342, its lower edge 2 above
    // the window.
    return shownPosition() + Point(0, m_pBackground->contentSize().height + kGapAboveWindow);
}

void CCurtainDownMsg::moveDown() {
    m_pBackground->runAction(
        action::sequence(action::moveTo(m_fDownTime, shownPosition()), action::call([this] { MoveDownActionEnd(); })));
}

void CCurtainDownMsg::MoveDownActionEnd() {
    scheduleOnce(&CCurtainDownMsg::onTimeAtMoveUp, m_fStayTime);
}

void CCurtainDownMsg::onTimeAtMoveUp() {
    m_pBackground->runAction(
        action::sequence(action::moveTo(m_fUpTime, hiddenPosition()), action::call([this] { MoveUpActionEnd(); })));
}

void CCurtainDownMsg::MoveUpActionEnd() {
    destoryMsg();
}
