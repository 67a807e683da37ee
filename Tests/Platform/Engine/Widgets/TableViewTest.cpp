/*
 * Tests a table whose data source and delegate are the fixture itself: the table asks it for a row
 * count, sizes and cells, and tells it of touched rows. `shownRows()` reads the numbers on screen
 * back in order, and `events` collects the touches on rows and on their buttons. The data changes
 * when a test sets `rowCount`, and the table learns of it at `reload()`. Nine rows of 30 are 270
 * high, so the top of such a list is at the offset 90 - 270 = -180.
 */
#include "Platform/Engine/Widgets/TableView.h"
#include "Tests/Platform/Engine/Widgets/WidgetTest.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr Size kRowSize{50, 30};
constexpr int kNameTag = 1;

// A table of 120x90 at (100, 100), which shows three rows. Each has its number at the left and a button at the right.
class TableViewTest : public WidgetTest, public TableViewDataSource, public TableViewDelegate {
protected:
    void open(int rows, TableView::FillOrder order = TableView::FillOrder::TopDown) {
        // The table may ask for rows as soon as it has its source, so the count comes first.
        rowCount = rows;
        table = TableView::create(this, {120, 90});
        table->setFillOrder(order);
        table->setDelegate(this);
        table->setPosition({100, 100});
        scene->addChild(table);
    }

    void reloadWith(int rows) {
        rowCount = rows;
        table->reload();
    }

    // From the top, or from the left.
    static std::string shownRows() {
        std::vector<Appearance> shown = Director::shared().describeFrame();
        std::sort(shown.begin(), shown.end(), [](const Appearance& a, const Appearance& b) {
            // Down the screen the top edge falls, and across it the left edge grows. Both raise
            // left minus top, so one key serves either direction.
            return a.bounds.left() - a.bounds.top() < b.bounds.left() - b.bounds.top();
        });
        std::string names;
        for (const Appearance& name : shown) names += (names.empty() ? "" : " ") + name.content;
        return names;
    }

    static Point nameInLine(int line) { return {110, 175 - line * kRowSize.height}; }
    static Point buttonInLine(int line) { return {190, 175 - line * kRowSize.height}; }

    int numberOfCellsInTableView(TableView*) override { return rowCount; }
    Size tableCellSizeForIndex(TableView*, int index) override { return index == tallRow ? Size(50, 60) : kRowSize; }

    TableViewCell* tableCellAtIndex(TableView* asking, int index) override {
        EXPECT_LT(index, rowCount);
        // Returns early, so that no spare cell is taken and then dropped.
        if (index == nullRow) return nullptr;
        TableViewCell* row = asking->takeSpareCell();
        if (!row) row = makeRow();
        // A spare cell still bears its former number, so the text is set whether the cell is new
        // or not.
        row->childByTag<Label>(kNameTag)->setText(std::to_string(index));
        return row;
    }

    void tableCellTouched(TableView*, TableViewCell* row) override { report("row", *row); }

    TableViewCell* makeRow() {
        ++rowsMade;
        TableViewCell* row = TableViewCell::create();
        Label* name = Label::create("", "Arial", 12);
        name->setPosition({10, 15});
        row->addChild(name, 0, kNameTag);
        MenuItem* button = item("", {90, 15});
        // Asks the row for its index at the time of the touch, because the cell may serve another
        // index by then.
        button->setCallback([this, row](MenuItem*) { report("button", *row); });
        addMenu(*row, {button});
        return row;
    }

    void report(std::string_view what, const TableViewCell& row) {
        // The row is read before `afterReport` runs, which may reload or remove the table.
        events.push_back(fmt::format("{} {}", what, row.index()));
        if (afterReport) afterReport();
    }

    TableView* table = nullptr;
    int rowCount = 0;
    int rowsMade = 0;
    int tallRow = -1;
    int nullRow = -1;
    std::function<void()> afterReport;
};

