// The system messages, all of which are friend requests, and their answers.
#include "Classes/Social/Messages/MsgCenterLayer.h"

#include "Classes/Network/NetworkMsgSender.h"
#include "Classes/Social/Messages/SysMsgListTableViewCell.h"
#include "Classes/State/CDataManager.h"
#include "Classes/State/CMsgManager.h"

using namespace engine;

int MsgCenterLayer::GetSysMsgCount() const {
    // The same number serves as the badge on the system entry. Before the list exists it is 0,
    // which also keeps GetSelectedSysMsg from touching a null list.
    return m_pSysMsgList ? messages().GetUnReadSystemMessageCount() : 0;
}

TableViewCell* MsgCenterLayer::SysMsgListTableCellAtIndex(int index) {
    auto* row = static_cast<SysMsgListTableViewCell*>(takeSpareRow(*m_pSysMsgList));
    if (!row) {
        row = make<SysMsgListTableViewCell>(MenuCallback(this, &MsgCenterLayer::onAcceptSysMsg),
                                            MenuCallback(this, &MsgCenterLayer::onDenySysMsg));
    }
    // The row keeps a pointer to this message, which is how GetSelectedSysMsg later gets from a
    // button to its message.
    row->show(*messages().GetSystemMessage(index));
    return row;
}

void MsgCenterLayer::UpdateSysMsgList() {
    m_pSysMsgList->setVisible(true);
    m_pMsgList->setVisible(false);
    reloadToEnd(*m_pSysMsgList);
}

void MsgCenterLayer::onRecvSystemMsg() {
    // The system entry's badge is brought up to date even while a chat is open; the requests are
    // reloaded only if they are on the right.
    refillUserRow(CMsgManager::kSystemConversationUID);
    if (messages().getCurrentConversationUid() == CMsgManager::kSystemConversationUID) UpdateSysMsgList();
}

void MsgCenterLayer::onAcceptSysMsg(const MenuItem* sender) {
    if (const SSystemMessage* message = GetSelectedSysMsg(*sender, true)) AcceptSysMsg(*message, true);
}

void MsgCenterLayer::onDenySysMsg(const MenuItem* sender) {
    if (const SSystemMessage* message = GetSelectedSysMsg(*sender, false)) AcceptSysMsg(*message, false);
}

const SSystemMessage* MsgCenterLayer::GetSelectedSysMsg(const MenuItem& pressed, bool isAccept) const {
    // A button carries no index, so the rows in view are asked in turn whether it is theirs. The
    // result is null if none of them owns it.
    for (int index = 0; index < GetSysMsgCount(); ++index) {
        const auto* row = static_cast<const SysMsgListTableViewCell*>(m_pSysMsgList->cellAt(index));
        if (row && row->isAnswerButton(pressed, isAccept)) return row->message();
    }
    return nullptr;
}

// The request is answered first, because the message belongs to the model and must not be read
// once it has been removed. A message of another type is removed without an answer. Both lists are
// then rebuilt: the left one for the new count, the right one so that no row keeps pointing at the
// removed message.
void MsgCenterLayer::AcceptSysMsg(const SSystemMessage& message, bool accept) {
    if (message.m_iType == SSystemMessage::kFriendRequest) {
        AcceptAddFriendRequest(message.m_addFriendRequest.useridadd(), accept);
    }
    messages().RemoveSystemMessage(&message);
    UpdateUserList();
    UpdateSysMsgList();
}

void MsgCenterLayer::AcceptAddFriendRequest(uint64_t askerID, bool accept) {
    // Both answers name the player first and the asker second.
    const uint64_t myID = CDataManager::sharedDataManager()->m_MyUserInfo.m_uUserID;
    NetworkMsgSender& sender = *NetworkMsgSender::sharedNetworkMsgSender();
    if (accept) {
        sender.AcceptFriend(myID, askerID);
    } else {
        sender.RejectFriend(myID, askerID, "");
    }
}
