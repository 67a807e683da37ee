// One tournament room, named by its game type, its tournament kind and its room id.
#pragma once

#include "ClientGameServer/Tournament.pb.h"

#include <cstdint>
#include <memory>

struct TournamentGameRoomInfo {
    static constexpr int32_t kNoGame = -1;
    static constexpr int32_t kNoConfigYet = -1;

    int32_t m_iGameType = 0;
    int32_t m_iTournamentGameType = 0;
    int32_t m_iRoomID = 0;
    int32_t m_iApplied = 0; // 1 while I am signed up
    int32_t m_iTournamentGameID = kNoGame;
    int32_t m_iPlayerCount = 0;
    int32_t m_iApplyUserCount = 0;
    int32_t m_iConfigResult = kNoConfigYet; // 0 once m_config holds
    Tournament::TournamentGameConfig m_config;
};

// Shared, so that a room that a screen still shows outlives the room list that brought it.
using TournamentRoomPtr = std::shared_ptr<TournamentGameRoomInfo>;
