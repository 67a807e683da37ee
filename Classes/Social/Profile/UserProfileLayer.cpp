/*
 * Shows another player's record, which arrives in steps. The opener sets the user id, and the
 * query goes out when the panel has faded in. The answer's notification makes the panel copy the
 * record from the client state into m_user and redraw from it; a photo may follow with a download
 * notification. The property list keeps nothing of its own: it reads the client state by the same
 * user id whenever it is reloaded.
 */
#include "Classes/Social/Profile/UserProfileLayer.h"

#include "Classes/AppFrame/Avatar/AvatarControl.h"
#include "Classes/AppFrame/Avatar/CHttpAvatar.h"
#include "Classes/AppFrame/Dialogs/TipLayer.h"
#include "Classes/AppFrame/Layout/Elements.h"
#include "Classes/AppFrame/Notifications.h"
#include "Classes/Network/NetworkMsgSender.h"
#include "Classes/Social/Common/FriendInvitation.h"
#include "Classes/Social/Common/UserDetails.h"
#include "Classes/State/ClientState.h"
#include "Classes/State/FriendsManager.h"

using namespace engine;

namespace {

constexpr FoolText kTitle{"User Profile", kSocialTextColor, 16, {284, 280}, {70, 20}};
constexpr FoolImage kHead{{}, {115, 215}};
constexpr FoolText kUserID{"", kSocialAccentColor, 11, {115, 165}, {65, 19}};
constexpr FoolImage kExperienceBar{{}, {260, 180}};
constexpr FoolButton kAddButton{"bn_Friends_AddFriend_s01.png", {100, 70}};

// Caption and value share one y, so a row is moved by a single number. Only the level's value has
// another height, 13.
constexpr DetailLine line(std::string_view caption, int y, int valueHeight = 15) {
    return {{caption, kSocialCaptionColor, 12, {180, y}, {40, 15}},
            {"", kSocialTextColor, 12, {245, y}, {75, valueHeight}}};
}

constexpr DetailLine kNickName = line("Nick: ", 240);
constexpr DetailLine kChips = line("Chip: ", 220);
constexpr DetailLine kWinRate = line("Win:", 200);
constexpr DetailLine kLevel = line("Level: ", 180, 13);

constexpr FoolControl kPropertiesFrame{{205, 225}, {405, 145}};
constexpr FoolControl kProperties{{185, 168}, {277, 63}};
constexpr FoolControl kProperty{{114, 168}};
constexpr int kPropertiesTouchPriority = -129;
constexpr FoolText kNoResult{"no result", kWhite, 16, {410, 160}, {150, 21}};

// The lookup wants a record to fill, but only its result matters here.
bool isMyFriend(uint64_t userID) {
    GameServer::BasicUserInfo user;
    return FriendsManager::sharedFriendsManager()->get_my_friend_by_uid(user, userID);
}

} // namespace

UserProfileLayer* UserProfileLayer::create() {
    return makeAndInit<UserProfileLayer>();
}

bool UserProfileLayer::init() {
    addWindow(kTitle);
    addDetails();
    m_pAddButton = addTo(*this, makeButton(kAddButton, {this, &UserProfileLayer::onAddFriend}));
    addProperties();

    // A download notification carries its own data, so each one has to be handled. The two below
    // only say that the client state has changed, and one reading in a frame covers several of
    // them.
    observe(NOTIFICATION_AVATAR_DOWNLOAD_SUCESS, &UserProfileLayer::onUserAvatarDownLoaded);
    observeOncePerFrame(NOTIFICATION_QUERYUSERINFO_RESPONSE, &UserProfileLayer::onFriendDetailInfoResponse);
    observeOncePerFrame(NOTIFICATION_USERPROPERTY_RESPONSE, &UserProfileLayer::onUserPropertyResponse);
    return true;
}

void UserProfileLayer::CallBackFadeInEnd() {
    sender().QueryUseInfo(m_uUserID);
}

void UserProfileLayer::tellDelegateOfClose() {
    if (m_pDelegate) m_pDelegate->onUserProfileLayerDidClose();
}

// The record

