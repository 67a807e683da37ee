// The list of conversations.
#include "Classes/Social/Messages/MsgCenterLayer.h"

#include "Classes/Social/Messages/UserListTableViewCell.h"
#include "Classes/State/CMsgManager.h"

using namespace engine;

// Row 0 is the system entry, so row n shows conversation n - 1 in the container's order: row 3 is
// two steps past begin(). The cast holds because only this method makes rows for this list.
TableViewCell* MsgCenterLayer::UserListTableCellAtIndex(int index) {
    auto* row = static_cast<UserListTableViewCell*>(takeSpareRow(*m_pUserList));
    if (!row) row = make<UserListTableViewCell>(MenuCallback(this, &MsgCenterLayer::onDelUser));
    row->show(index == 0 ? CMsgManager::kSystemConversationUID
                         : std::next(messages().getFriendConversations().begin(), index - 1)->first);
    return row;
}

void MsgCenterLayer::UserListTableCellTouched(const TableViewCell& row) {
    SetCurrentUser(static_cast<const UserListTableViewCell&>(row).userID());
}

void MsgCenterLayer::UpdateUserList() {
    reloadToEnd(*m_pUserList);
}

// Null unless the row is in view.
UserListTableViewCell* MsgCenterLayer::userRowAt(int index) const {
    return static_cast<UserListTableViewCell*>(m_pUserList->cellAt(index));
}

int MsgCenterLayer::FindUser(uint64_t userID) const {
    // There is one row more than there are conversations, hence <=: three conversations take rows
    // 0 to 3. A conversation whose row is out of view also gives kNoRow.
    for (int index = 0; index <= messages().GetFriendConversationCount(); ++index) {
        const UserListTableViewCell* row = userRowAt(index);
        if (row && row->userID() == userID) return index;
    }
    return kNoRow;
}

void MsgCenterLayer::HighlightUser(uint64_t userID, bool highlight) {
    // A row out of view needs no change here, because show() sets the highlight when the row is
    // filled again.
    if (UserListTableViewCell* row = userRowAt(FindUser(userID))) row->setHighlighted(highlight);
}

void MsgCenterLayer::refillUserRow(uint64_t userID) {
    if (UserListTableViewCell* row = userRowAt(FindUser(userID))) row->show(userID);
}

void MsgCenterLayer::onDelUser(const MenuItem* sender) {
    // Starts at 1, as the system entry has no conversation to remove.
    for (int index = 1; index <= messages().GetFriendConversationCount(); ++index) {
        const UserListTableViewCell* row = userRowAt(index);
        if (!row || !row->isDeleteButton(*sender)) continue;
        messages().removeConversationWithFriend(row->userID());
        UpdateUserList();
        // The removal and the reload have changed both the count and the rows, so the search must
        // not go on.
        break;
    }
    SetCurrentUser(CMsgManager::kSystemConversationUID);
}
