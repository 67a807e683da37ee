// My own user, the users looked up, and their properties.
#include "Classes/State/CDataManager.h"

#include "Classes/AppFrame/Notifications.h"
#include "Classes/AppFrame/SettingsKeys.h"
#include "Classes/Network/NetworkMsgReceiver.h"
#include "Classes/Network/NetworkMsgSender.h"
#include "Classes/State/CMsgManager.h"
#include "Classes/State/Containers.h"
#include "Classes/State/FriendsManager.h"
#include "Classes/State/KeptText.h"
#include "GameServerMiddleLayerServer/gameservermiddlelayerserver.pb.h"
#include "Platform/Engine/Core/NotificationCenter.h"
#include "Platform/Engine/Services/Settings.h"

#include <cstdlib>

namespace {

// Keeps my own user record, a bounded cache of users looked up, and a bounded store of user
// properties. Purchases, rewards and looked-up details go to my record and also to the user's seat
// if he is at the table. A total is either told outright with a mark of how many records had been
// kept by then, counted unless such a mark covers its record, or moved by an amount. Changes to my
// total go through helpers that also notify the screens. When a cache is full, the user who
// entered it first is dropped.
int32_t genderOf(const std::string& text) {
    char* end = nullptr;
    const long number = std::strtol(text.c_str(), &end, 10);
    // strtol stops at the first character it cannot use, so "1abc" reads as 1. Text that does not
    // start with a number leaves end at the beginning and gives the unknown gender, not 0.
    const bool known = end != text.c_str() && (number == GameServer::GENDER_0 || number == GameServer::GENDER_1);
    return known ? static_cast<int32_t>(number) : SuserFullInfo::kUnknownGender;
}

// All but the total, which each record takes in its own way.
void fillFromQuery(SuserFullInfo& user, const GameServer::GameServerQueryUserInfoResponse& response) {
    user.fillBasic(response.basicuserinfo());
    user.fillFuncCards(response.basicuserinfo());
    user.fillDetail(response.detailuserinfo());
}

void tellScreensOfTotals() {
    engine::NotificationCenter::shared().post(NOTIFICATION_TOTAL_TOLD);
}

} // namespace

// The mark of a total told now: the number of game-logic records kept so far. totalHolds later
// weighs a record against it to see whether its chips are already in the total.
uint64_t CDataManager::toldAfter() {
    return NetworkMsgReceiver::sharedNetworkMsgReceiver()->gameLogicRecordsKept();
}

void CDataManager::tellMyTotal(int64_t total) {
    m_MyUserInfo.tellTotal(total, toldAfter());
    tellScreensOfTotals();
}

void CDataManager::gainMyScore(int64_t amount) {
    m_MyUserInfo.gainScore(amount);
    tellScreensOfTotals();
}

void CDataManager::loseMyScore(int64_t amount) {
    m_MyUserInfo.loseScore(amount);
    tellScreensOfTotals();
}

// Takes the total that came with a record unless one told since covers it, in which case the
// screens hear nothing either.
void CDataManager::countTotal(SuserFullInfo& user, int64_t total, uint64_t record) {
    if (user.totalHolds(record)) return;
    user.countTotal(total);
    // Compared by address, because a seat entry that carries my user ID is still not my own
    // record.
    if (&user == &m_MyUserInfo) tellScreensOfTotals();
}

// The table draws a told seat from its mark.
void CDataManager::tellTotal(SuserFullInfo& entry, int64_t total) {
    entry.tellTotal(total, toldAfter());
    tellScreensOfTotals();
}

void CDataManager::InitMyUserInfo(const GameServer::LoginResponse& response) {
    if (response.result() == GameServer::RESULT_FAILURE) return;

    // Has to be settled before my record is overwritten, or a new user would look like the old
    // one.
    const bool anotherUser = !isMe(response.basicuserinfo().userid());
    m_MyUserInfo.fillBasic(response.basicuserinfo());
    m_MyUserInfo.fillFuncCards(response.basicuserinfo());
    tellMyTotal(response.basicuserinfo().userscore());
    // The record keeps only what a label lays out of it, and so does the setting: a name of megabytes would make the
    // settings longer than their load accepts.
    engine::Settings::shared().setString(UD_KEY_STR_USERNICKNAME, m_MyUserInfo.m_strNickName);

    // The same user logging in again keeps his friends and messages; another user must not inherit
    // them.
    if (anotherUser) {
        FriendsManager::sharedFriendsManager()->forgetUser();
        CMsgManager::SharedMsgManager()->forgetUser();
    }
}

void CDataManager::ModifyMyUserInfo(const GameServer::GamerServerTotalScoreChanged& change) {
    const int64_t score = change.totalscoreafterchanged();
    // The seat and my record are separate copies, so a change to my total has to reach both.
    if (SuserFullInfo* entry = userAtTable(change.userid())) tellTotal(*entry, score);
    if (isMe(change.userid())) tellMyTotal(score);
}

void CDataManager::ModifyMyUserInfo(const GameServer::TableReward& reward) {
    payReward(reward.userid(), reward.scoreadd());
}

void CDataManager::ModifyMyUserInfo(const GameServer::OnlineRewardResponse& reward) {
    payReward(reward.userid(), reward.reward());
}

// Adds an amount with no record number to check, so each call counts again and must stand for one
// reward.
void CDataManager::payReward(uint64_t userID, int64_t amount) {
    if (SuserFullInfo* entry = userAtTable(userID)) entry->gainScore(amount);
    if (isMe(userID)) gainMyScore(amount);
}

