// The panel, its list and the search.
#include "Classes/Social/Friends/FriendsLayer.h"

#include "Classes/AppFrame/Avatar/DownloadInfo.h"
#include "Classes/AppFrame/Dialogs/TipLayer.h"
#include "Classes/AppFrame/Layout/Elements.h"
#include "Classes/AppFrame/Notifications.h"
#include "Classes/AppFrame/Text/CLanguageManager.h"
#include "Classes/AppFrame/Text/StrUtils.h"
#include "Classes/Social/Friends/FriendsTableViewCell.h"
#include "Classes/State/CDataManager.h"
#include "Classes/State/FriendsManager.h"

#include <fmt/format.h>

using namespace engine;

namespace {

constexpr FoolText kTitle{"Friends", kSocialTextColor, 18, {284, 279}};
constexpr FoolText kCount{"(0)", kWhite, 16, {390, 279}, {150, 20}};

constexpr FoolImage kSearchBackground{"img_text_chat_input_background.png", {335, 245}};
constexpr FoolEdit kSearchField{"input user id and search", kBlack, "img_Empty10X10.png", {189, 26}, {335, 245}};
constexpr std::size_t kMostSearchCharacters = 64;
constexpr FoolButton kSearchButton{"bn_text_chat_send_s01.png", {472, 245}};
constexpr FoolText kSearchCaption{"Search", kWhite, 16, {472, 247}, {100, 18}};

constexpr FoolControl kList{{179, 234}, {56, 28}};
constexpr FoolControl kRow{{179, 48}};
constexpr FoolText kNoResult{"no result", kWhite, 16, {150, 160}, {150, 21}};

// Lifts the caption above the search and clear buttons, and the no result text above the list,
// since those are added without a z-order of their own.
constexpr int kCaptionZOrder = 1;
constexpr int kLoadingSeconds = 10;

FriendsManager& friends() {
    return *FriendsManager::sharedFriendsManager();
}

} // namespace

FriendsLayer* FriendsLayer::create() {
    return makeAndInit<FriendsLayer>();
}

// The order matters. The list is made before the no result text that lies over it, and the details
// and actions exist before the first blanking of the pane. Observers come last, so a notification
// finds each widget it may touch.
bool FriendsLayer::init() {
    addWindow(kTitle);
    addSearchRow();
    m_pCount = addTo(*this, makeLabel(kCount, Align::Left));
    m_pList = addList(kList, this, this);
    m_pNoResult = addTo(*this, makeLabel(kNoResult), kCaptionZOrder);
    m_pNoResult->setVisible(false);
    addDetails();
    addActions();
    // Blanks labels from addDetails and hides buttons from addActions, so it must follow both.
    empty_user_info();

    observe(NOTIFICATION_MY_FRIENDS_UPDATED, &FriendsLayer::onMyFriendsUpdated);
    observe(NOTIFICATION_USER_SEARCH_RESULT_UPDATED, &FriendsLayer::onUserSearchResultUpdated);
    observe(NOTIFICATION_AVATAR_DOWNLOAD_SUCESS, &FriendsLayer::onUserAvatarDownLoaded);
    observeOncePerFrame(NOTIFICATION_QUERYUSERINFO_RESPONSE, &FriendsLayer::onFriendDetailInfoResponse);
    observeOncePerFrame(NOTIFICATION_UNREAD_MSG_COUNT_CHANGED, &FriendsLayer::updateUnReadMsgCount);
    return true;
}

// Asks for the friends only now that the panel is up. The answer comes back through
// NOTIFICATION_MY_FRIENDS_UPDATED, which schedules redrawList.
void FriendsLayer::CallBackFadeInEnd() {
    CDataManager::sharedDataManager()->m_awaitedUsers.clear();
    showLoading();
    friends().request_my_friends();
}

// Until the list is next redrawn. The model may answer within the request, so this comes first.
void FriendsLayer::showLoading() const {
    // A panel on its way out would leave the toast behind, blocking the lobby.
    if (!isClosing()) TipLayer::showTip(localized("loading"), kLoadingSeconds, true, false);
}

void FriendsLayer::tellDelegateOfClose() {
    if (m_pDelegate) m_pDelegate->onFriendsLayerDidClose();
}

// The search

void FriendsLayer::addSearchRow() {
    addChild(makeSprite(kSearchBackground));
    m_pSearchField = addEditBox(kSearchField, kMostSearchCharacters);
    m_pSearchField->setInputMode(EditBox::InputMode::Numeric);
    m_pSearchField->setDelegate(this);
    m_pSearchButton = addTo(*this, makeButton(kSearchButton, {this, &FriendsLayer::onSearch}));
    m_pClearButton = addTo(*this, makeButton(kSearchButton, {this, &FriendsLayer::onClearSearch}));
    m_pSearchCaption = addTo(*this, makeLabel(kSearchCaption), kCaptionZOrder);
    offerClear(false);
}

