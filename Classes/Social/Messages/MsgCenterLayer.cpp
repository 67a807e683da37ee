// The panel, and the plumbing that hands each of its three lists to its own source.
#include "Classes/Social/Messages/MsgCenterLayer.h"

#include "Classes/AppFrame/Notifications.h"
#include "Classes/State/CMsgManager.h"

using namespace engine;

namespace {

constexpr FoolText kTitle{"Message center", kSocialTextColor, 18, {284, 279}};
constexpr FoolControl kListFrame{{272, 225}, {374, 145}};

constexpr FoolControl kUserList{{180, 230}, {56, 29}};
constexpr FoolControl kUserRow{{180, 48}};
constexpr FoolControl kMsgList{{268, 190}, {240, 65}};
constexpr FoolControl kMsgRow{{268, 20}};
constexpr FoolControl kSysMsgList{{268, 220}, {240, 35}};
constexpr FoolControl kSysMsgRow{{268, 73}};

constexpr std::uint8_t kOpaque = 255;

// Walks the whole subtree. A node that takes no opacity is passed over, but its children are still
// visited.
void makeOpaque(Node& node) {
    if (node.acceptsOpacity()) node.setOpacity(kOpaque);
    for (Node* child : node.children()) makeOpaque(*child);
}

} // namespace

MsgCenterLayer* MsgCenterLayer::create() {
    return makeAndInit<MsgCenterLayer>();
}

bool MsgCenterLayer::init() {
    addWindow(kTitle);
    addFrame(kListFrame);
    m_pUserList = addList(kUserList, this, this);
    m_pMsgList = addList(kMsgList, this, this);
    // Both message lists start hidden, as no conversation has been chosen yet.
    m_pMsgList->setVisible(false);
    m_pSysMsgList = addList(kSysMsgList, this, this);
    m_pSysMsgList->setVisible(false);
    addInputRow();
    UpdateUserList();

    observe(NOTIFICATION_RECV_FRIEND_MSG, &MsgCenterLayer::onRecvFriendMsg);
    observeOncePerFrame(NOTIFICATION_RECV_SYSTEM_MSG, &MsgCenterLayer::onRecvSystemMsg);
    observe(NOTIFICATION_FRIEND_STATE_CHANGED, &MsgCenterLayer::onFriendStateChanged);
    return true;
}

// The message model is shared and outlives the panel. Without this reset it would go on naming the
// last chat as current with no panel to show it. The latest conversation is kept, so a later
// opening can return to it.
void MsgCenterLayer::onExit() {
    messages().setCurrentConversationUId(CMsgManager::kSystemConversationUID);
    SocialPopup::onExit();
}

void MsgCenterLayer::tellDelegateOfClose() {
    if (m_pDelegate) m_pDelegate->onMsgCenterLayerDidClose();
}

CMsgManager& MsgCenterLayer::messages() {
    return *CMsgManager::SharedMsgManager();
}

// Switches the panel to one conversation, where 0 means none and changes nothing. The system
// conversation has its own id and goes to the system list, without an input row.
void MsgCenterLayer::SetCurrentUser(uint64_t userID) {
    if (userID == 0) return;
    const bool isChat = userID != CMsgManager::kSystemConversationUID;
    if (isChat && !messages().conversationsContainFriend(userID)) {
        // An empty message starts the conversation in the model. The user list is then rebuilt, so
        // that the new friend has a row before it is refilled below.
        messages().addEmptyMessageWithFriend(userID);
        UpdateUserList();
    }

    // Must come before the id is replaced: afterwards getCurrentConversationUid would give the new
    // user, and the old row would stay highlighted.
    HighlightUser(messages().getCurrentConversationUid(), false);
    messages().setCurrentConversationUId(userID);
    messages().setLatestConversationUId(userID);
    // Opening counts as reading. The count is cleared before the row is refilled, so that the row
    // is made from the new state.
    messages().updateFriendMessageUnreadCount(0, userID);
    refillUserRow(userID);

    showInputRow(isChat);
    if (isChat) {
        UpdateMsgList();
    } else {
        UpdateSysMsgList();
    }
}

// A list that fits starts at the top, and a longer one shows its last rows.
void MsgCenterLayer::reloadToEnd(TableView& list) {
    list.reload();
    // Offset 0 shows the end. In the message list, 190 high with rows of 20, thirty rows give a
    // minimum of 190 - 600 = -410, so 0 wins. Five rows give 190 - 100 = 90, and that offset puts
    // them at the top.
    list.setContentOffset({0, std::max(list.minContentOffset().y, 0.0f)});
}

// A reload during the fade-in stops the rows' own fades where they are.
TableViewCell* MsgCenterLayer::takeSpareRow(TableView& list) {
    // Null when no row is spare, and the caller then has to make one.
    TableViewCell* row = list.takeSpareCell();
    if (row) makeOpaque(*row);
    return row;
}

// All three tables share this source and are told apart by pointer. One that asks before its
// member is assigned matches none and gets no rows.
int MsgCenterLayer::numberOfCellsInTableView(TableView* table) {
    // One row is not a friend's conversation: with 3 friends the list has 4 rows, and with none it
    // still has 1.
    if (table == m_pUserList) return messages().GetFriendConversationCount() + 1;
    if (table == m_pMsgList) return GetMsgCount();
    if (table == m_pSysMsgList) return GetSysMsgCount();
    return 0;
}

Size MsgCenterLayer::cellSizeForTable(TableView* table) {
    if (table == m_pUserList) return kUserRow.size();
    if (table == m_pMsgList) return kMsgRow.size();
    if (table == m_pSysMsgList) return kSysMsgRow.size();
    return {};
}

TableViewCell* MsgCenterLayer::tableCellAtIndex(TableView* table, int index) {
    if (table == m_pUserList) return UserListTableCellAtIndex(index);
    if (table == m_pMsgList) return MsgListTableCellAtIndex(index);
    if (table == m_pSysMsgList) return SysMsgListTableCellAtIndex(index);
    return nullptr;
}

// Touches in the system list match neither test and do nothing.
void MsgCenterLayer::tableCellTouched(TableView* table, TableViewCell* row) {
    if (table == m_pUserList) UserListTableCellTouched(*row);
    if (table == m_pMsgList) MsgListTableCellTouched(*row);
}
