// A scrolling list, vertical unless told otherwise, that holds only the rows in view and asks its data source for them.
#pragma once

#include "Platform/Engine/Widgets/ScrollView.h"
#include "Platform/Engine/Widgets/TableViewCell.h"

#include <deque>
#include <map>
#include <vector>

namespace engine {

class TableView;

// It is first asked inside TableView::create, before its caller knows the table.
class TableViewDataSource {
public:
    virtual ~TableViewDataSource() = default;

    virtual int numberOfCellsInTableView(TableView* table) = 0;
    // Override one of the two sizes.
    virtual Size cellSizeForTable(TableView*) { return {}; }
    virtual Size tableCellSizeForIndex(TableView* table, int /*index*/) { return cellSizeForTable(table); }
    // A row from `takeSpareCell` or a new one; null leaves a gap.
    virtual TableViewCell* tableCellAtIndex(TableView* table, int index) = 0;
};

class TableViewDelegate : public ScrollViewDelegate {
public:
    // On release without a drag.
    virtual void tableCellTouched(TableView*, TableViewCell*) {}
};

class TableView : public ScrollView {
public:
    enum class FillOrder { BottomUp, TopDown };

    // Neither the data source nor the delegate is owned. The rows are loaded at once.
    static TableView* create(TableViewDataSource* dataSource, Size viewSize);
    TableView(TableViewDataSource* dataSource, Size viewSize);

    void setDelegate(TableViewDelegate* delegate);
    // A change of either loads the rows anew and shows the top, or the left end.
    void setDirection(Direction direction) override;
    void setFillOrder(FillOrder order);

    // Takes every row off stage and asks for those in view again. The offset is kept, except that when the list's
    // length has changed, a table that showed its top still does, and one left beyond its end comes back into range.
    void reload();

    // Null unless the row is in view.
    TableViewCell* cellAt(int index) const;
    // A row that has left the view, with the children it had; null when there is none.
    TableViewCell* takeSpareCell();
    template <class Cell>
    Cell* takeSpareCell() {
        return dynamic_cast<Cell*>(takeSpareCell());
    }

    bool onTouchBegan(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;

protected:
    void contentMoved() override;

private:
    bool isHorizontal() const { return direction() == Direction::Horizontal; }
    int rowCount() const { return static_cast<int>(m_rowStarts.size()) - 1; }
    Point startOffset() const;
    float distanceAlongList(Point inContainer) const;
    int indexAt(Point world) const;
    Rect rowFrame(int index) const;

    void loadFromStart();
    void measureRows();
    void addRow(int index);
    void retireRowsOutside(int first, int end);

    TableViewDataSource* m_dataSource;
    TableViewDelegate* m_tableDelegate = nullptr;
    FillOrder m_fillOrder = FillOrder::BottomUp;
    // How far along the list each row starts, and at last where the list ends.
    std::vector<float> m_rowStarts{0};
    std::map<int, Ref<TableViewCell>> m_rows;
    std::deque<Ref<TableViewCell>> m_spareRows;
    int m_touchedIndex = TableViewCell::kNoIndex;
};

} // namespace engine
