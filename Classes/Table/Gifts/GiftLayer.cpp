// The gift panel's tabs, lists and taps.
#include "Classes/Table/Gifts/GiftLayer.h"

#include "Classes/AppFrame/Layout/Elements.h"
#include "Classes/AppFrame/Notifications.h"
#include "Classes/AppFrame/Widgets/GCButton.h"
#include "Classes/AppFrame/Widgets/GCSliderLayer.h"
#include "Classes/Network/NetworkMsgData.h"
#include "Classes/Network/NetworkMsgSender.h"
#include "Classes/Table/Chat/ChatLines.h"
#include "Classes/Table/Gifts/ExprListItem.h"
#include "Classes/Table/Gifts/GiftDetailLayer.h"
#include "Classes/Table/Gifts/GiftListItem.h"
#include "Classes/Table/Screen/GamePlayLayerVEZ.h"
#include "Classes/Table/Screen/MyTable.h"

using namespace engine;

namespace {

constexpr FoolImage kBackground{"img_giftlayer_bg.png", {284, 160}};
constexpr FoolButton kCloseButton{"bn_PopupWindows_Close_s01.png", {512, 295}};

constexpr Color kIdleTabColor{189, 167, 169};
// Indexed by Tab, so the order must be that of the enum. The centres lie 135 apart, which is also
// the width, so the touch areas meet without a gap. The highlight moves to these same positions.
constexpr FoolText kTabs[] = {
    {"Gift", kIdleTabColor, 18, {146, 277}, {135, 33}},
    {"Expression", kIdleTabColor, 18, {281, 277}, {135, 33}},
    {"My Gift", kIdleTabColor, 18, {416, 277}, {135, 33}},
};
constexpr FoolImage kTabHighlight{"img_giftlayer_title_select_bg.png"};
constexpr float kTabSlideSeconds = 0.2f;

// Five rows of 44 make 220, so all of them fit into the height of 224 without scrolling.
constexpr FoolControl kCategories{{165, 224}, {61, 30}};
constexpr FoolControl kCategoryRow{{165, 44}};
constexpr FoolImage kIdleRow{"img_giftlayer_item_normal_bg.png", {75, 21}};
constexpr FoolImage kSelectedRow{"img_giftlayer_item_select_bg.png", {83, 21}};
constexpr FoolText kCategoryName{"", kWhite, 16, {75, 21}};
constexpr std::uint8_t kUnusedRowOpacity = 150;

// After the first, the rows of the gift tab are the catalogue's categories in their order.
constexpr int kRowCount = 5;
// Also the row that each newly opened tab starts from.
constexpr int kAllRow = 0;
constexpr std::string_view kGiftRows[kRowCount] = {"All", "Luxury", "Festival", "Entertainment", "Others"};
// The last three entries are left out and so are empty texts. Such rows are drawn faded and do not
// react to a touch.
constexpr std::string_view kMyGiftRows[kRowCount] = {"All", "Expired"};

struct Grid {
    FoolControl frame;
    int marginX, marginY, spacingX, spacingY;
};
constexpr Grid kGiftGrid{{{280, 224}, {228, 30}}, 2, 4, 3, 3};
// Wider than the gift grid, because it also takes the room of the category list, which has no rows
// on this tab.
constexpr Grid kExpressionGrid{{{447, 224}, {62, 30}}, 9, 5, 5, 7};
constexpr char kGiftTile[] = "img_giftlayer_giftlist_bg.png";
constexpr char kExpressionTile[] = "img_giftlayer_exprlist_bg.png";

constexpr FoolImage kSpinner{"loading/img_loading_frame_spr-1.png", {354, 140}};
constexpr float kSpinnerStepSeconds = 0.1f;
// Six steps of 60 degrees at 0.1 seconds each make a full turn in 0.6 seconds.
constexpr float kSpinnerStepDegrees = 60;

constexpr int kTabZ = 3;
constexpr int kSpinnerZ = 10;
constexpr int kDetailZ = 10;

GCSliderLayer* makeGrid(const Grid& layout) {
    auto* grid = GCSliderLayer::CreateSliderLayer(layout.frame.size(), layout.marginX, layout.marginY, layout.spacingX,
                                                  layout.spacingY);
    grid->setPosition(layout.frame.position());
    grid->setDirection(ScrollView::Direction::Vertical);
    return grid;
}

std::uint64_t myUserID() {
    return clientState().m_MyUserInfo.m_uUserID;
}

} // namespace

GiftLayer* GiftLayer::create(GamePlayLayerVEZ* table) {
    return make<GiftLayer>(table);
}

