// Whoever keeps the player's chips between local games.
#pragma once

#include <cstdint>

class CLocalDataManager {
public:
    virtual ~CLocalDataManager() = default;

    virtual void OnMyScoreChanged(int64_t change) = 0;
};
