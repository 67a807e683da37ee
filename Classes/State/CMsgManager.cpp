#include "Classes/State/CMsgManager.h"

#include "Classes/AppFrame/Notifications.h"
#include "Classes/Network/NetworkMsgSender.h"
#include "Classes/State/CDataManager.h"
#include "Classes/State/Containers.h"
#include "Platform/Engine/Core/NotificationCenter.h"

namespace {

void announceUnreadCount() {
    engine::NotificationCenter::shared().post(NOTIFICATION_UNREAD_MSG_COUNT_CHANGED);
}

} // namespace

CMsgManager* CMsgManager::m_sMsgManager = nullptr;

CMsgManager* CMsgManager::SharedMsgManager() {
    if (!m_sMsgManager) m_sMsgManager = new CMsgManager;
    return m_sMsgManager;
}

uint64_t CMsgManager::getLatestConversationUid() {
    if (m_uLatestConversationUID == 0) m_uLatestConversationUID = kSystemConversationUID;
    return m_uLatestConversationUID;
}

void CMsgManager::increaseFriendMessageUnreadCount(int32_t count) {
    m_iFriendMessageUnreadCount += count;
    announceUnreadCount();
}

void CMsgManager::decreaseFriendMessageUnreadCount(int32_t count) {
    m_iFriendMessageUnreadCount -= count;
    announceUnreadCount();
}

int32_t CMsgManager::GetOneFriendMessageUnreadCount(uint64_t userID) const {
    const FriendConversation* conversation = findValue(m_mapFriendConversation, userID);
    return conversation ? conversation->m_iUnreadCount : 0;
}

void CMsgManager::updateFriendMessageUnreadCount(int32_t count, uint64_t userID) {
    FriendConversation* conversation = findValue(m_mapFriendConversation, userID);
    if (!conversation) return;
    const int32_t before = std::exchange(conversation->m_iUnreadCount, count);
    increaseFriendMessageUnreadCount(count - before);
}

int32_t CMsgManager::GetFriendConversationCount() const {
    return static_cast<int32_t>(m_mapFriendConversation.size());
}

bool CMsgManager::conversationsContainFriend(uint64_t userID) const {
    return m_mapFriendConversation.contains(userID);
}

FriendConversation& CMsgManager::conversationWith(uint64_t userID) {
    return m_mapFriendConversation.try_emplace(userID, FriendConversation{.m_uFriendUID = userID}).first->second;
}

void CMsgManager::addEmptyMessageWithFriend(uint64_t userID) {
    conversationWith(userID);
}

void CMsgManager::removeConversationWithFriend(uint64_t userID) {
    const int32_t unread = GetOneFriendMessageUnreadCount(userID);
    m_mapFriendConversation.erase(userID);
    if (unread != 0) decreaseFriendMessageUnreadCount(unread);
}

void CMsgManager::addMessage(GameServer::SingleChatMsg message, uint64_t userID, bool countAsUnread) {
    FriendConversation& conversation = conversationWith(userID);
    if (countAsUnread && userID != m_uCurrentConversationUID) ++conversation.m_iUnreadCount;
    conversation.m_vcMsg.push_back(std::move(message));
}

void CMsgManager::onReceiveFriendMessage(const GameServer::SingleChatMsg& message) {
    SFriendMsgNotify notice;
    notice.m_uFriendUID =
        message.useridfrom() == kSystemConversationUID ? kStandInConversationUID : message.useridfrom();
    notice.m_msg = message;

    addMessage(message, notice.m_uFriendUID, true);
    if (notice.m_uFriendUID != m_uCurrentConversationUID) increaseFriendMessageUnreadCount(1);
    engine::NotificationCenter::shared().post(NOTIFICATION_RECV_FRIEND_MSG, &notice);
}

void CMsgManager::sendMessage(const std::string& text, uint64_t userID) {
    GameServer::SingleChatMsg message;
    message.set_useridfrom(CDataManager::sharedDataManager()->m_MyUserInfo.m_uUserID);
    message.set_useridto(userID);
    message.set_msg(text);
    NetworkMsgSender::sharedNetworkMsgSender()->SingleChatMsg(message.useridfrom(), userID, text);
    addMessage(std::move(message), userID, false);
}

void CMsgManager::AddSystemMessage(const SSystemMessage& message) {
    if (SSystemMessage* held = GetSameSystemMessage(message)) {
        held->m_addFriendRequest = message.m_addFriendRequest;
        return;
    }
    m_listSystemMessage.push_back(message);
    announceUnreadCount();
    engine::NotificationCenter::shared().post(NOTIFICATION_RECV_SYSTEM_MSG);
}

SSystemMessage* CMsgManager::GetSameSystemMessage(const SSystemMessage& message) {
    if (message.m_iType != SSystemMessage::kFriendRequest) return nullptr;
    for (SSystemMessage& held : m_listSystemMessage) {
        if (held.m_addFriendRequest.useridadd() == message.m_addFriendRequest.useridadd()) return &held;
    }
    return nullptr;
}

SSystemMessage* CMsgManager::GetSystemMessage(int32_t index) {
    return findAt(m_listSystemMessage, index);
}

void CMsgManager::RemoveSystemMessage(const SSystemMessage* message) {
    const auto removed = m_listSystemMessage.remove_if([=](const SSystemMessage& held) { return &held == message; });
    if (removed > 0) announceUnreadCount();
}

int32_t CMsgManager::GetUnReadSystemMessageCount() const {
    return static_cast<int32_t>(m_listSystemMessage.size());
}

void CMsgManager::forgetUser() {
    const bool hadUnread = m_iFriendMessageUnreadCount != 0 || !m_listSystemMessage.empty();
    *this = {};
    if (hadUnread) announceUnreadCount();
}
