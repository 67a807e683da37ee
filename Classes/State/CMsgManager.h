// What the message centre shows: the private conversations with their unread counts, and the friend requests that
// wait for an answer. GL thread only.
#pragma once

#include "ClientGameServer/clientgameserver.pb.h"
#include "Platform/Engine/Core/Object.h"

#include <cstdint>
#include <list>
#include <map>
#include <string>
#include <vector>

struct FriendConversation {
    int32_t m_iUnreadCount = 0;
    uint64_t m_uFriendUID = 0;
    std::vector<GameServer::SingleChatMsg> m_vcMsg; // both directions, oldest first
};

struct SSystemMessage {
    static constexpr int32_t kFriendRequest = 1;

    int32_t m_iType = 0;
    GameServer::AddFriendRequest m_addFriendRequest;
};

// The payload of NOTIFICATION_RECV_FRIEND_MSG.
struct SFriendMsgNotify : engine::Object {
    uint64_t m_uFriendUID = 0; // the conversation that the message was filed in
    GameServer::SingleChatMsg m_msg;
};

class CMsgManager {
public:
    // Stands for the list of system messages where a conversation is asked for, ...
    static constexpr uint64_t kSystemConversationUID = 10000;
    // ... so the user who really has that id is filed under this one.
    static constexpr uint64_t kStandInConversationUID = 9999;

    static CMsgManager* SharedMsgManager();

    void setLatestConversationUId(uint64_t userID) { m_uLatestConversationUID = userID; }
    uint64_t getLatestConversationUid();
    // What arrives for the open conversation does not count as unread.
    void setCurrentConversationUId(uint64_t userID) { m_uCurrentConversationUID = userID; }
    uint64_t getCurrentConversationUid() const { return m_uCurrentConversationUID; }

    int32_t getFriendMessageUnreadCount() const { return m_iFriendMessageUnreadCount; }
    void setFriendMessageUnreadCount(int32_t count) { m_iFriendMessageUnreadCount = count; }
    void increaseFriendMessageUnreadCount(int32_t count);
    void decreaseFriendMessageUnreadCount(int32_t count);
    int32_t GetOneFriendMessageUnreadCount(uint64_t userID) const;
    void updateFriendMessageUnreadCount(int32_t count, uint64_t userID);

    const std::map<uint64_t, FriendConversation>& getFriendConversations() const { return m_mapFriendConversation; }
    int32_t GetFriendConversationCount() const;
    bool conversationsContainFriend(uint64_t userID) const;
    void addEmptyMessageWithFriend(uint64_t userID);
    void removeConversationWithFriend(uint64_t userID);

    void addMessage(GameServer::SingleChatMsg message, uint64_t userID, bool countAsUnread);
    void onReceiveFriendMessage(const GameServer::SingleChatMsg& message);
    void sendMessage(const std::string& text, uint64_t userID);

    // The pointers stay good until their own message is removed.
    void AddSystemMessage(const SSystemMessage& message);
    SSystemMessage* GetSameSystemMessage(const SSystemMessage& message);
    SSystemMessage* GetSystemMessage(int32_t index);
    void RemoveSystemMessage(const SSystemMessage* message);
    int32_t GetUnReadSystemMessageCount() const;

    // Drops all that belonged to the user who was logged in before.
    void forgetUser();

private:
    FriendConversation& conversationWith(uint64_t userID);

    static CMsgManager* m_sMsgManager;

    uint64_t m_uLatestConversationUID = kSystemConversationUID;
    uint64_t m_uCurrentConversationUID = kSystemConversationUID;
    int32_t m_iFriendMessageUnreadCount = 0;
    std::map<uint64_t, FriendConversation> m_mapFriendConversation;
    std::list<SSystemMessage> m_listSystemMessage;
};
