// The record of one user of the hall: my own, one at my table or one looked up.
#pragma once

#include "Classes/State/SFlagInfo.h"
#include "packet.pb.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace GameServer {
class BasicUserInfo;
class DetailUserInfo;
} // namespace GameServer
namespace MiddleLayerServer {
class PaySuccessNotify;
}

// A user's total of chips: read as a number anywhere, written only by the record's own operations, which are the
// client state's alone, so that nothing else changes my total past the one way that marks it and tells every screen
// showing it (CDataManager::tellMyTotal).
class TotalScore {
public:
    constexpr operator int64_t() const { return m_value; }

private:
    friend struct SuserFullInfo;
    constexpr TotalScore& operator=(int64_t value) {
        m_value = value;
        return *this;
    }

    int64_t m_value = 0;
};

struct SuserFullInfo {
    static constexpr int32_t kNoTable = -1;
    static constexpr int32_t kNoSeat = -1;
    static constexpr int32_t kUnknownGender = 2;
    // Each of the record's lists from a server (identities, flags, function cards) keeps its first kMostListed entries
    // and drops the rest: a real user holds a few of each, of four identities and one kind of card. Its texts are kept
    // as far as a label lays them out, and its avatar link whole or not at all. So a record holds at most four texts
    // (nickname, avatar link, gift, e-mail) and eight flags of two texts each: 20 texts of 16 KiB, 320 KiB, beside
    // under 1 KiB of numbers.
    static constexpr std::size_t kMostListed = 8;

    // Each fill leaves alone what its message does not speak of, the table fields above all. None takes the total:
    // the client state takes it from the basic record and from a purchase, and tells it (CDataManager).
    void fillBasic(const GameServer::BasicUserInfo& basic);
    void fillFuncCards(const GameServer::BasicUserInfo& basic);
    void fillDetail(const GameServer::DetailUserInfo& detail);
    void fillPurchase(const MiddleLayerServer::PaySuccessNotify& purchase);

    void sitDown(int32_t tableID, int32_t seatID, int64_t takeIn);
    void standUp();
    void leaveTable();
    void setTakeIn(int64_t takeIn);

    // Wraps around, so that no amount from a server can overflow.
    void stakeFromTakeIn(int64_t amount);

    bool totalHolds(uint64_t record) const { return record <= m_uTotalToldAfterRecord; }

    uint64_t m_uUserID = 0;
    std::string m_strNickName;
    std::string m_strAvatar; // URL of the uploaded picture
    int32_t m_iGender = kUnknownGender;
    TotalScore m_llTotalScore;
    uint64_t m_uTotalToldAfterRecord = 0; // 0 while the hall has told no total
    int32_t m_iExperience = 0;
    int32_t m_iVipLevel = 0;
    std::vector<PB::EnumIdentity> m_vcIdentity;
    std::vector<SFlagInfo> m_vcFlag;
    int32_t m_iCoupon = 0;
    int32_t m_iGameTurnSum = 0;
    int32_t m_iContinuousWinTime = 0;
    int32_t m_iTotalBuy = 0;

    int32_t m_iTableID = kNoTable;
    int32_t m_iSeatID = kNoSeat;
    int64_t m_llTakeInScore = 0;
    int64_t m_llScoreUsedThisTurn = 0;
    int64_t m_llTakeInLeftScore = 0;

    uint32_t m_uWinCount = 0;
    uint32_t m_uLostCount = 0;
    uint32_t m_uDrawCount = 0;
    std::string m_strGift;
    int32_t m_iSpeakerCount = 0; // horn messages that the user may still send
    int64_t m_llTotalBuyChips = 0;
    int64_t m_llVipLastEffectiveTime = 0;
    int64_t m_llVipLeftSeconds = 0;
    std::string m_strEmail;

    std::vector<PB::FuncCard> m_vcFuncCard;
    int32_t m_iReserved = 0;
    bool m_bIsPlaying = false;   // takes part in the running hand; kept by the table screen
    int32_t m_iAvatarIndex = -1; // built-in head, -1 for none
    int32_t m_iNewGiftID = 0;
    uint64_t m_uNewGiftIndex = 0;

private:
    friend class CDataManager;

    // The hall tells a total as it holds it after all that it sent before: the table's records up to a number
    // (NetworkMsgReceiver), some of which the table may still have to play. What they charge or settle is then in the
    // total already, and leaves it standing.
    void tellTotal(int64_t total, uint64_t afterRecord);
    // What the table counts for itself.
    void countTotal(int64_t total) { m_llTotalScore = total; }
    // What the hall says was gained or lost. Both wrap around, so that no amount from a server can overflow.
    void gainScore(int64_t amount);
    void loseScore(int64_t amount);
};
