/*
 * Runs one contest of a tournament room and reports the order of its players to the clients.
 * Beginning fills the seats, starts the contest and sends the first order. After that a new order
 * goes out only when it differs from the last one told, which the table keeps for comparison.
 * Results leave through the scheduler, after a delay.
 */
#include "Tools/LocalHall/Tables/TournamentTable.h"

#include <algorithm>

namespace localhall {
namespace {

// The result bypasses the table's queue and replaces the table at once, so the last hand gets a moment more.
constexpr Millis kLastLook = 2s;

} // namespace

TournamentTable::TournamentTable(World& world, int id, const TournamentRoom& room)
    : ContestTable(world, GameServer::GAME_TYPE_TARROW_TOURNAMENT, id, room.prizes), m_room(room) {}

template <class Message>
Message TournamentTable::messageWithPlacings() const {
    auto message = m_room.message<Message>();
    message.set_tournamentgameid(id());
    for (const UserId user : placings()) message.add_placings(user);
    return message;
}

void TournamentTable::begin(const std::vector<User*>& entrants) {
    for (User* entrant : entrants) seat(*entrant, freeSeat());
    while (freeSeat() != kNoSeat) seatComputer();
    start();
    // Kept so that tellPlacings stays silent until the order differs from the one in the notice
    // below.
    m_toldPlacings = placings();

    auto notice = messageWithPlacings<Tournament::TournamentGameStart>();
    describe(notice.mutable_tableinfo());
    broadcast(Command::TournamentGameStart, notice);
}

void TournamentTable::tellPlacings() {
    if (isClosed() || placings() == m_toldPlacings) return;
    m_toldPlacings = placings();

    auto change = messageWithPlacings<Tournament::TournamentPlacingChanged>();
    for (const User* person : persons()) {
        const auto position = std::find(m_toldPlacings.begin(), m_toldPlacings.end(), person->id);
        // One message serves all the persons: the order in it stays, while id and place are
        // overwritten before each send. Index 2 in the order is place 3.
        change.set_userid(person->id);
        change.set_newplacing(static_cast<int>(position - m_toldPlacings.begin()) + 1);
        person->send(Command::TournamentPlacingChanged, change);
    }
}

// The end screen adds the prize itself.
void TournamentTable::tellResult(const User& user, int place, Chips prize) {
    auto result = messageWithPlacings<Tournament::TournamentResult>();
    result.set_placing(place);
    result.set_win(prize > 0);
    // The result is already built, so it keeps this moment's order. The user is held by reference
    // and must outlive the delay. The peer is a copy: if the user's peer has changed by then, or
    // the user is at a table, nothing is sent.
    m_world.scheduler.after(kLastLook, [&user, result, peer = user.peer] {
        if (user.peer == peer && !user.table) user.send(Command::TournamentResult, result);
    });
}

void TournamentTable::describeReturn(GameServer::ClientGameServerOffline2OnlineResponse& response) const {
    Tournament::TournamentOffline2OnlineGameScene scene;
    scene.set_tournamentgametype(kTournamentKind);
    scene.set_tournamentroomid(m_room.id);
    scene.set_tournamentgameid(id());
    scene.set_currenttournamentgamecount(1);
    for (const UserId user : placings()) scene.add_placings(user);
    // All the rooms go along, not just this table's, with start times counted from the present.
    for (const TournamentRoom& room : kTournamentRooms)
        room.describe(scene.add_tournamentroomconfigs(), m_world.time());

    response.set_tournamentgametype(kTournamentKind);
    response.set_tournamentoffline2onlinegamescene(m_world.bytesOf(scene));
}

} // namespace localhall
