/*
 * Collects the fee on arrival and brings in computers at random intervals until no seat is free,
 * then starts the contest. Before the start, leaving returns the fee; afterwards the contest's
 * places and prizes decide what a leaver gets.
 */
#include "Tools/LocalHall/Tables/SitAndGoTable.h"

namespace localhall {

SitAndGoTable::SitAndGoTable(World& world, int id, const SitAndGoRoom& room)
    : ContestTable(world, GameServer::GAME_TYPE_TARROW_SIT_AND_GO, id, room.prizes()), m_room(room),
      m_nextArrival(world.scheduler) {}

void SitAndGoTable::admit(User& user) {
    user.chips -= m_room.fee;
    seat(user, freeSeat());
    startOrWait();
}

void SitAndGoTable::startOrWait() {
    // A new arrival cancels the computer that was due, and the wait begins afresh. Once the table
    // is full, no timer is left to seat another.
    m_nextArrival.stop();
    if (freeSeat() == kNoSeat) return start();
    m_nextArrival.start(m_world.pacedBetween(600ms, 1600ms), [this] {
        if (isClosed()) return;
        seatComputer();
        startOrWait();
    });
}

void SitAndGoTable::leave(User& user) {
    if (hasStarted()) return ContestTable::leave(user);
    dismiss(user);
    user.addChipsAndTell(m_room.fee);
}

void SitAndGoTable::releaseIfIdle(User& user) {
    if (!hasStarted()) leave(user);
}

// The client adds the prize itself, and keeps its result box up before it plays the second message.
void SitAndGoTable::tellResult(const User& user, int place, Chips prize) {
    Tarrow::TarrowTournamentResult result;
    result.set_userid(user.id);
    result.set_placing(place);
    result.set_winscore(prize);
    sendLogic(user, Tarrow::CMD_TOURNAMENT_RESULT, result);
    tellTableLeft(user);
}

} // namespace localhall
