/*
 * Stateless conversions for the screens. The three signed amount writers share unsignedText and
 * differ in what they do with the sign; the abbreviating ones work in whole numbers and cut rather
 * than round. Unit and game names go through localized, so the strings here are keys.
 */
#include "Classes/AppFrame/Helpers/Utility.h"

#include "Classes/AppFrame/Text/CLanguageManager.h"
#include "Classes/AppFrame/Text/Unicode.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace {

struct Unit {
    std::int64_t size;
    const char* name;
};

// Largest first.
constexpr std::array<Unit, 2> kDecimalUnits{{{1'000'000, "M"}, {1'000, "K"}}};
constexpr std::array<Unit, 4> kWholeUnits{{{100'000'000, "100M"}, {10'000'000, "10M"}, {10'000, "10K"}, {1'000, "K"}}};

constexpr std::array kNineSlotGameTypes{1, 2, 3, 17, 18};

// Negates in unsigned arithmetic, so even the lowest 64-bit amount, whose magnitude no signed
// 64-bit number holds, comes out right.
std::uint64_t magnitudeOf(std::int64_t amount) {
    const auto bits = static_cast<std::uint64_t>(amount);
    return amount < 0 ? 0 - bits : bits;
}

std::string abbreviated(std::uint64_t amount) {
    for (const Unit& unit : kDecimalUnits) {
        // Counts tenths of the unit: 1,550 / 100 is 15, written 1.5. Nothing rounds up, so 999,999
        // has only 9 tenths of a million and becomes 999.9 thousand.
        const std::uint64_t tenths = amount / static_cast<std::uint64_t>(unit.size / 10);
        if (tenths < 10) continue;
        // A zero tenth is left out: 2,000 and 2,050 both have 20 tenths and show a plain 2.
        if (tenths % 10 == 0) return fmt::format("{}{}", tenths / 10, localized(unit.name));
        return fmt::format("{}.{}{}", tenths / 10, tenths % 10, localized(unit.name));
    }
    return std::to_string(amount);
}

std::string unsignedText(std::int64_t amount, bool abbreviate) {
    return abbreviate ? abbreviated(magnitudeOf(amount)) : std::to_string(magnitudeOf(amount));
}

// Takes a plain int because servers may send numbers outside the enum; these reach the default.
const char* gameNameKey(int kind) {
    switch (kind) {
    case kGameTexas: return "texas";
    case kGameNiuNiu:
    case kGameNiuNiuVariant: return "niuniu";
    case kGameBaccarat: return "baccarat";
    case kGameDodAdaRur: return "dodadarur";
    case kGameSlots: return "slots";
    case kGameRoulette: return "roulette";
    case kGameDouDiZhu: return "doudizhu";
    case kGameStud: return "stud";
    case kGameGuanDan: return "guandan";
    case kGameBlackJack: return "blackjack";
    case kGameShiSanZhang: return "shisanzhang";
    case kGameFishingOnline: return "fishingonline";
    case kGameTarrow: return "tarrow";
    default: return "";
    }
}

} // namespace

bool IsInteger(double number) {
    // Moves the tenths digit to the ones place: 2.57 becomes 25, and the remainder 5 means not
    // whole.
    return std::fmod(std::trunc(number * 10), 10) == 0;
}

std::string Utility::GetSimpleNum(std::int64_t amount, bool abbreviate) {
    return amount < 0 ? "0" : unsignedText(amount, abbreviate);
}

std::string Utility::GetSimpleNumWithNegative(std::int64_t amount, bool abbreviate) {
    return (amount < 0 ? "-" : "") + unsignedText(amount, abbreviate);
}

// Zero counts as positive and reads "+0".
std::string Utility::GetSimpleNumWithSign(std::int64_t amount, bool abbreviate) {
    return (amount < 0 ? "-" : "+") + unsignedText(amount, abbreviate);
}

// The remainder is dropped: 25,999 counts as 2 of the 10K unit. Amounts below 1,000, negative ones
// included, are written out in full.
std::string Utility::GetSimlpStrOfWholeNum(std::int64_t amount) {
    for (const Unit& unit : kWholeUnits) {
        if (amount >= unit.size) return fmt::format("{}{}", amount / unit.size, localized(unit.name));
    }
    return std::to_string(amount);
}

std::string Utility::shortCutString(const std::string& text, int start, int count) {
    if (start < 0 || count <= 0) return {};
    const int length = static_cast<int>(text.size());
    if (count / 2 > length) return text;

    // A text never has more characters than bytes, so its byte count is room enough.
    std::vector<char32_t> characters(text.size());
    const int total = UTF8toUnicode(text.data(), length, characters.data(), length);
    if (start >= total) return {};

    // A stray continuation byte is read as one character and written back as two bytes.
    std::string part(2 * text.size(), '\0');
    // Stops at the last character: of 5 characters, start 3 and count 4 give end 5.
    const int end = start + std::min(count, total - start);
    // Cuts the buffer down to the bytes written.
    part.resize(UnicodetoUTF8(characters.data(), end, start, part.data(), static_cast<int>(part.size())));
    return part;
}

// Zero has one digit.
int Utility::getDigit(unsigned number) {
    return static_cast<int>(std::to_string(number).size());
}

std::string Utility::getNumImg(char character, ENumImgCorlor color) {
    // Through unsigned char, so that a character above 127 does not give a negative number. '5'
    // gives 53 in the file name.
    const int code = static_cast<unsigned char>(character);
    switch (color) {
    case kNumImgGold: return fmt::format("img_Gold_AsciiNum{}.png", code);
    case kNumImgGreen: return fmt::format("img_Green_AsciiNum{}.png", code);
    }
    return {};
}

std::string Utility::getGameName(int kind) {
    return localized(gameNameKey(kind));
}

int Utility::seatid(int gameType, int seatCount, int seat) {
    if (std::ranges::find(kNineSlotGameTypes, gameType) == kNineSlotGameTypes.end()) return -1;
    if (seatCount == 9) return seat;
    // Five seats are spread over every other slot: seats 0 to 4 get 0, 2, 4, 6 and 8.
    return seatCount == 5 ? 2 * seat : -1;
}
