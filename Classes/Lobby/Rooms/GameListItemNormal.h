// A normal room in the room list: the chips that it asks for, and how many play in it.
#pragma once

#include "Classes/Lobby/Rooms/GameListItem.h"
#include "Classes/Lobby/Rooms/RoomListItemInfo.h"

class GameListItemNormal : public GameListItem<GameListItemNormal> {
public:
    static std::string pictureOf(int roomIndex);

    void InitGameListItemInfo(RoomListItemInfo info);
    const RoomListItemInfo& info() const { return m_info; }

private:
    RoomListItemInfo m_info;
};
