// My friends and the results of the last user search. GL thread only.
//
// What a server fills is bounded, and each record is kept as keptUser keeps it (at most 2 texts, some 33 KiB):
// - friends: kMostFriends. The hall lets a player invite 200; a friend beyond the bound is not added, and the ones
//   held stay. At most 1000 records of 33 KiB, some 33 MiB, and their ids in m_vcMyFriendUID, 8 KB.
// - search results: kMostSearchResults. A search by id is answered by one user; answers beyond the bound are not
//   added, and the first ones stay until the next search. At most 50 records, some 1.7 MiB.
// No message costs work in proportion to all that is held: a friend is found by id in the map, and sort_my_friends
// places only the ids that changed since it last ran.
#pragma once

#include "ClientGameServer/clientgameserver.pb.h"

#include <cstddef>
#include <cstdint>
#include <ctime>
#include <map>
#include <vector>

class FriendsManager {
public:
    static constexpr std::size_t kMostFriends = 1000;
    static constexpr std::size_t kMostSearchResults = 50;
    // As long as the lobby's overlay waits for any answer.
    static constexpr double kUnansweredSeconds = 20;

    static FriendsManager* sharedFriendsManager();
    bool init() { return true; }

    // Asks the server at most once in half an hour once the list has come, and again when the last request has waited
    // past kUnansweredSeconds without it; in between it announces the held list at once.
    void request_my_friends();
    // The last page of the list asked for has come.
    void noteListAnswered() { m_bFriendListAnswered = true; }
    void add_user_as_friend(uint64_t userID);
    void remove_friendship(uint64_t userID);
    void search_user(uint64_t userID);

    // Each tells whether the list changed.
    bool add_friend(const GameServer::BasicUserInfo& user);
    bool remove_friend(uint64_t userID);
    void clear_my_friends();
    // Positions follow the changes above only once this has run.
    void sort_my_friends();
    int32_t get_my_friends_count() const;
    bool get_my_friend(GameServer::BasicUserInfo& user, int32_t index) const;
    bool get_my_friend_by_uid(GameServer::BasicUserInfo& user, uint64_t userID) const;

    void add_user_search_result(const GameServer::BasicUserInfo& user);
    void clear_user_search_result();
    int32_t get_user_search_result_count() const;
    bool get_user_search_result(GameServer::BasicUserInfo& user, int32_t index) const;

    // Places for a debugger to stop; who my friends are stays out of the log.
    void print_my_friends() const {}
    void print_user_search_result() const {}

    // Drops all that belonged to the user who was logged in before.
    void forgetUser();

    std::map<uint64_t, GameServer::BasicUserInfo> m_mapMyFriends;
    std::vector<uint64_t> m_vcMyFriendUID;
    std::time_t m_tLastFriendListRequest = 0;
    int32_t m_iFriendListRequestSeq = 0;
    // Since the last request; a list that is lost would otherwise leave the friends empty for half an hour.
    bool m_bFriendListAnswered = false;
    std::vector<GameServer::BasicUserInfo> m_vcUserSearchResult;

private:
    void noteUnsorted(uint64_t userID);

    // The ids added to the map or removed from it since the last sort, and whether it was emptied since.
    std::vector<uint64_t> m_vcUnsortedFriendUID;
    bool m_bSortAll = false;
};
