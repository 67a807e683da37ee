// The tournament game that I play, or played last.
#pragma once

#include <cstdint>
#include <vector>

struct TournamentGameInfoRecord {
    int32_t m_iGameType = 0;
    int32_t m_iTournamentGameType = 0;
    int32_t m_iRoomID = -1;
    std::vector<uint64_t> m_vcPlacing; // user ids, first place first
};
