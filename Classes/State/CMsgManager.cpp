/*
 * Holds chat conversations and system messages in memory, with the unread counts that go with
 * them. Received and sent lines both pass through addMessage, which finds or makes the
 * conversation, makes room under the limits, stores the line and marks the conversation as the
 * latest active. The conversation map, the activity index, the number of held lines and the unread
 * sum describe the same data, so a change to one has to be matched in the others. System messages
 * live in a list, and a second map leads from an asker to his request in it.
 */
#include "Classes/State/CMsgManager.h"

#include "Classes/AppFrame/Notifications.h"
#include "Classes/Network/NetworkMsgSender.h"
#include "Classes/State/CDataManager.h"
#include "Classes/State/Containers.h"
#include "Classes/State/KeptRecords.h"
#include "Platform/Engine/Core/NotificationCenter.h"

#include <algorithm>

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
    // Zero means that no conversation has been set yet; the first read settles on the system one
    // and keeps it.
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
    // The sum covers all friends, so it moves by the difference: going from 5 unread to 0
    // increases it by -5.
    const int32_t before = std::exchange(conversation->m_iUnreadCount, count);
    increaseFriendMessageUnreadCount(count - before);
}

int32_t CMsgManager::GetFriendConversationCount() const {
    return static_cast<int32_t>(m_mapFriendConversation.size());
}

bool CMsgManager::conversationsContainFriend(uint64_t userID) const {
    return m_mapFriendConversation.contains(userID);
}

// Returns the held conversation or makes one, first dropping others while the number is at its
// limit. If none can be dropped, the new one is added all the same.
FriendConversation& CMsgManager::conversationWith(uint64_t userID) {
    if (FriendConversation* held = findValue(m_mapFriendConversation, userID)) return *held;
    while (m_mapFriendConversation.size() >= kMostConversations && dropQuietestConversation(userID)) {
    }
    FriendConversation& conversation =
        m_mapFriendConversation.try_emplace(userID, FriendConversation{.m_uFriendUID = userID}).first->second;
    markActive(conversation);
    return conversation;
}

void CMsgManager::markActive(FriendConversation& conversation) {
    // The old key has to go first, or the conversation would stand in the index twice and could be
    // dropped for activity long past. The counter only rises, so the next key is a new one.
    m_mapConversationByActivity.erase(conversation.m_uLastActivity);
    conversation.m_uLastActivity = ++m_uActivityCount;
    m_mapConversationByActivity.emplace(conversation.m_uLastActivity, conversation.m_uFriendUID);
}

bool CMsgManager::dropQuietestConversation(uint64_t sparedUserID) {
    for (const auto& [activity, userID] : m_mapConversationByActivity) {
        if (userID == sparedUserID || userID == m_uCurrentConversationUID) continue;
        // The removal erases the index entry that the loop stands on, so the method must return at
        // once.
        removeConversationWithFriend(userID);
        return true;
    }
    // Tells the callers' loops to stop, since nothing but the spared and the open conversation is
    // left.
    return false;
}

void CMsgManager::dropOldestLines(FriendConversation& conversation, std::size_t count) {
    std::vector<GameServer::SingleChatMsg>& lines = conversation.m_vcMsg;
    lines.erase(lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(count));
    m_uHeldLines -= count;
    // Lines arrive in order and reading clears them all, so the unread ones are the newest: any more of them than
    // the lines left went with the oldest.
    const auto left = static_cast<int32_t>(lines.size());
    // With 10 lines, 8 of them unread, dropping 5 leaves 5 lines: 3 unread ones are gone and the
    // count becomes 5.
    const int32_t unreadGone = conversation.m_iUnreadCount - left;
    if (unreadGone <= 0) return;
    conversation.m_iUnreadCount = left;
    decreaseFriendMessageUnreadCount(unreadGone);
}

void CMsgManager::addEmptyMessageWithFriend(uint64_t userID) {
    conversationWith(userID);
}

void CMsgManager::removeConversationWithFriend(uint64_t userID) {
    const auto held = m_mapFriendConversation.find(userID);
    if (held == m_mapFriendConversation.end()) return;
    // Copied before the erase destroys the record. The sum is lowered last, so whoever hears the
    // notice finds the conversation already gone.
    const int32_t unread = held->second.m_iUnreadCount;
    m_uHeldLines -= held->second.m_vcMsg.size();
    m_mapConversationByActivity.erase(held->second.m_uLastActivity);
    m_mapFriendConversation.erase(held);
    if (unread != 0) decreaseFriendMessageUnreadCount(unread);
}