TEST_F(TableViewTest, AFirstLoadShowsTheTopInEitherFillOrderAndTheLeftWhenHorizontal) {
    open(9, TableView::FillOrder::BottomUp);
    EXPECT_EQ(shownRows(), "8 7 6");
    EXPECT_EQ(table->contentOffset(), Point(0, 90 - 270));
    tap(nameInLine(0));

    table->setFillOrder(TableView::FillOrder::TopDown);
    EXPECT_EQ(shownRows(), "0 1 2");
    table->setContentOffset({0, 0});
    EXPECT_EQ(shownRows(), "6 7 8");

    table->setDirection(ScrollView::Direction::Horizontal);
    EXPECT_EQ(shownRows(), "0 1 2");
    // The finger moves 107, of which 7 go to the threshold, so the content moves 100, or two rows
    // of 50. The tap at x = 160 then falls in row 3.
    pull({210, 180}, {103, 180});
    EXPECT_EQ(shownRows(), "2 3 4");
    tap({160, 180});
    EXPECT_THAT(events, ElementsAre("row 8", "row 3"));
}

TEST_F(TableViewTest, ItHoldsOnlyTheRowsInViewAndUsesThemAgain) {
    open(500);
    for (int throws = 0; throws < 5; ++throws) drag(nameInLine(2), nameInLine(-4));
    wait(3);

    EXPECT_LT(table->container()->children().size(), 5);
    EXPECT_EQ(table->cellAt(0), nullptr);
    // A view of 90 that begins inside a row of 30 touches four of them.
    EXPECT_EQ(rowsMade, 4);
    EXPECT_THAT(events, IsEmpty());

    table->setContentOffset({0, 5000});
    EXPECT_EQ(shownRows(), "");
}

TEST_F(TableViewTest, ATapReportsTheRowUnderItAndNothingElseDoes) {
    tallRow = 0;
    nullRow = 2;
    open(9);
    tap(nameInLine(1));
    tap(nameInLine(2));
    EXPECT_THAT(takeEvents(), ElementsAre("row 0", "row 1"));

    pull(nameInLine(2), nameInLine(2) + Point(0, 67));
    EXPECT_EQ(shownRows(), "1 3");
    tap(nameInLine(1));
    drag(nameInLine(0), {400, nameInLine(0).y});
    drag(nameInLine(2), nameInLine(-2));
    tap(nameInLine(1)); // catches the glide

    tallRow = -1;
    reloadWith(1);
    tap(nameInLine(1));
    EXPECT_THAT(events, IsEmpty());
}

TEST_F(TableViewTest, AReloadPutsTheRowsButtonsAheadOfTheTableAgain) {
    open(9);
    // Adding the table at the menus' priority puts it ahead of the buttons already there, so the
    // first tap goes to the row.
    TouchDispatcher::shared().add(*table, kMenuTouchPriority, true);
    tap(buttonInLine(1));
    table->reload();
    tap(buttonInLine(1));

    EXPECT_THAT(events, ElementsAre("row 1", "button 1"));
}

TEST_F(TableViewTest, ARowsOwnCallbackMayReloadOrRemoveTheTable) {
    open(4);
    afterReport = [&] { reloadWith(rowCount - 1); };
    tap(buttonInLine(2));
    tap(nameInLine(2));
    tap(buttonInLine(2));
    EXPECT_EQ(shownRows(), "0 1");

    afterReport = [&] { table->removeFromParent(); };
    tap(nameInLine(0));
    tap(buttonInLine(1));
    EXPECT_THAT(events, ElementsAre("button 2", "row 2", "row 0"));
}

TEST_F(TableViewTest, AReloadKeepsTheOffsetButNeverLosesSightOfAListThatChangedItsLength) {
    open(0);
    reloadWith(2);
    reloadWith(9);
    EXPECT_EQ(shownRows(), "0 1 2");

    table->setContentOffset({0, -90});
    reloadWith(9);
    EXPECT_EQ(shownRows(), "3 4 5");
    // Eight rows are 240 high and allow offsets from -150 to 0, so -90 still fits.
    reloadWith(8);
    EXPECT_EQ(table->contentOffset().y, -90);

    // Two rows are 60 high and at -90 would lie wholly below the view, so the table has to return
    // to the top.
    reloadWith(2);
    EXPECT_EQ(shownRows(), "0 1");
}

TEST_F(TableViewTest, RowsThatTheDataLostSinceTheLastReloadAreNotAskedFor) {
    open(9);
    // No reload follows, so the table last heard of nine rows. At -90 the view spans rows 3 to 5,
    // and asking for 4 or 5 would fail the check in `tableCellAtIndex`.
    rowCount = 4;
    table->setContentOffset({0, -90});
    EXPECT_EQ(shownRows(), "3");
}

} // namespace
