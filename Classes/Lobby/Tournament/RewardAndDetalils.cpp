/*
 * Fills the sheet over the sign-up popup with either a table of prizes or the room's description,
 * depending on the mode given at creation. The table asks the sheet for its rows, which come
 * straight from the configuration in the room's record. Closing goes through the popup, which owns
 * the sheet and has to show its own close button again.
 */
#include "Classes/Lobby/Tournament/RewardAndDetalils.h"

#include "Classes/AppFrame/Layout/Elements.h"
#include "Classes/AppFrame/Widgets/GCButton.h"
#include "Classes/AppFrame/Widgets/Modal.h"
#include "Classes/Lobby/Tournament/EnterTournamentLayer.h"
#include "Classes/State/TournamentPrize.h"

using namespace engine;

namespace {

// The popup beneath already dims the screen, so the sheet adds no darkness of its own.
constexpr std::uint8_t kNoVeil = 0;
constexpr Color kBrown{146, 86, 32};

constexpr FoolButton kCloseButton{"Tournament/bn_Tournament_reg_Detail.png.png", {80, 260}};
constexpr FoolText kDescription{"", kBrown, 12, {275, 137}, {400, 191}};
// At 46 points a row, the height of 202 shows a little more than four rows before the player has
// to scroll.
constexpr FoolControl kTable{{440, 202}, {60, 42}};

constexpr FoolControl kRow{{440, 46}};
constexpr FoolText kPlacings{"", kBrown, 14, {140, 22}, {175, 22}};
constexpr FoolText kPrize{"", {216, 120, 7}, 14, {320, 22}, {175, 22}};
constexpr Point kRowDividerPosition{220, 1};
constexpr float kRowDividerStretch = 83;

} // namespace

RewardAndDetalils* RewardAndDetalils::create(EnterTournamentLayer* popup, TournamentRoomPtr room, int mode) {
    return room ? make<RewardAndDetalils>(popup, std::move(room), mode) : nullptr;
}

RewardAndDetalils::RewardAndDetalils(EnterTournamentLayer* popup, TournamentRoomPtr room, int mode)
    : SignUpWindow(std::move(room), kNoVeil), m_pPopup(popup), m_iMode(mode) {}

void RewardAndDetalils::onEnter() {
    SignUpWindow::onEnter();
    m_pCloseButton = addTo(*this, GCButton::create(kCloseButton, {this, &RewardAndDetalils::OnClickClose}));
    // Any mode other than kSheetRewards shows the description.
    if (m_iMode == kSheetRewards) {
        ShowTournamenReward();
    } else {
        ShowTournamenRoomDetail();
    }
    // This has to come last, because it passes on the table and the button that were made above.
    takeTouchesFirst();
}

void RewardAndDetalils::takeTouchesFirst() {
    // The popup calls this again whenever it has built new buttons. With the description on show
    // there is no table, and m_pTable is null.
    raiseAbove(*m_pPopup, {this, m_pTable, m_pCloseButton});
}

void RewardAndDetalils::ShowTournamenReward() {
    m_pTable = addTo(*this, TableView::create(this, kTable.size()));
    m_pTable->setPosition(kTable.position());
    // Puts the configuration's first reward at the top.
    m_pTable->setFillOrder(TableView::FillOrder::TopDown);
}

void RewardAndDetalils::ShowTournamenRoomDetail() {
    addChild(makeLabel(kDescription, m_pRoom->m_config.tournamentroomdescribe(), Align::Left, VerticalAlign::Top));
}

void RewardAndDetalils::OnClickClose() {
    // This removes the sheet itself, so nothing that uses its members may follow.
    m_pPopup->closeSheet();
}

int RewardAndDetalils::numberOfCellsInTableView(TableView*) {
    return m_pRoom->m_config.rewards_size();
}

Size RewardAndDetalils::cellSizeForTable(TableView*) {
    return kRow.size();
}

TableViewCell* RewardAndDetalils::tableCellAtIndex(TableView* table, int index) {
    // A newer configuration may have shortened the table since it counted its rows.
    if (index >= numberOfCellsInTableView(table)) return nullptr;

    TableViewCell* cell = table->takeSpareCell();
    if (!cell) cell = TableViewCell::create();
    // A spare cell still carries the labels of the row it showed before, and the new ones would be
    // drawn over them.
    cell->removeAllChildren();

    const Tournament::TournamentPlacingReward& reward = m_pRoom->m_config.rewards(index);
    cell->addChild(makeLabel(kPlacings, placingsText(reward), Align::Left));
    cell->addChild(makeLabel(kPrize, prizeText(reward), Align::Left));
    cell->addChild(makeDivider(kRowDividerPosition, kRowDividerStretch));
    return cell;
}
