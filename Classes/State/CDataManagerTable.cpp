// Who sits at my table, and with how many chips.
#include "Classes/State/CDataManager.h"

#include "Classes/Network/NetworkMsgSender.h"
#include "Classes/State/Containers.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace {

// Keeps a record for each occupied seat of my table, and carries changes that concern me into my
// own record, which is held apart from the map. A table description rebuilds the map; enter, leave
// and disconnect messages then add or remove seats, and results, bonuses and bets move the chips.
// Several of these messages come with a record number, and a total that already holds that record
// is left alone, so that chips are not counted twice. New seats are made through one method that
// limits their number.
void lookUp(uint64_t userID) {
    NetworkMsgSender::sharedNetworkMsgSender()->QueryUseInfo(userID);
}

// Changes the entry on the seat, and my own record with it when the seat is mine. Returns the entry's new `result`;
// an empty seat changes nothing and gives 0.
template <typename Change>
int64_t changeSeat(CDataManager& data, int32_t seat, int64_t SuserFullInfo::*result, Change change) {
    SuserFullInfo* entry = findValue(data.m_mapMyTableUserInfo, seat);
    if (!entry) return 0;
    change(*entry);
    // The change runs a second time on my own record, so it must depend on nothing but the record
    // it is given and its captured values.
    if (seat == data.m_MyUserInfo.m_iSeatID) change(data.m_MyUserInfo);
    return entry->*result;
}

} // namespace

// A record that describes the user again carries his total as it was when the hall sent it: one told since then stands.
void CDataManager::describe(SuserFullInfo& user, const GameServer::BasicUserInfo& basic, uint64_t record) {
    user.fillBasic(basic);
    countTotal(user, basic.userscore(), record);
}

// A total that the hall has told since the result holds it already; the take-in is told by nothing else.
void CDataManager::settle(SuserFullInfo& user, int64_t scoreLeft, uint64_t record) {
    // In a normal game the result moves the total. The take-in has its own test, so the two are
    // decided independently.
    if (m_iGameType == kGameTypeNormal) countTotal(user, scoreLeft, record);
    if (playsFromTakeIn(m_iGameType)) user.setTakeIn(scoreLeft);
}

// Replaces the whole table with the one described. Totals told later than the description are put
// aside, the map is emptied, and each listed user is written to his seat and, if he is me, to my
// own record as well.
void CDataManager::InitTableUserInfo(const GameServer::TableInfo& table, uint64_t record) {
    // The users whose total the hall has told since it described the table keep it, on whichever seat they are now.
    struct Told {
        uint64_t userID;
        int64_t total;
        uint64_t afterRecord;
    };
    std::vector<Told> told;
    for (const auto& [seat, entry] : m_mapMyTableUserInfo) {
        // Copied out now, because clearing the map destroys the entries they come from.
        if (entry.totalHolds(record))
            told.push_back({entry.m_uUserID, entry.m_llTotalScore, entry.m_uTotalToldAfterRecord});
    }
    m_mapMyTableUserInfo.clear();
    // I watch this table, unless it lists me.
    m_MyUserInfo.standUp();
    // Set here because sitDown runs on my record only if the table lists me.
    m_MyUserInfo.m_iTableID = table.tableid();
    // Each user is looked up once, and no more users than the seats that are kept: a table lists five.
    std::vector<uint64_t> lookedUp;
    for (const GameServer::TableUserInfo& seated : table.tableuserinfo()) {
        const uint64_t userID = seated.basicinfo().userid();
        const auto fill = [&](SuserFullInfo& user) {
            describe(user, seated.basicinfo(), record);
            user.sitDown(table.tableid(), seated.seatid(), seated.takeinscore());
        };
        // The size limit also bounds the search through the users found so far. A user listed on
        // two seats fills both but is asked for once.
        if (lookedUp.size() < kMostTableSeats && std::ranges::find(lookedUp, userID) == lookedUp.end()) {
            lookedUp.push_back(userID);
            lookUp(userID);
        }
        // Once the map is full a further seat gets no entry, and the listing then reaches my own
        // record at most.
        if (SuserFullInfo* entry = takeSeat(seated.seatid())) {
            *entry = {};
            const auto kept = std::ranges::find(told, userID, &Told::userID);
            // The told total goes in before the fill, so that describe finds it and leaves it
            // alone. If the description says 700 and the hall has told 900 since, the seat ends at
            // 900.
            if (kept != told.end()) entry->tellTotal(kept->total, kept->afterRecord);
            fill(*entry);
        }
        if (isMe(userID)) fill(m_MyUserInfo);
    }

    // Settings that do not parse are kept as far as they were read.
    if (table.gametype() == kGameTypeSlots) m_slotsTableInfo.ParsePartialFromString(table.serialized());
    if (isThreeCardGame(table.gametype())) m_tarrowTableInfo.ParsePartialFromString(table.serialized());
    m_iGameType = table.gametype();
    m_iSeatCount = table.seatcount();
}

