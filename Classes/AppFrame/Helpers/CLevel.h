// Turns a player's experience into a level.
#pragma once

#include <array>

class CLevel {
public:
    static constexpr int kMaxLevel = 30;

    struct Progress {
        int level = 1;
        int experience = 0; // gained within the level
        int needed = 0;     // to get from this level to the next; 0 at the highest

        bool operator==(const Progress&) const = default;
    };

    static Progress GetLevel(int experience);

    // Entry k is the experience that leads from level k to the next.
    static constexpr std::array<int, kMaxLevel> g_iLevelArray{
        0,     25,    86,    200,   380,   650,   1030,  1550,  2230,  3100,  4200,  5600,  7250,  9100,   11500,
        15100, 17300, 20900, 25060, 29830, 35230, 41330, 48180, 55860, 64410, 73920, 84450, 96070, 108800, 122900};
};
