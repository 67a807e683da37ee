/*
 * Shows the newest entry of the client state's horn history in a rolling strip laid over a
 * background picture, and passes touches on the bar to a delegate. The strip is made at creation,
 * while the background comes later through setBackground(), which also places the strip. Until
 * then the bar takes no touches.
 */
#include "Classes/Table/Horn/ControlBroadcast.h"

#include "Classes/AppFrame/Layout/Elements.h"
#include "Classes/AppFrame/Notifications.h"
#include "Classes/AppFrame/Widgets/Modal.h"
#include "Classes/State/ClientState.h"

#include <cstdlib>

using namespace engine;

namespace {

constexpr int kBackgroundZ = 1000;
constexpr int kContentZ = 2000;
constexpr Color kServerLineColor{255, 255, 0};

constexpr int kTestLaughs = 12;
constexpr int kTestNumbers = 1000;

} // namespace

ControlBroadcast* ControlBroadcast::create(const FoolText& style) {
    auto* ticker = make<ControlBroadcast>();
    return ticker->initWithText(style) ? ticker : nullptr;
}

bool ControlBroadcast::initWithText(const FoolText& style) {
    takeTouches(*this, kMenuTouchPriority);
    m_pContent = addTo(*this, BroadcastContent::create(style), kContentZ);
    return m_pContent != nullptr;
}

void ControlBroadcast::setBackground(std::string_view file) {
    if (m_pBackground) {
        m_pBackground->setPicture(file);
    } else {
        m_pBackground = addTo(*this, Sprite::create(file), kBackgroundZ);
    }
    adjustContentPos();
}

void ControlBroadcast::adjustContentPos() {
    if (!m_pBackground) return;
    // Both sizes count: a strip of 200 by 20 on a background 40 high goes to (-100, -10). A new
    // picture may have another height, so setBackground() calls this each time.
    const Size strip = m_pContent->contentSize();
    m_pContent->setPosition({-strip.width / 2, (strip.height - m_pBackground->contentSize().height) / 2});
}

void ControlBroadcast::onEnter() {
    Layer::onEnter();
    observeOncePerFrame(NOTIFICATION_BROADCAST_RESPONSE, &ControlBroadcast::onBroadcastUpdate);
    // The notification tells only of later changes, so this call shows the line that is already in
    // the history.
    onBroadcastUpdate();
}

void ControlBroadcast::onBroadcastUpdate() {
    const std::vector<XiaolabaHistoryItem>& history = clientState().m_vcXiaolabaHistory;
    if (history.empty()) return;
    const XiaolabaHistoryItem& newest = history.back();
    m_pContent->updateMsg(newest.paragraphs(),
                          newest.m_iType == XiaolabaHistoryItem::kFromServer ? kServerLineColor : kWhite);
}

void ControlBroadcast::testMsg() {
    // Gives 144 letters and a number from 0 to 999, which helps to tell one test line from the
    // next.
    std::string text;
    for (int i = 0; i < kTestLaughs; ++i) text += "HaAaHahahaha";
    m_pContent->updateMsg(Paragraphs(text + std::to_string(lrand48() % kTestNumbers)), kWhite);
}

bool ControlBroadcast::isTouchInside(Point point) const {
    return m_pBackground && Rect({}, m_pBackground->contentSize()).contains(point);
}

bool ControlBroadcast::onTouchBegan(const Touch& touch) {
    // Returning false leaves the touch unclaimed. A touch inside an enabled bar is claimed even
    // when there is no delegate to tell.
    if (!m_bEnabled || !isTouchInside(toNodeSpace(touch.location))) return false;
    if (m_pDelegate) m_pDelegate->onControlBroadcastClicked(this);
    return true;
}
