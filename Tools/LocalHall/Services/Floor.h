// The card room's floor: it lists the rooms, opens tables, shows people to them, and passes their requests on.
#pragma once

#include "Tools/LocalHall/Core/Router.h"
#include "Tools/LocalHall/Tables/NormalTable.h"
#include "Tools/LocalHall/Tables/SitAndGoTable.h"

#include <memory>

namespace localhall {

class Floor {
public:
    Floor(World& world, Router& router);

    // Kind must derive from Table and have a constructor that takes the world, an id and the room.
    // The reference returned stays good until its table closes, because a later call may then
    // destroy that table.
    template <class Kind, class Room>
    Kind& open(const Room& room) {
        std::erase_if(m_tables, [](const auto& table) { return table->isClosed(); });
        // The id is raised before it is used, so the first table gets 1 and the next 2, and
        // dropping a closed table frees no number.
        m_tables.push_back(std::make_unique<Kind>(m_world, ++m_lastTableId, room));
        return static_cast<Kind&>(*m_tables.back());
    }

private:
    void onEnterGame(User& user, const GameServer::GameServerEnterGameRequest& request);
    void onQuickStart(User& user, const GameServer::GameServerQuickStartRequest& request);
    void onReturn(User& user, const NoBody&);
    void onEnterSeat(User& user, const GameServer::GameServerEnterSeatRequest& request);
    void onLeaveSeat(User& user, const GameServer::GameServerLeaveSeatRequest&);
    void onLeaveTable(User& user, const GameServer::GameServerLeaveTableRequest&);
    void onMove(User& user, const GameServer::GameServerLogicData& move);
    void onChat(User& user, const GameServer::GameServerTableChat& chat);

    void admitToNormalTable(User& user, Chips boot);
    void admitToSitAndGo(User& user, Chips firstPrize);
    template <class Kind, class Room>
    void admit(User& user, const Room& room);
    template <class Kind, class Room>
    int headCount(const Room& room) const;

    World& m_world;
    // Held by pointer so that a table keeps its address while this vector grows or shrinks.
    // User::table points at a table and is compared by address.
    std::vector<std::unique_ptr<Table>> m_tables;
    int m_lastTableId = 0;
};

} // namespace localhall