// The catalogues are loaded here and not in onEnter, so they outlast the closing of the panel and
// are there at once when it opens again.
GiftLayer::GiftLayer(GamePlayLayerVEZ* table) : m_pTable(table) {
    takeTouches(*this, kMenuTouchPriority);
    InitGiftInfo(true);
    InitExprInfo(true);
}

void GiftLayer::onEnter() {
    GCGameLayer::onEnter();
    observeMessage(*this, NOTIFICATION_GAMESERVER_QUERYUSERNEWGIFT_RESPONSE,
                   &GiftLayer::OnNotificationQueryUserNewGiftResponse);

    addChild(makeDimLayer());
    m_widgets.background = addTo(*this, makeSprite(kBackground));
    addChild(GCButton::create(kCloseButton, {this, &GiftLayer::OnClickCloseBtn}));
    addLists();
    addTabs();
    m_pDetail = GiftDetailLayer::create(m_pTable, this);

    // Must come after the lists and tabs, whose widgets it uses. It gets past its check for the
    // current tab because m_tab is still kNoTab. Without animation the highlight starts out in its
    // place.
    ShowGiftLayerByType(kGiftTab, false);
    PlayFadeIn(this);
}

// The lists overlap and none of them swallows: a touch is served by whichever has something under the finger.
void GiftLayer::addLists() {
    m_widgets.categories = addTo(*this, TableView::create(this, kCategories.size()));
    m_widgets.categories->setPosition(kCategories.position());
    m_widgets.categories->setDelegate(this);
    m_widgets.categories->setFillOrder(TableView::FillOrder::TopDown);

    m_widgets.giftGrid = addTo(*this, makeGrid(kGiftGrid));
    m_widgets.expressionGrid = addTo(*this, makeGrid(kExpressionGrid));
    raiseAbove(*this, {m_widgets.categories, m_widgets.giftGrid, m_widgets.expressionGrid});
}

void GiftLayer::addTabs() {
    m_widgets.tabHighlight = addTo(*this, makeSprite(kTabHighlight), kTabZ);
    for (const Tab tab : {kGiftTab, kExpressionTab, kMyGiftTab}) {
        m_widgets.tabLabels[tab] = addTo(*this, makeLabel(kTabs[tab]), kTabZ);
    }
}

// Brings the panel back to its state before the first showing, except for the lists of gifts and
// expressions. The widget pointers must not outlive the children. If m_tab kept its value, the
// next onEnter could take the gift tab for already open and leave it unfilled.
void GiftLayer::onExit() {
    GCGameLayer::onExit();
    stopObserving();
    m_pDetail.reset();
    m_targetUser = {};
    m_widgets = {};
    m_tab = kNoTab;
    m_iCategoryRow = kAllRow;
    m_bGiftRequestRunning = m_bExprRequestRunning = false;
}

// A tab switches as the finger lands, where a menu item would wait for the release and click: the tabs stay labels.
bool GiftLayer::onTouchBegan(const Touch& touch) {
    for (const Tab tab : {kGiftTab, kExpressionTab, kMyGiftTab}) {
        // A touch on the open tab is harmless, since ShowGiftLayerByType returns at once for it.
        if (isTouchWithin(*this, m_widgets.tabLabels[tab]->boundingBox(), touch)) ShowGiftLayerByType(tab, true);
    }
    if (!isTouchWithin(*this, m_widgets.background->boundingBox(), touch)) OnClickCloseBtn();
    return true;
}

void GiftLayer::OnClickCloseBtn() {
    // The panel stays on stage and keeps answering touches until the fade ends; CallBackFadeOutEnd
    // then calls CloseLayer, which removes it.
    PlayFadeOut(this);
}

void GiftLayer::CloseLayer() {
    m_pTable->removeChild(this);
}

void GiftLayer::ShowGiftLayerByType(Tab tab, bool animate) {
    // Keeps a repeated tap from sending the request again and from throwing away the chosen
    // category.
    if (tab == m_tab) return;

    for (Node* label : m_widgets.tabLabels) label->setColor(kIdleTabColor);
    m_widgets.tabLabels[tab]->setColor(kWhite);
    if (animate) {
        m_widgets.tabHighlight->runAction(action::moveTo(kTabSlideSeconds, kTabs[tab].position()));
    } else {
        m_widgets.tabHighlight->setPosition(kTabs[tab].position());
    }

    // Set before the content is shown, because ShowTabContent selects whatever row is stored here.
    m_iCategoryRow = kAllRow;
    ShowTabContent(tab);
}

