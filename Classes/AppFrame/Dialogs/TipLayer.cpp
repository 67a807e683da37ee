/*
 * Shows a toast on the root scene and remembers it in one file-wide pointer. A new toast first
 * removes the old one. Time limit, touch and outside callers all end it through destoryTip, and
 * the destructor clears the pointer when a toast goes some other way.
 */
#include "Classes/AppFrame/Dialogs/TipLayer.h"

#include "Classes/AppFrame/App/RootScene.h"
#include "Classes/AppFrame/Layout/Elements.h"
#include "Classes/AppFrame/Widgets/Modal.h"

using namespace engine;

namespace {

constexpr auto kText = FoolText("", kWhite, 20, {284, 160}).otherSizes({18, 25, 25, 20});
constexpr FoolImage kBackground{"img_RoundCornerBackground.png", {284, 160}};
constexpr Size kPadding{16, 4};

// A text of more bytes wraps at the width of as many blanks.
constexpr std::size_t kLineLength = 70;

// A plain pointer that does not keep the toast alive.
TipLayer* s_pCurrent = nullptr;

} // namespace

void TipLayer::showTip(const std::string& text, int seconds, bool swallow, bool closeOnTouch) {
    showTip(Paragraphs(text), seconds, swallow, closeOnTouch);
}

void TipLayer::showTip(const Paragraphs& text, int seconds, bool swallow, bool closeOnTouch) {
    destoryTip();
    s_pCurrent = make<TipLayer>(text, seconds, swallow, closeOnTouch);
    s_pCurrent->init();
    RootScene::sharedRootScene()->addChild(s_pCurrent, kTopZOrder);
}

void TipLayer::destoryTip() {
    // The pointer is cleared before the removal, which may destroy the toast.
    if (TipLayer* tip = std::exchange(s_pCurrent, nullptr)) tip->removeFromParent();
}

TipLayer::TipLayer(const Paragraphs& text, int seconds, bool swallow, bool closeOnTouch)
    : m_strText(text.text), m_paragraphStarts(text.starts), m_iSeconds(seconds), m_bSwallow(swallow),
      m_bCloseOnTouch(closeOnTouch) {}

TipLayer::~TipLayer() {
    // An older toast may be destroyed when a newer one is already current, and must not clear the
    // newer one's pointer.
    if (s_pCurrent == this) s_pCurrent = nullptr;
}

bool TipLayer::init() {
    if (!m_strText.empty()) addText();
    if (m_bSwallow) takeTouches(*this, kTopTouchPriority);
    if (m_iSeconds != 0) scheduleOnce(&TipLayer::timeout, static_cast<float>(m_iSeconds));
    return true;
}

bool TipLayer::onTouchBegan(const Touch&) {
    // The toast may be gone after this call, so no member may be used below it.
    if (m_bCloseOnTouch) destoryTip();
    return true;
}

void TipLayer::addText() {
    Label* label = makeLabel(kText, m_strText);
    if (!m_paragraphStarts.empty()) {
        Paragraphs paragraphs(m_strText);
        paragraphs.starts = m_paragraphStarts;
        label->setText(paragraphs);
    }
    // Bytes are counted, not letters: with three-byte characters, 23 of them (69 bytes) stay on
    // one line and 24 (72) wrap.
    if (m_strText.size() > kLineLength) {
        label->setBox({makeLabel(kText, std::string(kLineLength, ' '))->contentSize().width, 0});
    }
    // A line of nearly 70 letters is wider than the window.
    shrinkToWidth(*label, winSize.width - 2 * kPadding.width);

    // Read after the shrinking, since the bounding box includes the scale. In a window 568 wide
    // the text takes at most 536 and the background 552.
    const Size size = label->boundingBox().size;
    addChild(makeNineSlice(kBackground, {size.width + kPadding.width, size.height + kPadding.height}));
    addChild(label);
}

void TipLayer::timeout() {
    destoryTip();
}
