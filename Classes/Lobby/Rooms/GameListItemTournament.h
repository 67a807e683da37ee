// A tournament room in the room list: its name, its buy-in and when it starts. It lights up once I have signed up.
#pragma once

#include "Classes/Lobby/Rooms/GameListItem.h"
#include "Classes/State/TournamentGameRoomInfo.h"

class GameListItemTournament : public GameListItem<GameListItemTournament> {
public:
    // Gives the item its picture and its texts. A null room changes nothing.
    void AddGameListItemInfo(TournamentRoomPtr room);
    const TournamentRoomPtr& room() const { return m_pRoom; }

private:
    TournamentRoomPtr m_pRoom;
};
