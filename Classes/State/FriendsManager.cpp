/*
 * Holds the friends in a map by id, which is the truth, and in a sorted list of ids, which gives
 * each friend a position on screen. Adding and removing change the map at once and only note the
 * id; sort_my_friends later brings the list in line, so it has to run before positions are read.
 * Requests go out through NetworkMsgSender, and request_my_friends decides whether the held list
 * is still fresh enough to announce instead.
 */
#include "Classes/State/FriendsManager.h"

#include "Classes/AppFrame/Notifications.h"
#include "Classes/Network/NetworkMsgSender.h"
#include "Classes/State/CDataManager.h"
#include "Classes/State/Containers.h"
#include "Classes/State/KeptRecords.h"
#include "Platform/Engine/Core/Clock.h"
#include "Platform/Engine/Core/NotificationCenter.h"

#include <algorithm>

namespace {

constexpr double kListLifetimeSeconds = 1800;

uint64_t myUserID() {
    return CDataManager::sharedDataManager()->m_MyUserInfo.m_uUserID;
}

} // namespace

FriendsManager* FriendsManager::sharedFriendsManager() {
    static FriendsManager* const shared = [] {
        auto* created = new FriendsManager;
        created->init();
        return created;
    }();
    return shared;
}

void FriendsManager::request_my_friends() {
    const std::time_t now = engine::Clock::unixTime();
    const double lifetime = m_bFriendListAnswered ? kListLifetimeSeconds : kUnansweredSeconds;
    // The last request starts at 0, so the first call always asks. With an answered request made
    // at second 1000, a call at 2800 still announces the held list and one at 2801 asks again;
    // unanswered, the turn comes at 1021.
    if (std::difftime(now, m_tLastFriendListRequest) <= lifetime) {
        engine::NotificationCenter::shared().post(NOTIFICATION_MY_FRIENDS_UPDATED);
        return;
    }
    clear_my_friends();
    ++m_iFriendListRequestSeq;
    NetworkMsgSender::sharedNetworkMsgSender()->GetFriendList(myUserID(), m_iFriendListRequestSeq);
    m_tLastFriendListRequest = now;
    // From here the short lifetime applies, until noteListAnswered is called.
    m_bFriendListAnswered = false;
}

void FriendsManager::add_user_as_friend(uint64_t userID) {
    NetworkMsgSender::sharedNetworkMsgSender()->AddFriend(myUserID(), userID, "");
}

void FriendsManager::remove_friendship(uint64_t userID) {
    NetworkMsgSender::sharedNetworkMsgSender()->RemoveFriend(myUserID(), userID);
}

void FriendsManager::search_user(uint64_t userID) {
    clear_user_search_result();
    NetworkMsgSender::sharedNetworkMsgSender()->SearchUser(userID);
}

// A friend already held keeps the older record, and false is returned as for a full map.
bool FriendsManager::add_friend(const GameServer::BasicUserInfo& user) {
    if (m_mapMyFriends.contains(user.userid()) || m_mapMyFriends.size() >= kMostFriends) return false;
    m_mapMyFriends.emplace(user.userid(), keptUser(user));
    noteUnsorted(user.userid());
    return true;
}

bool FriendsManager::remove_friend(uint64_t userID) {
    if (m_mapMyFriends.erase(userID) == 0) return false;
    noteUnsorted(userID);
    return true;
}

// An id may be noted twice, as when a friend is added and then removed: sorting looks at what the
// map holds by then, not at the kind of change.
void FriendsManager::noteUnsorted(uint64_t userID) {
    // Past as many changes as the map can hold, it is as quick to list the map afresh.
    if (m_bSortAll || m_vcUnsortedFriendUID.size() >= kMostFriends) {
        m_vcUnsortedFriendUID.clear();
        m_bSortAll = true;
        return;
    }
    m_vcUnsortedFriendUID.push_back(userID);
}

void FriendsManager::clear_my_friends() {
    m_mapMyFriends.clear();
    m_vcUnsortedFriendUID.clear();
    m_bSortAll = true;
}

void FriendsManager::sort_my_friends() {
    if (m_bSortAll) {
        m_vcMyFriendUID.clear();
        // The map runs in ascending order of id, which the binary search below relies on in later
        // sorts.
        for (const auto& [userID, user] : m_mapMyFriends) m_vcMyFriendUID.push_back(userID);
    } else {
        for (const uint64_t userID : m_vcUnsortedFriendUID) {
            // With 3, 7, 9 listed, 5 added and 7 removed, 5 goes in before 7, then 7 is found and
            // erased, leaving 3, 5, 9.
            const auto place = std::lower_bound(m_vcMyFriendUID.begin(), m_vcMyFriendUID.end(), userID);
            const bool listed = place != m_vcMyFriendUID.end() && *place == userID;
            if (m_mapMyFriends.contains(userID) && !listed) m_vcMyFriendUID.insert(place, userID);
            // This can't hold after the insertion above, so a place that the insertion made
            // invalid is never used.
            if (!m_mapMyFriends.contains(userID) && listed) m_vcMyFriendUID.erase(place);
        }
    }
    m_vcUnsortedFriendUID.clear();
    m_bSortAll = false;
}

int32_t FriendsManager::get_my_friends_count() const {
    return static_cast<int32_t>(m_mapMyFriends.size());
}

// Goes from position to id to record. A friend removed since the last sort still has a position
// but no record, so the result is false and user stays as it was.
bool FriendsManager::get_my_friend(GameServer::BasicUserInfo& user, int32_t index) const {
    const uint64_t* userID = findAt(m_vcMyFriendUID, index);
    return userID && get_my_friend_by_uid(user, *userID);
}

bool FriendsManager::get_my_friend_by_uid(GameServer::BasicUserInfo& user, uint64_t userID) const {
    return copyIfFound(findValue(m_mapMyFriends, userID), user);
}

void FriendsManager::add_user_search_result(const GameServer::BasicUserInfo& user) {
    if (m_vcUserSearchResult.size() < kMostSearchResults) m_vcUserSearchResult.push_back(keptUser(user));
}

void FriendsManager::clear_user_search_result() {
    m_vcUserSearchResult.clear();
}

int32_t FriendsManager::get_user_search_result_count() const {
    return static_cast<int32_t>(m_vcUserSearchResult.size());
}

bool FriendsManager::get_user_search_result(GameServer::BasicUserInfo& user, int32_t index) const {
    return copyIfFound(findAt(m_vcUserSearchResult, index), user);
}

void FriendsManager::forgetUser() {
    // The request number runs on, so that a late page can never pass for an answer to a new request.
    clear_my_friends();
    // The map is empty now, so this empties the positions too.
    sort_my_friends();
    clear_user_search_result();
    // Makes the next request_my_friends ask the server at once.
    m_tLastFriendListRequest = 0;
    m_bFriendListAnswered = false;
}
