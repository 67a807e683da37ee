/*
 * Checks small helpers against tables of known results: short forms of amounts, lookups, levels,
 * hashes and a millisecond counter. The cases sit at boundaries, where a helper is most likely to
 * slip. Time is frozen on the engine clock, so the counter can be compared exactly.
 */
#include "Classes/AppFrame/Helpers/CLevel.h"
#include "Classes/AppFrame/Helpers/FastHash.h"
#include "Classes/AppFrame/Helpers/GetTime.h"
#include "Classes/AppFrame/Helpers/Utility.h"
#include "Platform/Engine/Core/Clock.h"

#include <gtest/gtest.h>

#include <limits>

using namespace std::chrono_literals;

// Digits past the first decimal are cut, not rounded, and a decimal of 0 is dropped: 1599 gives
// 1.5K, 999999 stays at 999.9K and 1050 gives 1K. The smallest 64-bit value has no positive
// counterpart, so a helper cannot simply negate it before formatting.
TEST(Amounts, AreCutToOneDecimalOrToWholeUnits) {
    const struct {
        std::int64_t amount;
        const char *simple, *withSign, *whole;
    } cases[] = {
        {0, "0", "+0", "0"},
        {999, "999", "+999", "999"},
        {1050, "1K", "+1K", "1K"},
        {1599, "1.5K", "+1.5K", "1K"},
        {123456, "123.4K", "+123.4K", "1210K"},
        {999999, "999.9K", "+999.9K", "9910K"},
        {1000000, "1M", "+1M", "10010K"},
        {12345678, "12.3M", "+12.3M", "110M"},
        {250000000, "250M", "+250M", "2100M"},
        {-1500, "0", "-1.5K", "-1500"},
        {std::numeric_limits<std::int64_t>::min(), "0", "-9223372036854.7M", "-9223372036854775808"},
    };
    for (const auto& each : cases) {
        EXPECT_EQ(Utility::GetSimpleNum(each.amount, true), each.simple);
        EXPECT_EQ(Utility::GetSimpleNumWithSign(each.amount, true), each.withSign);
        EXPECT_EQ(Utility::GetSimlpStrOfWholeNum(each.amount), each.whole);
    }
    EXPECT_EQ(Utility::GetSimpleNum(12345678, false), "12345678");
    EXPECT_EQ(Utility::GetSimpleNumWithNegative(-1500, false), "-1500");
    EXPECT_EQ(Utility::GetSimpleNumWithNegative(1500, true), "1.5K");
}

TEST(Utility, SmallLookups) {
    // Goes by the first decimal: 2.05 counts as whole, in line with amounts that are cut to one
    // decimal.
    EXPECT_TRUE(IsInteger(2.05));
    EXPECT_FALSE(IsInteger(-2.5));
    EXPECT_EQ(Utility::getDigit(0), 1);
    EXPECT_EQ(Utility::getDigit(4294967295), 10);
    // The number in the picture name is the character code, 53 for '5'.
    EXPECT_EQ(Utility::getNumImg('5', kNumImgGreen), "img_Green_AsciiNum53.png");
    EXPECT_EQ(Utility::getNumImg('5', static_cast<ENumImgCorlor>(2)), "");
    EXPECT_EQ(Utility::getGameName(Utility::getGameType()), "tarrow");
    EXPECT_EQ(Utility::getGameName(10), "niuniu");
    EXPECT_EQ(Utility::getGameName(12), "");
    EXPECT_EQ(Utility::seatid(1, 5, 2), 4);
    EXPECT_EQ(Utility::seatid(18, 9, 2), 2);
    EXPECT_EQ(Utility::seatid(1, 6, 2), -1);
    EXPECT_EQ(Utility::seatid(257, 9, 2), -1);
}

TEST(Level, ChangesExactlyAtItsBoundaries) {
    // Each result holds the level, the experience gained within it and the amount it needs. Level
    // 2 starts at 25 and needs 86, so 110 is 85 into it and 111 opens level 3. The last level
    // needs 0, and a negative total stays in level 1.
    const std::pair<int, CLevel::Progress> cases[] = {
        {-7, {1, -7, 25}},    {24, {1, 24, 25}},  {25, {2, 0, 86}},
        {110, {2, 85, 86}},   {111, {3, 0, 200}}, {886240, {29, 122899, 122900}},
        {886241, {30, 0, 0}},
    };
    for (const auto& [experience, progress] : cases) EXPECT_EQ(CLevel::GetLevel(experience), progress) << experience;
}

// The values were worked out apart from this code.
TEST(FastHash, MatchesKnownValuesForWholeAndPartialWords) {
    constexpr std::uint64_t kSeed = 0x123456789abcdef0;
    // The hash reads words of 8 bytes, so the lengths matter: 0, 3, 8, 15 and, in UTF-8, 18 bytes
    // cover no word, a part, a whole one, and whole ones with 7 or 2 bytes left over.
    const std::pair<std::string, std::uint64_t> cases[] = {
        {"", 0x099212edeb1f1c77},
        {"abc", 0x3b82cfdc0c4dc70a},
        {"12345678", 0x76c49b4a707dc69e},
        {"9876543210-test", 0x6b37bf60f1d10b2d},
        {"含有敏感词汇", 0xcf66148f34f51a69},
    };
    for (const auto& [text, hash] : cases) EXPECT_EQ(fasthash64(text.data(), text.size(), kSeed), hash) << text;
    EXPECT_EQ(fasthash32("tarrow", 6, 7), 0xbb148883u);
}

TEST(GetTime, CountsMillisecondsAndWrapsAfterAMillionSeconds) {
    // The seconds count modulo a million: 999,999 seconds and 998.7 ms give 999,999,998 with the
    // fraction cut. Five milliseconds later the count has wrapped and 3.7 gives 3.
    engine::Clock::freezeAt(1'710'999'999s + 998'700us);
    EXPECT_EQ(GetTime(), 999'999'998u);
    engine::Clock::advance(5ms);
    EXPECT_EQ(GetTime(), 3u);
}
