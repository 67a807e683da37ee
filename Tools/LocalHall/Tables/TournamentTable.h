// The contest of a tournament room: it starts full, and keeps its players told of their places.
#pragma once

#include "Tools/LocalHall/Tables/TournamentRoom.h"

namespace localhall {

class TournamentTable : public ContestTable {
public:
    TournamentTable(World& world, int id, const TournamentRoom& room);

    // Computer players take the seats that the entrants leave free.
    void begin(const std::vector<User*>& entrants);

private:
    void tellResult(const User& user, int place, Chips prize) override;
    void tellPlacings() override;
    void describeReturn(GameServer::ClientGameServerOffline2OnlineResponse& response) const override;

    template <class Message>
    Message messageWithPlacings() const;

    const TournamentRoom& m_room;
    std::vector<UserId> m_toldPlacings;
};

} // namespace localhall
