// Chip amounts written for display, game names, and other small conversions that the screens share.
#pragma once

#include "Classes/AppFrame/Helpers/SupportGameType.h"

#include <cstdint>
#include <string>

enum ENumImgCorlor : int { kNumImgGold = 0, kNumImgGreen = 1 };

// Whether the number has no tenths digit: 2.05 counts as whole.
bool IsInteger(double number);

class Utility {
public:
    // Abbreviated, 1550 reads "1.5K" and 12345678 "12.3M". A negative amount reads "0".
    static std::string GetSimpleNum(std::int64_t amount, bool abbreviate);
    static std::string GetSimpleNumWithNegative(std::int64_t amount, bool abbreviate);
    static std::string GetSimpleNumWithSign(std::int64_t amount, bool abbreviate);
    // In whole units of "K", "10K", "10M" or "100M".
    static std::string GetSimlpStrOfWholeNum(std::int64_t amount);

    // `count` characters of a UTF-8 text, from the character at `start` on.
    static std::string shortCutString(const std::string& text, int start, int count);

    static int getDigit(unsigned number);
    static std::string getNumImg(char character, ENumImgCorlor color);

    static constexpr SUPPORT_GAME_TYPE getGameType() { return kGameTarrow; }
    // Takes a SUPPORT_GAME_TYPE, or any number that a server sends for one; empty for a game without a name.
    static std::string getGameName(int kind);

    // The slot of a seat in a nine-slot layout, or -1 where the game type or the seat count has none.
    static int seatid(int gameType, int seatCount, int seat);
};
