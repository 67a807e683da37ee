/*
 * Pays each level's cost out of the experience: 100 pays 25 for level 1 and leaves 75 of the 86
 * that level 2 needs.
 */
#include "Classes/AppFrame/Helpers/CLevel.h"

CLevel::Progress CLevel::GetLevel(int experience) {
    for (int level = 1; level < kMaxLevel; ++level) {
        const int needed = g_iLevelArray[level];
        if (experience < needed) return {level, experience, needed};
        experience -= needed;
    }
    return {kMaxLevel, 0, 0};
}