void CDataManager::ModifyMyUserInfo(const GameServer::GameServerModifyUserInfoResponse& response) {
    if (response.result() != GameServer::RESULT_SUCCESS || !isMe(response.userid())) return;

    // Only the fields listed in the answer change, and field names not handled here are skipped.
    for (const GameServer::PairIntString& change : response.kv()) {
        switch (change.fieldname()) {
        case GameServer::USER_FIELD_NICKNAME: m_MyUserInfo.m_strNickName = shownPart(change.fieldvalue()); break;
        case GameServer::USER_FIELD_AVATAR_URL: m_MyUserInfo.m_strAvatar = wholeLink(change.fieldvalue()); break;
        case GameServer::USER_FIELD_GENDER: m_MyUserInfo.m_iGender = genderOf(change.fieldvalue()); break;
        default: break;
        }
    }
}

void CDataManager::DeleteMyspeakerCount(const GameServer::GameServerSetBroadcast& broadcast) {
    // The count never goes below zero here; with none left, no notice is posted.
    if (!isMe(broadcast.userid()) || m_MyUserInfo.m_iSpeakerCount <= 0) return;
    --m_MyUserInfo.m_iSpeakerCount;
    engine::NotificationCenter::shared().post(NOTIFICATION_XIAOLABANO_UPDATED);
}

void CDataManager::UpdateMyTableUserInfo(const MiddleLayerServer::PaySuccessNotify& purchase) {
    for (auto& [seat, entry] : m_mapMyTableUserInfo) {
        if (entry.m_uUserID != purchase.userid()) continue;
        entry.fillPurchase(purchase);
        // An absent total reads as 0, so without this test a purchase that carries none would wipe
        // out the chips.
        if (purchase.has_newscore()) tellTotal(entry, purchase.newscore());
    }
    if (!isMe(purchase.userid())) return;
    m_MyUserInfo.fillPurchase(purchase);
    if (purchase.has_newscore()) tellMyTotal(purchase.newscore());
}

// For me the answer's total is told outright. Anybody else goes to the cache, where the answer
// replaces the whole earlier record.
void CDataManager::UpdateMyTableUserInfo(const GameServer::GameServerQueryUserInfoResponse& response) {
    const uint64_t userID = response.basicuserinfo().userid();
    if (isMe(userID)) {
        fillFromQuery(m_MyUserInfo, response);
        tellMyTotal(response.basicuserinfo().userscore());
    } else {
        // added is true only for a user not yet cached, so the queue lists each ID once. A
        // repeated answer renews the record but not its place in the queue.
        const auto [entry, added] = m_mapQueryUserInfo.insert_or_assign(userID, SuserFullInfo());
        fillFromQuery(entry->second, response);
        entry->second.countTotal(response.basicuserinfo().userscore());
        if (added) m_dqQueryUserOrder.push_back(userID);
        // A call adds one user at most, so dropping one is enough to get back to the limit.
        if (m_dqQueryUserOrder.size() > kMostQueriedUsers) {
            m_mapQueryUserInfo.erase(m_dqQueryUserOrder.front());
            m_dqQueryUserOrder.pop_front();
        }
    }

    // The table counts a seat's chips itself, bet by bet; the answer knows nothing of the running hand.
    if (SuserFullInfo* entry = userAtTable(userID)) fillFromQuery(*entry, response);
}

// The seat's record is preferred, as the game keeps it current, while a cached one is as old as
// its answer.
bool CDataManager::GetUserFullInfo(uint64_t userID, SuserFullInfo& user) const {
    return copyIfFound(userAtTable(userID), user) || copyIfFound(findValue(m_mapQueryUserInfo, userID), user);
}

void CDataManager::lookUpUser(uint64_t userID) {
    // await comes last, so it is reached only for a user who is not held. If it refuses, no query
    // is sent.
    if (SuserFullInfo held; GetUserFullInfo(userID, held) || !m_awaitedUsers.await(userID)) return;
    NetworkMsgSender::sharedNetworkMsgSender()->QueryUseInfo(userID);
}

void CDataManager::add_property_for_uid(uint64_t userID, const GameServer::PropertyInfo& property) {
    // An owner who is already known keeps his list, and his place in the queue stays as it was.
    const auto [entry, added] = m_mapUserProperty.try_emplace(userID);
    if (added) m_dqPropertyOwnerOrder.push_back(userID);
    // With a limit of 3 and owners A, B and C, adding D removes A with all his properties.
    if (m_dqPropertyOwnerOrder.size() > kMostPropertyOwners) {
        m_mapUserProperty.erase(m_dqPropertyOwnerOrder.front());
        m_dqPropertyOwnerOrder.pop_front();
    }

    std::vector<GameServer::PropertyInfo>& properties = entry->second;
    // At the limit the new property is dropped and those already kept stay.
    if (properties.size() >= kMostPropertiesPerUser) return;
    // The message is copied whole and then trimmed: unknown fields go and the two texts are cut to
    // what is kept, while the other known fields stay as sent.
    GameServer::PropertyInfo& kept = properties.emplace_back(property);
    forgetUnknownFields(kept);
    kept.set_name(shownPart(property.name()));
    kept.set_picurl(wholeLink(property.picurl()));
}

void CDataManager::remove_properties_for_uid(uint64_t userID) {
    // Map and queue must lose the owner together. An ID left in the queue would later reach the
    // front and remove a list that had been started anew.
    if (m_mapUserProperty.erase(userID) > 0) std::erase(m_dqPropertyOwnerOrder, userID);
}

int32_t CDataManager::get_property_count_for_uid(uint64_t userID) const {
    const auto* properties = findValue(m_mapUserProperty, userID);
    return properties ? static_cast<int32_t>(properties->size()) : 0;
}

bool CDataManager::get_property_by_index_for_uid(uint64_t userID, int32_t index,
                                                 GameServer::PropertyInfo& property) const {
    const auto* properties = findValue(m_mapUserProperty, userID);
    return properties && copyIfFound(findAt(*properties, index), property);
}