void GiftLayer::ShowTabContent(Tab tab) {
    // Comes first, since the category list and the grids are filled according to m_tab.
    m_tab = tab;
    // Cleared here because selectCategory clears the gift grid alone.
    m_widgets.expressionGrid->Clear();
    ShowMyGiftLoading(tab == kMyGiftTab);

    if (tab == kGiftTab) {
        GetGiftInfoRequest();
    } else if (tab == kExpressionTab) {
        // Lists what is already known before asking for a newer catalogue. The gift tab gets the
        // same from selectCategory below.
        listExpressions();
        GetExprInfoRequest();
    } else {
        // Old entries go at once, so the grid stays empty under the spinner until the answer
        // refills it.
        m_vcMyGift.clear();
        NetworkMsgSender::sharedNetworkMsgSender()->QueryUserNewGifts(myUserID());
    }
    // Needed on the expression tab too: it empties the gift grid and reloads the category list,
    // which then has no rows.
    selectCategory(m_iCategoryRow);
}

void GiftLayer::ShowMyGiftLoading(bool show) {
    // Takes away the old spinner in either case, so that showing it twice leaves one and the
    // pointer never refers to a removed child.
    removeChild(std::exchange(m_widgets.spinner, nullptr));
    if (!show) return;

    m_widgets.spinner = addTo(*this, makeSprite(kSpinner), kSpinnerZ);
    m_widgets.spinner->runAction(action::repeatForever(action::rotateBy(kSpinnerStepSeconds, kSpinnerStepDegrees)));
}

void GiftLayer::OnNotificationQueryUserNewGiftResponse(const GameServer::QueryUserNewGiftsResponse& response) {
    // An answer about another player's gifts must not replace my list.
    if (!clientState().isMe(response.userid())) return;

    // The answer is the full list and replaces the old one; adding to it would show gifts twice
    // when two answers arrive.
    m_vcMyGift.clear();
    for (const GameServer::UserNewGiftInfo& gift : response.gifts()) {
        // Gifts without a built-in picture and name are left out, so the list can be shorter than
        // the answer.
        if (!JudgeLocalHaveGiftById(gift.giftid())) continue;
        m_vcMyGift.push_back({gift.giftid(), gift.giftindex(), gift.buymethod(), gift.leftvaliddays(), gift.buytime()});
    }
    // Keeps the chosen row. If the player has changed tabs meanwhile, the list is stored but not
    // drawn, because selectCategory goes by m_tab.
    selectCategory(m_iCategoryRow);
    ShowMyGiftLoading(false);
}

void GiftLayer::RemoveMyGiftByUniqueId(std::uint64_t giftIndex) {
    const auto sold = std::ranges::find(m_vcMyGift, giftIndex, &MyGiftItemInfo::index);
    // While the panel is closed the widget pointers are null, and selectCategory would use them.
    // An index that is not in the list changes nothing.
    if (!isRunning() || sold == m_vcMyGift.end()) return;
    m_vcMyGift.erase(sold);
    selectCategory(m_iCategoryRow);
}

void GiftLayer::UpdateMyGiftUsedMark() {
    if (!isRunning()) return;
    // Goes through the tiles on display and leaves the grid as it is, so nothing is rebuilt for a
    // change of mark.
    for (int i = 0; i < m_widgets.giftGrid->itemCount(); ++i) {
        if (auto* tile = dynamic_cast<GiftListItem*>(m_widgets.giftGrid->GetItemByIndex(i))) tile->OnRefreshUsedMark();
    }
}

int GiftLayer::numberOfCellsInTableView(TableView*) {
    // The expression tab has no categories. The tab of my gifts names just two rows but still gets
    // all five, the rest as faded fillers.
    return m_tab == kGiftTab || m_tab == kMyGiftTab ? kRowCount : 0;
}

Size GiftLayer::cellSizeForTable(TableView*) {
    return kCategoryRow.size();
}

TableViewCell* GiftLayer::tableCellAtIndex(TableView* list, int row) {
    TableViewCell* cell = takeEmptyCell(*list);
    // The picture is chosen when the cell is built, so a new selection shows only after a reload.
    // The selected row stands 8 further to the right, at 83 instead of 75.
    Sprite* background = addTo(*cell, makeSprite(row == m_iCategoryRow ? kSelectedRow : kIdleRow));
    if (const std::string_view name = categoryName(row); name.empty()) {
        background->setOpacity(kUnusedRowOpacity);
    } else {
        cell->addChild(makeLabel(kCategoryName, name));
    }
    return cell;
}

