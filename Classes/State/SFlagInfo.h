// One flag of a user, as the user record holds it.
#pragma once

#include <cstdint>
#include <string>

struct SFlagInfo {
    int32_t FlagID = -1;
    int32_t FlagPurview = -1;
    std::string FlagImg;
    std::string FlagName = "\xFF";
    int32_t FlagEffectiveDay = -1;
    int32_t FlagPrice = -1;
};