// The two buttons share one picture and one place, so exactly one of them may be visible. The
// single caption above them names the one that is.
void FriendsLayer::offerClear(bool offer) {
    m_pSearchButton->setVisible(!offer);
    m_pClearButton->setVisible(offer);
    m_pSearchCaption->setText(localized(offer ? "Clear" : "Search"));
}

// Touching the field brings the search button back for the next id. The mode stays as it is, so an
// earlier result remains listed meanwhile.
void FriendsLayer::editBoxEditingDidBegin(EditBox*) {
    offerClear(false);
}

void FriendsLayer::onSearch() {
    if (!m_pSearchField->text().empty()) {
        // Set before the request, because listedCount and getListedUser choose their source by it
        // and the answer leads to a redraw.
        m_bSearchMode = true;
        showLoading();
        friends().search_user(leadingUInt64(m_pSearchField->text()));
    }
    // Also when the field was emptied after an earlier search, whose result is still listed.
    offerClear(m_bSearchMode);
}

void FriendsLayer::onClearSearch() {
    // Back to the friends before they are requested, for the same reason as in onSearch.
    m_bSearchMode = false;
    m_pSearchField->setText("");
    showLoading();
    friends().request_my_friends();
    offerClear(false);
}

// The list

int FriendsLayer::listedCount() const {
    return m_bSearchMode ? friends().get_user_search_result_count() : friends().get_my_friends_count();
}

// Fills the record and gives true only if the current list holds a user at that index. The count
// alone does not promise one.
bool FriendsLayer::getListedUser(GameServer::BasicUserInfo& user, int index) const {
    return m_bSearchMode ? friends().get_user_search_result(user, index) : friends().get_my_friend(user, index);
}

// The first user is selected before the rows are made, so that they are made once.
void FriendsLayer::redrawList() {
    update_friends_count();
    GameServer::BasicUserInfo first;
    // False for an empty list, and also while the model counts friends but has none for place 0
    // yet.
    const bool selects = getListedUser(first, 0);
    if (selects) {
        m_selectedUser = std::move(first);
        m_iSelectedIndex = 0;
    }
    m_pList->reload();
    // Scrolls to the first row. Offsets count from the bottom, so the minimum is the top: ten rows
    // of 48 are 480 high in a list of 234, which gives 234 - 480 = -246.
    m_pList->setContentOffset({0, m_pList->minContentOffset().y});
    // Goes by the count and not by the first user, so a list that is still being filled does not
    // claim to have no result. It serves an empty friends list as well as a failed search.
    m_pNoResult->setVisible(listedCount() == 0);

    if (selects) {
        show_selected_user_info();
    } else {
        empty_user_info();
    }
    // Takes away the toast of showLoading, with or without rows to show.
    TipLayer::destoryTip();
}

void FriendsLayer::update_friends_count() {
    m_pCount->setText(fmt::format("({})", listedCount()));
}

int FriendsLayer::numberOfCellsInTableView(TableView*) {
    // A table that asks for its count while addList is still running finds m_pList null and gets
    // no rows.
    return m_pList ? listedCount() : 0;
}

Size FriendsLayer::cellSizeForTable(TableView*) {
    return kRow.size();
}

TableViewCell* FriendsLayer::tableCellAtIndex(TableView* table, int index) {
    // Between the pages of a new list the model counts friends to whom it has not yet given a place.
    GameServer::BasicUserInfo user;
    if (!getListedUser(user, index)) return TableViewCell::create();

    auto* row = table->takeSpareCell<FriendsTableViewCell>();
    // No spare row of this type is left, so a new one is made. Either way rebuild must come before
    // update, which fills the children, and setFriend before it too, as update reads the stored
    // record.
    if (!row) row = make<FriendsTableViewCell>();
    row->rebuild();
    row->setFriend(std::move(user));
    row->update(index == m_iSelectedIndex);
    return row;
}

void FriendsLayer::tableCellTouched(TableView*, TableViewCell* row) {
    const auto* friendRow = dynamic_cast<const FriendsTableViewCell*>(row);
    // The plain cells that stand for unfilled places fail the cast, so touching one leaves the
    // selection alone.
    if (!friendRow) return;
    // Record and index are copied out before the reload, which may give this very row to another
    // user.
    m_selectedUser = friendRow->getFriend();
    m_iSelectedIndex = friendRow->index();
    // Moves the highlight, as a row learns whether it is selected only when tableCellAtIndex fills
    // it. The scroll offset is not set here, unlike in redrawList.
    m_pList->reload();
    show_selected_user_info();
}
