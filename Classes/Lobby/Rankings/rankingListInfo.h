// One player's place in one of the rankings.
#pragma once

#include <cstdint>
#include <string>

// In the order of the tabs.
enum RankType : int { kRankPot, kRankCharged, kRankIncome, kRankWins, kRankTypeCount };

struct rankingListInfo {
    int m_iRankType = kRankPot;
    std::string m_strAvatarUrl;
    std::string m_strNickName;
    std::string m_strUserID; // decimal
    std::int64_t m_llRankValue = 0;
    int m_iOrder = 0; // from 1
};
