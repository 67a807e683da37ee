// The hash under the seed that the client shares with the servers, from which keys and check values are made.
#pragma once

#include "BuildSettings.h"
#include "Classes/AppFrame/Helpers/FastHash.h"

#include <cstdint>
#include <string>
#include <string_view>

inline uint64_t seededHash(std::string_view text) {
    return fasthash64(text.data(), text.size(), buildSettings().hashSeed);
}

inline std::string seededHashText(std::string_view text) {
    return std::to_string(seededHash(text));
}
