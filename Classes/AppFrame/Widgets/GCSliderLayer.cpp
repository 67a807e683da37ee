/*
 * Lays menu items out in a grid inside a scroll view and tells a tap on one from a drag. Each
 * added item has the whole grid worked out anew: the rows and columns first, the container's size
 * from them, then the scroll offset and the item positions from that size. A touch that begins on
 * an enabled item holds it as pressed until the touch moves, ends or is cancelled.
 */
#include "Classes/AppFrame/Widgets/GCSliderLayer.h"

#include <algorithm>

using namespace engine;

namespace {

// At least one, however small the view.
int itemsAcross(float room, float pitch) {
    // The pitch is tested first, so that a pitch of zero never reaches the division.
    return pitch < 1 ? 1 : std::max(static_cast<int>(room / pitch), 1);
}

// Rounds up, so that a part-filled line counts: 7 items at 3 to a line need 3 lines.
int linesFor(int items, int itemsPerLine) {
    return (items + itemsPerLine - 1) / itemsPerLine;
}

// No spacing follows the last line. Three lines at a pitch of 110, with spacing 10 and margin 20,
// take 330 - 10 + 40 = 360.
float lengthOf(int lines, float pitch, float spacing, float margin) {
    return static_cast<float>(lines) * pitch - spacing + 2 * margin;
}

} // namespace

GCSliderLayer* GCSliderLayer::CreateSliderLayer(Size viewSize, int marginX, int marginY, int spacingX, int spacingY) {
    auto* slider = make<GCSliderLayer>();
    slider->InitWithSliderLayer(viewSize, marginX, marginY, spacingX, spacingY);
    return slider;
}

bool GCSliderLayer::InitWithSliderLayer(Size viewSize, int marginX, int marginY, int spacingX, int spacingY) {
    m_margin = {marginX, marginY};
    m_spacing = {spacingX, spacingY};
    return initWithViewSize(viewSize);
}

void GCSliderLayer::AddSliderItem(MenuItem* item) {
    if (!item || !container()) return;
    // The item has to be in the list before the layout steps, since pitch() and
    // ResetItemPosition() read the first item without checking for an empty list.
    m_vcItems.emplace_back(item);
    container()->addChild(item);

    UpdateHorNumAndVerNum();
    UpdateContainerSize();
    ResetContainerPosition();
    ResetItemPosition();
}

void GCSliderLayer::Clear() {
    // A list may refresh under a finger, whose release must not activate an item that has gone.
    releasePressedItem();
    // The member is emptied before the first item is detached, while the exchanged list holds the
    // references until the loop ends. The container keeps its size until the next item is added.
    for (MenuItem* item : std::exchange(m_vcItems, {})) item->removeFromParent();
}

MenuItem* GCSliderLayer::GetItemByIndex(int index) const {
    return index >= 0 && index < itemCount() ? m_vcItems[index].get() : nullptr;
}

MenuItem* GCSliderLayer::ItemForTouch(Point point) const {
    // Where two boxes overlap, the item added earlier wins.
    for (MenuItem* item : m_vcItems) {
        if (item->boundingBox().contains(point)) return item;
    }
    return nullptr;
}

bool GCSliderLayer::onTouchBegan(const Touch& touch) {
    if (!isShown() || !ScrollView::onTouchBegan(touch)) return false;

    MenuItem* item = ItemForTouch(container()->toNodeSpace(touch.location));
    if (item && item->isEnabled()) {
        m_pPressedItem = item;
        item->selected();
    }
    // The touch is claimed even between items or on a disabled one, so that a drag can start
    // there.
    return true;
}

void GCSliderLayer::onTouchMoved(const Touch& touch) {
    ScrollView::onTouchMoved(touch);
    // Asked after the base class has handled the movement. An item once let go is not pressed
    // again when the finger comes back to it.
    if (isTouchMoved()) releasePressedItem();
}

void GCSliderLayer::onTouchEnded(const Touch& touch) {
    ScrollView::onTouchEnded(touch);
    // The local reference keeps the item through activate(), even if its handler clears this list.
    const Ref<MenuItem> item = releasePressedItem();
    if (item && worldBoundingBox().contains(touch.location)) item->activate();
}

void GCSliderLayer::onTouchCancelled(const Touch& touch) {
    ScrollView::onTouchCancelled(touch);
    releasePressedItem();
}

void GCSliderLayer::UpdateHorNumAndVerNum() {
    if (fillsByColumn()) {
        m_iRows = itemsAcross(viewSize().height - m_margin.height, pitch().height);
        m_iColumns = linesFor(itemCount(), m_iRows);
    } else {
        m_iColumns = itemsAcross(viewSize().width - m_margin.width, pitch().width);
        m_iRows = linesFor(itemCount(), m_iColumns);
    }
}

void GCSliderLayer::UpdateContainerSize() {
    Size size = viewSize();
    if (fillsByColumn()) {
        size.width = std::max(size.width, lengthOf(m_iColumns, pitch().width, m_spacing.width, m_margin.width));
    } else {
        size.height = std::max(size.height, lengthOf(m_iRows, pitch().height, m_spacing.height, m_margin.height));
    }
    container()->setContentSize(size);
}

void GCSliderLayer::ResetContainerPosition() {
    // The offset that shows the top is the view's height less the container's: a view of 300 over
    // a container of 900 gives -600.
    const float showsTop = viewSize().height - container()->contentSize().height * container()->scaleY();
    setContentOffset({0, direction() == Direction::Vertical ? showsTop : 0});
}

void GCSliderLayer::ResetItemPosition() {
    const Point halfItem = m_vcItems.front()->contentSize().centre();
    const Point first{m_margin.width + halfItem.x, container()->contentSize().height - m_margin.height - halfItem.y};
    for (int i = 0; i < itemCount(); ++i) {
        // The cell holds the column in x and the row in y. With three to a line, item 7 stands in
        // column 2, row 1 when filling by column, and in column 1, row 2 when filling by row.
        const Point cell = fillsByColumn() ? Point(i / m_iRows, i % m_iRows) : Point(i % m_iColumns, i / m_iColumns);
        m_vcItems[i]->setPosition({first.x + cell.x * pitch().width, first.y - cell.y * pitch().height});
    }
}

// The first item's size stands for all, so an item of another size would not fit the grid.
Size GCSliderLayer::pitch() const {
    const Size item = m_vcItems.front()->contentSize();
    return {item.width + m_spacing.width, item.height + m_spacing.height};
}

Ref<MenuItem> GCSliderLayer::releasePressedItem() {
    // Emptied before unselected() is called; with nothing pressed, this does nothing and returns
    // null.
    Ref<MenuItem> item = std::exchange(m_pPressedItem, nullptr);
    if (item) item->unselected();
    return item;
}
