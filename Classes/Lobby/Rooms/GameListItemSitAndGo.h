// A sit-and-go room in the room list: its stake, its buy-in, and how many play in it.
#pragma once

#include "Classes/Lobby/Rooms/GameListItem.h"
#include "Classes/Lobby/Rooms/RoomListItemInfo.h"

class GameListItemSitAndGo : public GameListItem<GameListItemSitAndGo> {
public:
    static std::string pictureOf(int /*roomIndex*/) { return "img_MainMenuVEZ_Tournament_Bg-0.png"; }

    void InitGameListItemInfo(RoomListItemInfo info);
    const RoomListItemInfo& info() const { return m_info; }

private:
    void addStake(std::int64_t stake);

    RoomListItemInfo m_info;
};
