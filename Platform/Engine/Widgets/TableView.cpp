/*
 * Lays rows of differing lengths along one axis as a list of running starts, and keeps on stage
 * only those that the scroll offset brings into view. Measuring fills the starts and sizes the
 * container; contentMoved then searches the starts for the visible range, retires the rows outside
 * it and asks the data source for the ones that are new. Retired rows wait in a queue from which
 * the data source may take them back. Direction and fill order are settled in the helpers that
 * convert between container points and distance along the list.
 */
#include "Platform/Engine/Widgets/TableView.h"

#include "Platform/Engine/Widgets/Reach.h"

#include <algorithm>

namespace engine {

namespace {

// A data source that makes every row anew never takes any.
constexpr std::size_t kMostSpareRows = 32;
// A row that only touches the view's edge is not in view, whatever the rounding says.
constexpr float kEdgeTolerance = 0.01f;

} // namespace

TableView* TableView::create(TableViewDataSource* dataSource, Size viewSize) {
    auto* table = make<TableView>(dataSource, viewSize);
    table->loadFromStart();
    return table;
}

TableView::TableView(TableViewDataSource* dataSource, Size viewSize) : m_dataSource(dataSource) {
    initWithViewSize(viewSize);
    // The qualified call passes over this class's override, which may load rows and is not wanted
    // during construction.
    ScrollView::setDirection(Direction::Vertical);
}

void TableView::setDelegate(TableViewDelegate* delegate) {
    // Kept here as well as in the base class, because taps on rows need the wider interface.
    m_tableDelegate = delegate;
    ScrollView::setDelegate(delegate);
}

void TableView::setDirection(Direction direction) {
    if (direction == this->direction()) return;
    ScrollView::setDirection(direction);
    loadFromStart();
}

void TableView::setFillOrder(FillOrder order) {
    // The new order is stored before loading, as the row frames depend on it.
    if (std::exchange(m_fillOrder, order) != order) loadFromStart();
}

void TableView::loadFromStart() {
    // The range from 0 to 0 is empty, so all rows are retired.
    retireRowsOutside(0, 0);
    measureRows();
    setContentOffset(startOffset());
}

void TableView::reload() {
    // Keeps the table alive should the data source drop it during its callbacks.
    const Ref<TableView> self = this;
    // Both this and the old length must be taken before measureRows replaces the starts.
    const bool showedStart = (contentOffset() - startOffset()).length() < kEdgeTolerance;
    const float oldLength = m_rowStarts.back();
    retireRowsOutside(0, 0);
    measureRows();

    // The offset stays as it is here, so the rows retired above are fetched again by a direct
    // call.
    if (m_rowStarts.back() == oldLength) return contentMoved();
    if (showedStart) return moveContent(startOffset());
    const Rect range = restingRange();
    moveContent({std::clamp(contentOffset().x, range.left(), range.right()),
                 std::clamp(contentOffset().y, range.bottom(), range.top())});
}

void TableView::measureRows() {
    const int count = m_dataSource ? m_dataSource->numberOfCellsInTableView(this) : 0;
    // Sizes of 30, 50 and 20 give starts 0, 30, 80 and 100: one entry more than there are rows.
    // Negative sizes count as 0, which keeps the list in the ascending order that the binary
    // searches need.
    m_rowStarts.assign(1, 0);
    for (int index = 0; index < count; ++index) {
        const Size size = m_dataSource->tableCellSizeForIndex(this, index);
        m_rowStarts.push_back(m_rowStarts.back() + std::max(isHorizontal() ? size.width : size.height, 0.0f));
    }

    const float length = m_rowStarts.back();
    container()->setContentSize(isHorizontal() ? Size(length, viewSize().height) : Size(viewSize().width, length));
}

Point TableView::startOffset() const {
    return {0, minContentOffset().y};
}

float TableView::distanceAlongList(Point inContainer) const {
    if (isHorizontal()) return inContainer.x;
    // Container heights grow upwards, so top-down order measures from the upper end: in a list of
    // length 100, y 90 is at distance 10.
    return m_fillOrder == FillOrder::TopDown ? m_rowStarts.back() - inContainer.y : inContainer.y;
}

Rect TableView::rowFrame(int index) const {
    const float start = m_rowStarts[index];
    const float end = m_rowStarts[index + 1];
    if (isHorizontal()) return {start, 0, end - start, viewSize().height};
    // Top-down, a row from 30 to 80 in a list of 100 has its lower edge at 20.
    return {0, m_fillOrder == FillOrder::TopDown ? m_rowStarts.back() - end : start, viewSize().width, end - start};
}

int TableView::indexAt(Point world) const {
    const float distance = distanceAlongList(container()->toNodeSpace(world));
    // Finds the first start beyond the point; the row before it holds the point. With starts 0,
    // 30, 80 and 100, distance 30 belongs to row 1. A point before the list gives -1, which equals
    // kNoIndex.
    const auto next = std::upper_bound(m_rowStarts.begin(), m_rowStarts.end(), distance);
    return next == m_rowStarts.end() ? TableViewCell::kNoIndex : static_cast<int>(next - m_rowStarts.begin()) - 1;
}

void TableView::contentMoved() {
    const Rect view(Point() - contentOffset(), viewSize());
    // In top-down order the view's upper edge comes first along the list, hence the sorting.
    const auto [from, to] =
        std::minmax({distanceAlongList(view.origin), distanceAlongList({view.right(), view.top()})});
    const auto starts = m_rowStarts.begin();
    // With starts 0, 30, 80 and 100 and a view from 35 to 90, first is 1 and end is 3, so rows 1
    // and 2 show. Leaving the first entry out of this search, and the last out of the next, keeps
    // both results between 0 and the row count.
    const auto first =
        static_cast<int>(std::upper_bound(starts + 1, m_rowStarts.end(), from + kEdgeTolerance) - starts) - 1;
    const auto end = static_cast<int>(std::lower_bound(starts, m_rowStarts.end() - 1, to - kEdgeTolerance) - starts);

    // Retiring comes first, so that rows just leaving can serve as spares for those entering.
    retireRowsOutside(first, end);
    for (int index = first; index < end; ++index) {
        if (!m_rows.contains(index)) addRow(index);
    }
}

void TableView::addRow(int index) {
    // The data may have shrunk since the last reload.
    if (index >= m_dataSource->numberOfCellsInTableView(this)) return;
    TableViewCell* row = m_dataSource->tableCellAtIndex(this, index);
    // The data source may have reloaded the table while making the row; rowFrame reads the start
    // after this index, so the count is checked again.
    if (!row || index >= rowCount()) return;

    const Rect frame = rowFrame(index);
    row->setIndex(index);
    row->setPosition(frame.origin);
    row->setContentSize(frame.size);
    m_rows[index] = row;
    container()->addChild(row);
}

void TableView::retireRowsOutside(int first, int end) {
    // These references keep the rows alive, and m_rows is already up to date when removeFromParent
    // runs.
    std::vector<Ref<TableViewCell>> leaving;
    for (const auto& [index, row] : m_rows) {
        if (index < first || index >= end) leaving.push_back(row);
    }
    std::erase_if(m_rows, [&](const auto& entry) { return entry.first < first || entry.first >= end; });

    for (const Ref<TableViewCell>& row : leaving) {
        row->removeFromParent();
        m_spareRows.push_back(row);
        // Drops the row that has waited longest.
        if (m_spareRows.size() > kMostSpareRows) m_spareRows.pop_front();
    }
}

TableViewCell* TableView::cellAt(int index) const {
    const auto found = m_rows.find(index);
    return found == m_rows.end() ? nullptr : found->second.get();
}

TableViewCell* TableView::takeSpareCell() {
    if (m_spareRows.empty()) return nullptr;
    TableViewCell* row = m_spareRows.front();
    // The queue may hold the last reference, so the pool takes one before the row is popped.
    AutoreleasePool::keep(row);
    m_spareRows.pop_front();
    return row;
}

bool TableView::onTouchBegan(const Touch& touch) {
    if (!ScrollView::onTouchBegan(touch)) return false;
    // The row is fixed at the press; the release reports this one if it is still in view.
    m_touchedIndex = indexAt(touch.location);
    return true;
}

void TableView::onTouchEnded(const Touch& touch) {
    // Asked before the base class ends the touch and can change its drag state.
    const bool isTap = !isTouchMoved() && isInSight(*this, touch.location);
    ScrollView::onTouchEnded(touch);

    // Holds the row while the delegate runs, which may reload the table.
    const Ref<TableViewCell> row = cellAt(m_touchedIndex);
    if (isTap && row && m_tableDelegate) m_tableDelegate->tableCellTouched(this, row);
}

} // namespace engine
