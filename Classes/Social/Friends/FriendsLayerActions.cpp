// The buttons under the details, and the badge of unread messages.
#include "Classes/Social/Friends/FriendsLayer.h"

#include "Classes/AppFrame/Layout/Elements.h"
#include "Classes/Network/NetworkMsgSender.h"
#include "Classes/Social/Common/FriendInvitation.h"
#include "Classes/Social/Common/UnreadBadge.h"
#include "Classes/Social/Messages/MsgCenterLayer.h"
#include "Classes/State/CDataManager.h"
#include "Classes/State/CMsgManager.h"
#include "Classes/State/FriendsManager.h"

using namespace engine;

namespace {

constexpr FoolButton kProfileButton{"bn_Friends_UserProfile_s01.png", {300, 65}};
constexpr FoolButton kChatButton{"bn_Friends_Chat_s01.png", {377, 65}};
constexpr FoolImage kUnreadBadge{"img_MainMenu_MsgCountBg.png", {389, 75}};
constexpr FoolText kUnreadCount{"", kWhite, 8, {389, 77}};
constexpr FoolButton kAddButton{"bn_Friends_AddFriend_s01.png", {454, 65}};
// Same place as the add button. show_selected_user_info shows add only in search mode and remove
// only outside it, so they never appear together.
constexpr FoolButton kRemoveButton{"bn_Friends_RemoveFriend_s01.png", {454, 65}};

// Above the captions, whose z-order of 1 would otherwise let them show through the message centre.
constexpr int kMsgCenterZOrder = 10;

} // namespace

void FriendsLayer::addActions() {
    m_pProfileButton = addTo(*this, makeButton(kProfileButton, {this, &FriendsLayer::onShowUserProfile}));
    m_pChatButton = addTo(*this, makeButton(kChatButton, {this, &FriendsLayer::onChat}));
    m_pUnreadBadge = addTo(*this, makeSprite(kUnreadBadge));
    m_pUnreadCount = addTo(*this, makeLabel(kUnreadCount));
    // Needs the badge and its label, which it dereferences. Called here so that the badge is right
    // at once, and afterwards on each change of the unread count.
    updateUnReadMsgCount();
    m_pAddButton = addTo(*this, makeButton(kAddButton, {this, &FriendsLayer::onAddFriend}));
    m_pRemoveButton = addTo(*this, makeButton(kRemoveButton, {this, &FriendsLayer::onRemoveFriend}));
}

void FriendsLayer::updateUnReadMsgCount() {
    showUnreadCount(*m_pUnreadBadge, *m_pUnreadCount);
}

void FriendsLayer::onShowUserProfile() {
    closeLayer();
    if (m_pDelegate) m_pDelegate->onShowUserProfile(m_selectedUser.userid());
}

void FriendsLayer::onChat() {
    ChatWithFriend(m_selectedUser.userid());
}

// A userID of 0 means no particular friend and falls back to the latest conversation. Any other
// value is opened as given, even if there has been no talk with that user yet.
void FriendsLayer::ChatWithFriend(uint64_t userID) {
    // At most one message centre hangs on the panel. The old one goes before its pointer is
    // overwritten, as nothing else here would lead to it.
    removeChild(m_pMsgCenterLayer);
    setMsgCenterLayer(MsgCenterLayer::create());
    // Through this the message centre reports its closing, and onMsgCenterLayerDidClose sets the
    // pointer back to null.
    m_pMsgCenterLayer->m_pDelegate = this;
    addChild(m_pMsgCenterLayer, kMsgCenterZOrder);
    // SetCurrentUser ignores 0, so the fallback is resolved here.
    m_pMsgCenterLayer->SetCurrentUser(userID != 0 ? userID
                                                  : CMsgManager::SharedMsgManager()->getLatestConversationUid());
}

void FriendsLayer::onAddFriend() {
    inviteFriend(m_selectedUser.userid(), "Friend amount reach maximum amount.");
}

void FriendsLayer::onRemoveFriend() {
    // A question still open is replaced, so the stored id belongs to the one dialog on screen.
    removeChild(m_pConfirmationLayer);
    m_uFriendToRemove = m_selectedUser.userid();
    // The kind travels with the dialog and comes back as userData, which tells
    // onConfirmationLayerDidOK what was agreed to.
    setConfirmationLayer(
        ConfirmationLayer::ask(*this, this, "Remove this friend, Are you sure?", ConfirmationKind::RemoveFriend));
}

// Acts on the ids stored in the members, not on the present selection. A kind other than these two
// does nothing.
void FriendsLayer::onConfirmationLayerDidOK(void* userData) {
    const ConfirmationKind kind = confirmationKindOf(userData);
    if (kind == ConfirmationKind::RemoveFriend) {
        // Nothing is redrawn here. The list waits for an update notification to schedule
        // redrawList.
        FriendsManager::sharedFriendsManager()->remove_friendship(m_uFriendToRemove);
    } else if (kind == ConfirmationKind::GiveChips) {
        const uint64_t myID = CDataManager::sharedDataManager()->m_MyUserInfo.m_uUserID;
        NetworkMsgSender::sharedNetworkMsgSender()->SendChips(myID, m_uGiftRecipientID, m_uGiftAmount);
    }
}
