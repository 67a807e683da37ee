/*
 * Fills one row of the conversation list, either as the system entry or as a chat partner. The
 * constructor creates the parts of both kinds, since a row may be reused for the other kind, and
 * show() then decides which are visible. It reads names, heads, counts and the open conversation
 * from the managers; the row itself stores nothing but the conversation's id. That id leads from a
 * touched row or a pressed delete button back to the conversation.
 */
#include "Classes/Social/Messages/UserListTableViewCell.h"

#include "Classes/AppFrame/Avatar/AvatarControl.h"
#include "Classes/AppFrame/Layout/Elements.h"
#include "Classes/AppFrame/Text/CLanguageManager.h"
#include "Classes/Social/Common/SocialPopup.h"
#include "Classes/Social/Common/UserDetails.h"
#include "Classes/State/CMsgManager.h"
#include "Classes/State/FriendsManager.h"

using namespace engine;

namespace {

constexpr FoolImage kSystemIcon{"img_Xiaolaba_HistoryItemLogoNormal.png", {20, 24}};
constexpr FoolImage kHead{{}, {14, 12}};
constexpr FoolImage kCountBadge{"img_msgcenter_unread_bg.png", {37, 11}};
constexpr FoolText kCount{"", kSocialAccentColor, 12, {37, 11}, {15, 20}};
// If the boxes are centred on their points, both titles begin at x = 53. This one runs to 153, the
// partner's only to 135.
constexpr FoolText kTitle{"", kSocialTextColor, 12, {103, 24}, {100, 20}};
// Ends where the delete button begins.
constexpr FoolText kPartnerTitle{"", kSocialTextColor, 12, {94, 24}, {82, 20}};
constexpr FoolButton kDeleteButton{"bn_del_userlist_item_s01.png", {150, 24}};
constexpr FoolImage kDivider{"img_common_line-0.png", {90, 0}};
constexpr FoolImage kHighlight{"img_ListItem_Selected.png", {90, 24}};

// The highlight lies behind the texts and buttons.
enum ZOrder { kHighlightZ, kContentZ };
enum Tag {
    kTitleTag = 100,
    kSystemIconTag = 101,
    kHighlightTag = 102,
    kDeleteButtonTag = 103,
    kHeadTag = 106,
    kCountBadgeTag = 107,
    kCountTag = 108,
};

uint64_t shownID(uint64_t conversationID) {
    const bool standsIn = conversationID == CMsgManager::kStandInConversationUID;
    return standsIn ? CMsgManager::kSystemConversationUID : conversationID;
}

} // namespace

UserListTableViewCell::UserListTableViewCell(MenuCallback onDelete) {
    addChild(makeSprite(kSystemIcon), kContentZ, kSystemIconTag);
    addChild(makeRowAvatar(kHead), kContentZ, kHeadTag);
    addChild(makeSprite(kCountBadge), kContentZ, kCountBadgeTag);
    addChild(makeLabel(kCount), kContentZ, kCountTag);
    addChild(makeLabel(kTitle, Align::Left), kContentZ, kTitleTag);
    addChild(makeButton(kDeleteButton, std::move(onDelete)), kContentZ, kDeleteButtonTag);
    // The divider has no tag because nothing changes it later.
    addChild(makeSprite(kDivider), kContentZ);
    addChild(makeSprite(kHighlight), kHighlightZ, kHighlightTag);
}

void UserListTableViewCell::show(uint64_t userID) {
    // Has to be set before showPartner, which reads the id from the member.
    m_uUserID = userID;
    const CMsgManager& messages = *CMsgManager::SharedMsgManager();
    const bool isSystem = userID == CMsgManager::kSystemConversationUID;
    childByTag(kSystemIconTag)->setVisible(isSystem);
    childByTag(kDeleteButtonTag)->setVisible(!isSystem);
    if (Node* head = childByTag(kHeadTag)) head->setVisible(!isSystem);
    // Set on each fill, so a reused row does not keep the highlight of the conversation it showed
    // before.
    setHighlighted(userID == messages.getCurrentConversationUid());

    if (isSystem) {
        showTitle(kTitle, localized("System Message"));
        showCount(messages.GetUnReadSystemMessageCount());
    } else {
        showPartner();
        showCount(messages.GetOneFriendMessageUnreadCount(userID));
    }
}

// Of a stranger only the id is known.
void UserListTableViewCell::showPartner() {
    GameServer::BasicUserInfo partner;
    // If the lookup fails, the head index is set to 0 and nameOrID gets a record without the
    // friend's data.
    if (!FriendsManager::sharedFriendsManager()->get_my_friend_by_uid(partner, m_uUserID)) partner.set_avatarindex(0);

    showTitle(kPartnerTitle, nameOrID(partner, shownID(m_uUserID)));
    if (auto* head = childByTag<AvatarControl>(kHeadTag)) {
        head->setAvatarWithUrl(partner.useravatar(), AvatarControl::headPictureOf(m_uUserID, partner.avatarindex()));
    }
}

void UserListTableViewCell::showTitle(const FoolText& layout, const std::string& text) {
    // Box and position are set along with the text, because a reused row may still have the layout
    // of the other kind.
    Label& title = *childByTag<Label>(kTitleTag);
    title.setBox(layout.row().dimensions);
    title.setPosition(layout.position());
    title.setText(text);
}

void UserListTableViewCell::showCount(int count) {
    childByTag<Label>(kCountTag)->setText(std::to_string(count));
    // At 0 both the number and its badge disappear; at 3 the badge shows "3".
    childByTag(kCountTag)->setVisible(count != 0);
    childByTag(kCountBadgeTag)->setVisible(count != 0);
}

void UserListTableViewCell::setHighlighted(bool highlighted) {
    childByTag(kHighlightTag)->setVisible(highlighted);
}

bool UserListTableViewCell::isDeleteButton(const MenuItem& item) const {
    // The tagged child is the menu around the button, so the item's parent is what identifies the
    // row.
    return item.parent() == childByTag(kDeleteButtonTag);
}
