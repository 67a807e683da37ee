/*
 * Shows the prize list as a table view whose data source is the layer itself. The row count and
 * the cells both start from the current tournament room, with one row for the name ahead of the
 * rewards. The layer doesn't close itself: a touch outside the background is passed to the panel,
 * which owns the closing.
 */
#include "Classes/Table/Tournament/TournamentRewardLayer.h"

#include "Classes/AppFrame/Layout/Elements.h"
#include "Classes/AppFrame/Widgets/Modal.h"
#include "Classes/State/CDataManager.h"
#include "Classes/Table/Tournament/TournamentGameInfo.h"
#include "Classes/Table/Tournament/TournamentGameRewardCell.h"

using namespace engine;

namespace {

constexpr FoolImage kBackground{"img_tournament_gamereward_bg.png"};
constexpr FoolControl kList{{150, 188}, {2, 10}};
constexpr FoolControl kRow{{150, 38}};

} // namespace

TournamentRewardLayer* TournamentRewardLayer::create(TournamentGameInfo* panel) {
    return make<TournamentRewardLayer>(panel);
}

void TournamentRewardLayer::onEnter() {
    GCGameLayer::onEnter();
    takeTouches(*this, kMenuTouchPriority);

    m_pBackground = addTo(*this, makeSprite(kBackground));
    // With its lower left corner at the layer's origin, the background's box can be compared with
    // points in the layer's own space.
    m_pBackground->setAnchor({});

    TableView* list = addTo(*this, TableView::create(this, kList.size()));
    list->setPosition(kList.position());
    list->setFillOrder(TableView::FillOrder::TopDown);
    raiseAbove(*this, *list);
}

void TournamentRewardLayer::onExit() {
    GCGameLayer::onExit();
    m_pBackground = nullptr;
}

bool TournamentRewardLayer::onTouchBegan(const Touch& touch) {
    if (!isTouchWithin(*this, m_pBackground->boundingBox(), touch)) m_pPanel->ShowRewardInfo(false, true);
    return true;
}

bool TournamentRewardLayer::OnTouchIt(Point point) const {
    // Taking off the layer's position brings the point into the layer's space: with the layer at
    // (100, 50), (110, 60) becomes (10, 10). Off stage there is no background, and no point is on
    // it.
    return m_pBackground && m_pBackground->boundingBox().contains(point - position());
}

int TournamentRewardLayer::numberOfCellsInTableView(TableView*) {
    const TournamentRoomPtr room = CDataManager::sharedDataManager()->GetTournamentCurrentRoomInfo();
    // Without a room row 0 remains, and the cell leaves it without text.
    return 1 + (room ? room->m_config.rewards_size() : 0);
}

Size TournamentRewardLayer::cellSizeForTable(TableView*) {
    return kRow.size();
}

TableViewCell* TournamentRewardLayer::tableCellAtIndex(TableView* table, int index) {
    // A row that scrolled out of view is used again before a new one is made; either way it is
    // filled afresh.
    auto* row = table->takeSpareCell<TournamentGameRewardCell>();
    if (!row) row = TournamentGameRewardCell::create();
    row->InitTournamentRewardCell(index);
    return row;
}