// My answer and the broadcast about me can come in either order; whichever is second finds me on
// the seat and updates the entry.
void CDataManager::UpdateMyTableUserInfo(const GameServer::GameServerEnterSeatResponse& response) {
    if (response.result() != GameServer::RESULT_SUCCESS) return;

    lookUp(m_MyUserInfo.m_uUserID);
    m_MyUserInfo.sitDown(response.tableid(), response.seatid(), response.scoretakein());

    // If the seat is free or holds somebody else, it takes a copy of my whole record, chips
    // included.
    SuserFullInfo* entry = findValue(m_mapMyTableUserInfo, response.seatid());
    if (entry && isMe(entry->m_uUserID)) {
        // The broadcast about me came first.
        entry->sitDown(response.tableid(), response.seatid(), response.scoretakein());
    } else if (SuserFullInfo* seat = takeSeat(response.seatid())) {
        *seat = m_MyUserInfo;
    }
}

// Seats the user named by the hall. An entry that already holds this user is updated in place, so
// what the message does not carry stays as it was. The look-up goes out even when the map has no
// room.
void CDataManager::UpdateMyTableUserInfo(const GameServer::GameServerEnterSeatBC& broadcast, uint64_t record) {
    const GameServer::BasicUserInfo& user = broadcast.basicuserinfo();
    lookUp(user.userid());

    SuserFullInfo* entry = takeSeat(broadcast.seatid());
    if (!entry) return;
    // A newcomer inherits nothing from whoever was thought to sit here.
    if (entry->m_uUserID != user.userid()) *entry = {};
    describe(*entry, user, record);
    entry->sitDown(broadcast.tableid(), broadcast.seatid(), broadcast.scoretakein());
}

void CDataManager::UpdateMyTableUserInfo(const GameServer::GameServerLeaveSeatResponse& response) {
    m_mapMyTableUserInfo.erase(response.seatid());
    m_MyUserInfo.standUp();
}

// Frees the seat only; my own record stands up on the answer to my own request.
void CDataManager::UpdateMyTableUserInfo(const GameServer::GameServerLeaveSeatBC& broadcast) {
    m_mapMyTableUserInfo.erase(broadcast.seatid());
}

void CDataManager::UpdateMyTableUserInfo(const GameServer::GameServerLeaveTableResponse&) {
    m_MyUserInfo.leaveTable();
}

void CDataManager::UpdateMyTableUserInfo(bool disconnected) {
    if (!disconnected) return;
    // Reads my seat number, so it has to come before leaveTable changes my record. Without a seat
    // there is nothing to free.
    if (m_MyUserInfo.m_iSeatID != SuserFullInfo::kNoSeat) m_mapMyTableUserInfo.erase(m_MyUserInfo.m_iSeatID);
    if (!m_bLocalGame) m_MyUserInfo.leaveTable();
}

// Goes through the seats one by one, since the map is keyed by seat and not by user. The result
// points into the map and dies with its entry, so it should not be held from one message to the
// next.
const SuserFullInfo* CDataManager::userAtTable(uint64_t userID) const {
    for (const auto& [seat, entry] : m_mapMyTableUserInfo) {
        if (entry.m_uUserID == userID) return &entry;
    }
    return nullptr;
}

SuserFullInfo* CDataManager::userAtTable(uint64_t userID) {
    // The cast only gives back the write access that this object already allows. as_const picks
    // the const overload; without it the method would call itself without end.
    return const_cast<SuserFullInfo*>(std::as_const(*this).userAtTable(userID));
}

// Gives the entry of the seat, adding an empty one for a new seat, or null when the map is full. A
// seat already held is found even then. The entry may still describe the previous user, so callers
// clear or overwrite it.
SuserFullInfo* CDataManager::takeSeat(int32_t seat) {
    if (SuserFullInfo* entry = findValue(m_mapMyTableUserInfo, seat)) return entry;
    if (m_mapMyTableUserInfo.size() >= kMostTableSeats) return nullptr;
    return &m_mapMyTableUserInfo[seat];
}

SuserFullInfo CDataManager::GetMyTableUserInfoBySeatID(int32_t seat) const {
    const SuserFullInfo* entry = findValue(m_mapMyTableUserInfo, seat);
    return entry ? *entry : SuserFullInfo();
}

std::string CDataManager::GetMyTableUserNickNameBySeatID(int32_t seat) const {
    const SuserFullInfo* entry = findValue(m_mapMyTableUserInfo, seat);
    return entry ? entry->m_strNickName : std::string();
}

int32_t CDataManager::GetMyTableSeatIdByUserId(uint64_t userID) const {
    // My seat comes from my own record, which answers even when the map has no entry for me.
    const SuserFullInfo* user = isMe(userID) ? &m_MyUserInfo : userAtTable(userID);
    return user ? user->m_iSeatID : SuserFullInfo::kNoSeat;
}

// A user without a seat in the map is passed over, and that goes for me too: my own record follows
// the entry.
void CDataManager::UpdateAvatarNewGiftIdByUserId(uint64_t userID, int32_t giftID, uint64_t giftIndex) {
    SuserFullInfo* entry = userAtTable(userID);
    if (!entry) return;

    const auto showGift = [&](SuserFullInfo& user) {
        user.m_iNewGiftID = giftID;
        user.m_uNewGiftIndex = giftIndex;
    };
    showGift(*entry);
    if (isMe(userID)) showGift(m_MyUserInfo);
}

