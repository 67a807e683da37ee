// Names the normal or sit-and-go room behind an item of the room list.
#pragma once

#include "ClientGameServer/clientgameserver.pb.h"

namespace Tarrow {
class TarrowEnterGameResponseCell;
}

struct RoomListItemInfo {
    bool isComingSoon() const { return m_gameInfo.gametypestatus() == GameServer::GAME_TYPE_STATUS_COMING_SOON; }
    // Looked up anew each time, since the hall may have sent other rooms meanwhile. Null when there is no such room.
    const Tarrow::TarrowEnterGameResponseCell* room() const;

    GameServer::GameInfo m_gameInfo;
    int m_iIndex = -1; // among the rooms of the game type
};