void UserProfileLayer::addDetails() {
    m_pHead = addTo(*this, makeHead(kHead));
    showUsersHead(); // of nobody as yet
    m_pUserID = addTo(*this, makeLabel(kUserID));
    m_pNickName = addLine(*this, kNickName);
    m_pChips = addLine(*this, kChips);
    Label* winRate = addLine(*this, kWinRate);
    Label* level = addLine(*this, kLevel);
    // The rate and level labels have no members of their own; they are reached through m_figures
    // from here on.
    m_figures = UserFigures(*winRate, *level, *addExperienceBar(*this, kExperienceBar));
}

void UserProfileLayer::setInitUserInfo(const SuserFullInfo& user) {
    m_user = user;
    m_pProperties->reload();
    m_pNoResult->setVisible(true);
}

void UserProfileLayer::onFriendDetailInfoResponse() {
    // The notification does not say whose record came. While this user's is not held, the panel
    // stays as it is.
    if (!clientState().GetUserFullInfo(m_uUserID, m_user)) return;
    showUsersHead();
    m_pUserID->setText(userIDText(m_uUserID));
    m_pNickName->setText(m_user.m_strNickName);
    m_pChips->setText(chipsText(m_user.m_llTotalScore));
    m_figures.show(m_uUserID);
    // The button is enabled only for someone who is neither a friend already nor me. This is
    // worked out again at each answer, not when the friends change.
    enable_action_button(*m_pAddButton, !isMyFriend(m_uUserID) && !clientState().isMe(m_user.m_uUserID));
}

// Without a link the built-in head is shown. With a link whose photo is not at hand the present
// picture stays, until onUserAvatarDownLoaded brings the file.
void UserProfileLayer::showUsersHead() {
    if (m_user.m_strAvatar.empty()) {
        m_pHead->setPictureFitted(AvatarControl::headPictureOf(m_user.m_uUserID, m_user.m_iAvatarIndex));
    } else if (const auto photo = CHttpAvatar::ShareHttpAvatar()->pictureOf(m_user.m_strAvatar)) {
        m_pHead->setPictureFitted(*photo);
    }
}

void UserProfileLayer::onUserAvatarDownLoaded(DownloadInfo* download) {
    if (bringsPhoto(download, m_user.m_strAvatar)) m_pHead->setPictureFitted(download->m_strLocalPath);
}

// What I can do for the user

void UserProfileLayer::onAddFriend() {
    inviteFriend(m_uUserID, "Friends reach maximum amount.");
}

void UserProfileLayer::onConfirmationLayerDidOK(void* userData) {
    if (confirmationKindOf(userData) != ConfirmationKind::GiveChips) return;
    sender().SendChips(clientState().m_MyUserInfo.m_uUserID, m_uUserID, m_uGiftAmount);
}

// The properties

void UserProfileLayer::addProperties() {
    addFrame(kPropertiesFrame);
    m_pProperties = addList(kProperties, this, this);
    m_pProperties->setDirection(ScrollView::Direction::Horizontal);
    m_pProperties->setTouchPriority(kPropertiesTouchPriority);
    m_pNoResult = addTo(*this, makeLabel(kNoResult));
}

void UserProfileLayer::requestUserProperty() {
    // The properties held go first, so that the answer's are not added to old ones. The sequence
    // number starts at 0 and is raised before use, so the first request carries 1.
    clientState().remove_properties_for_uid(m_uUserID);
    sender().RequestUserProperty(m_uUserID, static_cast<uint32_t>(++clientState().m_iPropertyRequestSeq));
}

void UserProfileLayer::onUserPropertyResponse() {
    TipLayer::destoryTip();
    m_pProperties->reload();
    m_pNoResult->setVisible(clientState().get_property_count_for_uid(m_uUserID) == 0);
}

int UserProfileLayer::numberOfCellsInTableView(TableView*) {
    // The list is given this panel as its source while addList is still running, before
    // m_pProperties is set. A count asked for that early is 0.
    return m_pProperties ? clientState().get_property_count_for_uid(m_uUserID) : 0;
}

Size UserProfileLayer::cellSizeForTable(TableView*) {
    return kProperty.size();
}

// A cell keeps a property's place and shows nothing of it.
TableViewCell* UserProfileLayer::tableCellAtIndex(TableView* table, int index) {
    GameServer::PropertyInfo property;
    // The property is fetched only to learn whether the index has one; without one there is no
    // cell. A spare cell is used before a new one is made.
    if (!clientState().get_property_by_index_for_uid(m_uUserID, index, property)) return nullptr;
    TableViewCell* spare = table->takeSpareCell();
    return spare ? spare : TableViewCell::create();
}
