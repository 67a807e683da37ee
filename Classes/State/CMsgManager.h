// What the message centre shows: the private conversations with their unread counts, and the friend requests that
// wait for an answer. GL thread only.
//
// What a server fills is bounded, and each line and request is kept as keptLine and keptRequest keep it:
// - conversations: kMostConversations. The hall lets a player have 200 friends, and strangers may write too; for a
//   new one beyond the bound, the conversation quiet longest goes, with its unread messages, unless it is the one
//   open. Without their lines, at most 256 of some 100 bytes.
// - lines of one conversation: kMostLinesPerConversation; when a line would pass the bound, the oldest half of the
//   conversation goes at one stroke, as in the table chat, and its unread count and the total lose the unread lines
//   among them.
// - lines of all conversations together: kMostLines; when a line would pass it, whole conversations go, the quietest
//   first and never the open one or the line's own. Since two conversations at their bound stay below it, it always
//   holds. At most 2000 lines of some 33 KiB, some 64 MiB: the lines are what the model holds most of.
// - system messages: kMostSystemMessages; a request from an asker not yet held is not filed beyond the bound, and
//   the held ones stay, so that no pointer handed out goes stale. The hall lists the waiting requests again at the
//   next login. At most 1000 requests of some 49 KiB, some 48 MiB, and the index of their askers.
// A private message, a friend request and an answer to one cost work in proportion to what they carry, never to what
// is held: conversations are found by id and by how long they have been quiet, requests by their asker.
#pragma once

#include "ClientGameServer/clientgameserver.pb.h"
#include "Platform/Engine/Core/Object.h"

#include <cstddef>
#include <cstdint>
#include <list>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

struct FriendConversation {
    int32_t m_iUnreadCount = 0;
    uint64_t m_uFriendUID = 0;
    std::vector<GameServer::SingleChatMsg> m_vcMsg; // both directions, oldest first
    uint64_t m_uLastActivity = 0;                   // a count that each new line and conversation raises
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

    static constexpr std::size_t kMostConversations = 256;
    static constexpr std::size_t kMostLinesPerConversation = 500;
    static constexpr std::size_t kMostLines = 2000;
    static constexpr std::size_t kMostSystemMessages = 1000;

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
    void markActive(FriendConversation& conversation);
    // False when every conversation is the spared one or the open one.
    bool dropQuietestConversation(uint64_t sparedUserID);
    void dropOldestLines(FriendConversation& conversation, std::size_t count);

    static CMsgManager* m_sMsgManager;

    uint64_t m_uLatestConversationUID = kSystemConversationUID;
    uint64_t m_uCurrentConversationUID = kSystemConversationUID;
    int32_t m_iFriendMessageUnreadCount = 0;
    std::map<uint64_t, FriendConversation> m_mapFriendConversation;
    std::map<uint64_t, uint64_t> m_mapConversationByActivity; // last activity -> user id
    uint64_t m_uActivityCount = 0;
    std::size_t m_uHeldLines = 0;
    std::list<SSystemMessage> m_listSystemMessage;
    std::unordered_map<uint64_t, SSystemMessage*> m_mapRequestByAsker; // the friend requests of the list
};
