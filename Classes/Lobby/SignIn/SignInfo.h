// What the hall last said of my daily sign-in: its date, the days that I signed this month, and the month's rewards.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

inline constexpr int kSignInRewardCount = 4;

struct RewardInfo {
    static constexpr int kMostItems = 8;

    struct Item {
        int m_iType = 0;
        std::int64_t m_llCount = 0;
    };

    int m_iRewardType = 0;
    std::vector<Item> m_vcItems;
};

struct SignInDate {
    int year = 0;
    int month = 0; // from 1
    int day = 0;

    bool operator==(const SignInDate&) const = default;
};

struct SignInfo {
    // The day is one of the month's.
    bool isSigned(int day) const { return m_bValid && (m_uSignedDays >> (day - 1) & 1); }
    bool isClaimable(int reward) const { return m_uClaimableRewards >> reward & 1; }

    bool m_bValid = false; // the rest comes from an answer, whose date exists
    SignInDate m_date;
    std::int64_t m_llLastSignInTime = 0;
    std::uint32_t m_uSignedDays = 0;
    std::uint32_t m_uClaimableRewards = 0;
    std::array<RewardInfo, kSignInRewardCount> m_rewards;
    bool m_bSignedToday = false;
};
