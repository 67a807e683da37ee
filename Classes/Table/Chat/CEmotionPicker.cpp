/*
 * Fills a scrolling window with a grid of emotion buttons, rebuilt on each entry. A button's tag
 * is its emotion number, which also picks its picture, so OnEmotionPicked can send the tag as it
 * is. After a tap the delegate is told to close, whether or not anything was sent.
 */
#include "Classes/Table/Chat/CEmotionPicker.h"

#include "Classes/AppFrame/Layout/Elements.h"
#include "Classes/Table/Screen/MyTable.h"

#include <fmt/format.h>

using namespace engine;

namespace {

constexpr int kEmotionCount = 22;

constexpr FoolControl kWindow{{350, 234}, {109, 26}};
constexpr FoolControl kCell{{40, 40}};
// Around the grid. The faces themselves stand side by side, and the indent puts their lines in the window's middle.
constexpr FoolControl kGap{{10, 10}};
constexpr float kIndent = 25;

} // namespace

CEmotionPicker* CEmotionPicker::create() {
    return makeAndInit<CEmotionPicker>();
}

std::string CEmotionPicker::GetEmotionFilenameFromIndex(int emotion) {
    return emotion >= 1 && emotion <= kEmotionCount ? fmt::format("emotion/bn_emotion{}_s01.png", emotion) : "";
}

bool CEmotionPicker::init() {
    m_pScrollView = addTo(*this, ScrollView::create(kWindow.size()));
    m_pScrollView->setPosition(kWindow.position());
    m_pScrollView->setDirection(ScrollView::Direction::Vertical);
    m_pScrollView->setTouchPriority(kMenuTouchPriority);
    m_pScrollView->setSwallowsTouches(true);
    return true;
}

void CEmotionPicker::onEnter() {
    Layer::onEnter();
    InitEmotions();
}

void CEmotionPicker::InitEmotions() {
    const Size cell = kCell.size();
    const Size gap = kGap.size();
    // A width of 350 over 50 for a cell and its gap gives 7 columns; 22 faces then need 28 / 7 = 4
    // rows, rounded up.
    const int columns = static_cast<int>(kWindow.size().width / (cell.width + gap.width));
    const int rows = (kEmotionCount + columns - 1) / columns;

    m_pScrollView->container()->removeAllChildren();
    Menu* grid = addTo(*m_pScrollView->container(), makeMenu());
    for (int i = 0; i < kEmotionCount; ++i) {
        const std::string picture = GetEmotionFilenameFromIndex(i + 1);
        // Heights count upwards, so the first face gets row 3, the top one, and the last (i = 21)
        // gets column 0 of row 0.
        const Point place(i % columns, rows - 1 - i / columns);
        MenuItem* face = addTo(*grid, makeMenuItem({picture, {}}, {this, &CEmotionPicker::OnEmotionPicked}), 0, i + 1);
        face->setAnchor({0, 0});
        // The gap is added once, not per cell. Columns start at 35 and the seventh ends at 315,
        // which leaves 35 on the right as well.
        face->setPosition({kIndent + gap.width + place.x * cell.width, gap.height + place.y * cell.height});
    }

    const float gridHeight = static_cast<float>(rows) * cell.height + 2 * gap.height;
    // Brings the top of the grid to the top of the window: a height of 180 in a window of 234
    // gives an offset of 54.
    m_pScrollView->setContentOffset({0, kWindow.size().height - gridHeight});
}

void CEmotionPicker::OnEmotionPicked(MenuItem* face) {
    if (requireMySeat()) onSendEmotion(face->tag());
    closeLayer();
}

void CEmotionPicker::onSendEmotion(int emotion) {
    sayAtTable(GameServer::CHAT_TYPE_EMOTION, std::to_string(emotion));
}

void CEmotionPicker::closeLayer() {
    if (m_pDelegate) m_pDelegate->OnEmotionPickerClosed();
}