void GiftLayer::tableCellTouched(TableView*, TableViewCell* cell) {
    if (!categoryName(cell->index()).empty()) selectCategory(cell->index());
}

std::string_view GiftLayer::categoryName(int row) const {
    // The row is not checked and must lie between 0 and 4.
    return (m_tab == kMyGiftTab ? kMyGiftRows : kGiftRows)[row];
}

void GiftLayer::selectCategory(int row) {
    // Stored before the reload, because the cells compare their row with it. On the expression tab
    // neither list below applies, and the gift grid stays empty.
    m_iCategoryRow = row;
    m_widgets.categories->reload();
    m_widgets.giftGrid->Clear();
    if (m_tab == kGiftTab) listGifts();
    if (m_tab == kMyGiftTab) listMyGifts();
}

void GiftLayer::listGifts() {
    for (const GiftItemInfo& gift : m_vcGift) {
        // Row 0 takes every gift. Otherwise the row is one more than the category: a gift of
        // category 1, such as id 32 of the built-in table, appears under row 2, "Festival".
        if (m_iCategoryRow != kAllRow && m_iCategoryRow != gift.category + 1) continue;
        addGiftTile(&GiftLayer::OnClickGiftItem).InitGiftItemInfo(gift);
    }
}

void GiftLayer::listMyGifts() {
    for (const MyGiftItemInfo& mine : m_vcMyGift) {
        // "Expired" is the one other row that can be chosen here, so a row different from "All"
        // needs no further check.
        if (m_iCategoryRow != kAllRow && !mine.isExpired()) continue;
        // The lookup gives null when the catalogue does not list the gift; the tile is made all
        // the same.
        addGiftTile(&GiftLayer::OnClickMyGiftItem).InitMyGiftItemInfo(mine, GetGiftInfoById(mine.giftID));
    }
}

void GiftLayer::listExpressions() {
    for (const ExprItemInfo& expression : m_vcExpression) {
        auto* tile = ExprListItem::CreateItemWithSpriteName(kExpressionTile, kExpressionTile, {},
                                                            std::bind_front(&GiftLayer::OnClickExprItem, this));
        tile->InitExprItemInfo(expression);
        m_widgets.expressionGrid->AddSliderItem(tile);
    }
}

// The tile goes into the grid still blank and is handed back, so that the caller can give it a
// catalogue gift or one of mine.
GiftListItem& GiftLayer::addGiftTile(void (GiftLayer::*onClick)(const GiftListItem&)) {
    auto* tile = GiftListItem::CreateItemWithSpriteName(kGiftTile, kGiftTile, {}, std::bind_front(onClick, this));
    m_widgets.giftGrid->AddSliderItem(tile);
    return *tile;
}

void GiftLayer::OnClickGiftItem(const GiftListItem& item) {
    // There is just one card object, so it must not be added while it is on stage. Without a
    // recipient, user id 0, no offer opens.
    if (!item.gift() || m_targetUser.m_uUserID == 0 || m_pDetail->isRunning()) return;
    m_pDetail->InitGiftInfo(*item.gift(), m_targetUser);
    addChild(m_pDetail, kDetailZ);
}

void GiftLayer::OnClickMyGiftItem(const GiftListItem& item) {
    // No recipient is asked for, since using or selling concerns my own gift.
    if (!item.myGift() || m_pDetail->isRunning()) return;
    m_pDetail->InitMyGiftInfo(*item.myGift());
    addChild(m_pDetail, kDetailZ);
}

void GiftLayer::OnClickExprItem(const ExprListItem& item) {
    if (!item.expression() || m_targetUser.m_uUserID == 0) return;
    const int expressionID = item.expression()->id;
    NetworkMsgSender::sharedNetworkMsgSender()->SendAnimationEmotion(myUserID(), m_targetUser.m_uUserID, expressionID);

    const std::optional<LogicSeat> from = myLogicSeat();
    // A seat number that is no valid seat gives nothing here. The expression has been sent by
    // then; just the animation on this screen is left out.
    const std::optional<LogicSeat> to = LogicSeat::of(m_targetUser.m_iSeatID);
    if (from && to) {
        m_pTable->OnPlayExprAni(m_pTable->GetUISeatFromLogic(*from), m_pTable->GetUISeatFromLogic(*to), expressionID);
    }
    // The tiles still answer while the panel fades, and a double tap must not pay twice.
    m_targetUser = {};
    // Starts the fade only; the cleared recipient is what stops further taps until the panel is
    // gone.
    OnClickCloseBtn();
}