void CDataManager::UpdateMyTableUserInfo(const Tarrow::TarrowServerGameStop& stop, uint64_t record) {
    for (const Tarrow::TarrowGameStopScore& score : stop.gamestopscore()) {
        if (SuserFullInfo* entry = findValue(m_mapMyTableUserInfo, score.seatid())) {
            settle(*entry, score.scoreleft(), record);
        }
        // My record carries its own mark, so it is settled by its own check: it may already hold
        // this result while the entry does not, or the other way round.
        if (score.seatid() == m_MyUserInfo.m_iSeatID) settle(m_MyUserInfo, score.scoreleft(), record);
    }
}

// The total of a login bonus is told outright and marks the record. The total of another bonus is
// only counted, and gives way to one the hall has told since.
void CDataManager::UpdateMyTableUserInfo(const GameServer::ChipsBonusInfo& bonus, uint64_t record) {
    const int64_t total = bonus.totalchips();
    for (auto& [seat, entry] : m_mapMyTableUserInfo) {
        if (entry.m_uUserID != bonus.userid()) continue;
        if (bonus.isloginbonus()) {
            tellTotal(entry, total);
        } else {
            countTotal(entry, total, record);
        }
    }
    if (!isMe(bonus.userid())) return;
    if (bonus.isloginbonus()) {
        tellMyTotal(total);
    } else {
        countTotal(m_MyUserInfo, total, record);
    }
}

void CDataManager::UpdateMyTableUserInfo(const Tarrow::TarrowTournamentResult& result, uint64_t record) {
    // The win is an amount to add and not a new total, so it must be skipped when the total
    // already holds it, or it would count twice.
    if (!isMe(result.userid()) || m_iGameType != kGameTypeSitAndGo || m_MyUserInfo.totalHolds(record)) return;
    gainMyScore(result.winscore());
}

// What leaves the giver and what reaches the receiver are separate numbers in the message, so the
// two need not be equal.
void CDataManager::ModifyUserTotalScore(const GameServer::GameServerPresentScoreResponse& present) {
    for (auto& [seat, entry] : m_mapMyTableUserInfo) {
        if (entry.m_uUserID == present.useridfrom()) {
            entry.loseScore(present.scorefrom());
        } else if (entry.m_uUserID == present.useridto()) {
            entry.gainScore(present.scoreto());
        }
    }
}

// Takes a spend off the seat's total, and off mine when the seat is mine, each checked against its
// own mark. The returned total is the current one whether or not it was changed; an empty seat
// gives 0.
int64_t CDataManager::ModifyUserTotalScore(int64_t amountSpent, int32_t seat, uint64_t record) {
    SuserFullInfo* entry = findValue(m_mapMyTableUserInfo, seat);
    if (!entry) return 0;
    if (!entry->totalHolds(record)) entry->loseScore(amountSpent);
    if (seat == m_MyUserInfo.m_iSeatID && !m_MyUserInfo.totalHolds(record)) loseMyScore(amountSpent);
    return entry->m_llTotalScore;
}

int64_t CDataManager::ModifyUserTakeinLeftScore(int64_t amountStaked, int32_t seat) {
    return changeSeat(*this, seat, &SuserFullInfo::m_llTakeInLeftScore,
                      [=](SuserFullInfo& user) { user.stakeFromTakeIn(amountStaked); });
}

int64_t CDataManager::ModifyUserTakeinScore(uint64_t score, int32_t seat) {
    return changeSeat(*this, seat, &SuserFullInfo::m_llTakeInLeftScore,
                      [=](SuserFullInfo& user) { user.setTakeIn(static_cast<int64_t>(score)); });
}

// Replaces the amount instead of adding to it, so repeating the call changes nothing more.
int64_t CDataManager::ModifyUserScoreUsedThisTrun(int64_t score, int32_t seat) {
    return changeSeat(*this, seat, &SuserFullInfo::m_llScoreUsedThisTurn,
                      [=](SuserFullInfo& user) { user.m_llScoreUsedThisTurn = score; });
}

void CDataManager::ClearTableScoreUsedThisTurn() {
    for (auto& [seat, entry] : m_mapMyTableUserInfo) entry.m_llScoreUsedThisTurn = 0;
}

int64_t CDataManager::GetUserTotalScore(int32_t seat) const {
    const SuserFullInfo* entry = findValue(m_mapMyTableUserInfo, seat);
    return entry ? entry->m_llTotalScore : 0;
}

// For an empty seat both outputs keep what the caller put there, so they need a value beforehand.
void CDataManager::GetUserTakeinLeftScoreBySeatID(int32_t seat, int64_t& takeInLeft, int64_t& usedThisTurn) const {
    const SuserFullInfo* entry = findValue(m_mapMyTableUserInfo, seat);
    if (!entry) return;
    takeInLeft = entry->m_llTakeInLeftScore;
    usedThisTurn = entry->m_llScoreUsedThisTurn;
}