void CMsgManager::addMessage(GameServer::SingleChatMsg message, uint64_t userID, bool countAsUnread) {
    FriendConversation& conversation = conversationWith(userID);
    // Half the lines go at once, so that a full conversation does not have to shift its lines for
    // each new one.
    if (conversation.m_vcMsg.size() >= kMostLinesPerConversation) {
        dropOldestLines(conversation, kMostLinesPerConversation / 2);
    }
    // Raises only the conversation's own count; the sum over all friends is left to the caller.
    if (countAsUnread && userID != m_uCurrentConversationUID) ++conversation.m_iUnreadCount;
    // userID is spared, or the conversation that the reference above points to could be the one
    // removed.
    while (m_uHeldLines >= kMostLines && dropQuietestConversation(userID)) {
    }
    conversation.m_vcMsg.push_back(keptLine(message));
    ++m_uHeldLines;
    markActive(conversation);
}

void CMsgManager::onReceiveFriendMessage(const GameServer::SingleChatMsg& message) {
    SFriendMsgNotify notice;
    notice.m_uFriendUID =
        message.useridfrom() == kSystemConversationUID ? kStandInConversationUID : message.useridfrom();
    notice.m_msg = message;

    addMessage(message, notice.m_uFriendUID, true);
    // The same test as in addMessage, so that the sum and the conversation's count rise together.
    if (notice.m_uFriendUID != m_uCurrentConversationUID) increaseFriendMessageUnreadCount(1);
    // The notice is a local variable, so a receiver has to copy whatever it wants to keep beyond
    // this call.
    engine::NotificationCenter::shared().post(NOTIFICATION_RECV_FRIEND_MSG, &notice);
}

void CMsgManager::sendMessage(const std::string& text, uint64_t userID) {
    GameServer::SingleChatMsg message;
    message.set_useridfrom(CDataManager::sharedDataManager()->m_MyUserInfo.m_uUserID);
    message.set_useridto(userID);
    message.set_msg(text);
    // Comes before the move below, because it still reads the sender from the message.
    NetworkMsgSender::sharedNetworkMsgSender()->SingleChatMsg(message.useridfrom(), userID, text);
    addMessage(std::move(message), userID, false);
}

void CMsgManager::AddSystemMessage(const SSystemMessage& message) {
    // A repeated request from the same asker renews the held one in place, with no second entry
    // and no notice.
    if (SSystemMessage* held = GetSameSystemMessage(message)) {
        held->m_addFriendRequest = keptRequest(message.m_addFriendRequest);
        return;
    }
    // A full list drops the newcomer silently and keeps the older messages.
    if (m_listSystemMessage.size() >= kMostSystemMessages) return;
    SSystemMessage& filed =
        m_listSystemMessage.emplace_back(SSystemMessage{message.m_iType, keptRequest(message.m_addFriendRequest)});
    if (filed.m_iType == SSystemMessage::kFriendRequest) {
        // The map keeps the address of the list entry, so neither may outlive the other.
        m_mapRequestByAsker.emplace(filed.m_addFriendRequest.useridadd(), &filed);
    }
    announceUnreadCount();
    engine::NotificationCenter::shared().post(NOTIFICATION_RECV_SYSTEM_MSG);
}

SSystemMessage* CMsgManager::GetSameSystemMessage(const SSystemMessage& message) {
    // Only friend requests are matched; a message of another type is filed anew each time.
    if (message.m_iType != SSystemMessage::kFriendRequest) return nullptr;
    SSystemMessage* const* held = findValue(m_mapRequestByAsker, message.m_addFriendRequest.useridadd());
    return held ? *held : nullptr;
}

SSystemMessage* CMsgManager::GetSystemMessage(int32_t index) {
    return findAt(m_listSystemMessage, index);
}

void CMsgManager::RemoveSystemMessage(const SSystemMessage* message) {
    // Found by its address, since a pointer that is not the list's may not be read.
    const auto held = std::find_if(m_listSystemMessage.begin(), m_listSystemMessage.end(),
                                   [=](const SSystemMessage& listed) { return &listed == message; });
    if (held == m_listSystemMessage.end()) return;
    // The asker is read from the entry itself, so the map must be cleared before the list erases
    // it.
    if (held->m_iType == SSystemMessage::kFriendRequest)
        m_mapRequestByAsker.erase(held->m_addFriendRequest.useridadd());
    m_listSystemMessage.erase(held);
    announceUnreadCount();
}

// A system message counts as unread for as long as it is in the list.
int32_t CMsgManager::GetUnReadSystemMessageCount() const {
    return static_cast<int32_t>(m_listSystemMessage.size());
}

void CMsgManager::forgetUser() {
    // Read before the reset, which empties both. The manager object itself stays, so pointers to
    // it remain good.
    const bool hadUnread = m_iFriendMessageUnreadCount != 0 || !m_listSystemMessage.empty();
    *this = {};
    if (hadUnread) announceUnreadCount();
}
