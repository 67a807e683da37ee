/*
 * Seats people and computers who play with their own chips, so the purse of a seat is the chips of
 * its user. admit makes room for a person, and tidyUp, which the base class calls around the
 * hands, removes those who are offline or short of chips and then fills the seats again. A person
 * who stands up stays among persons() and still counts against the seats that computers may take.
 */
#include "Tools/LocalHall/Tables/NormalTable.h"

#include <algorithm>

namespace localhall {
namespace {

using namespace GameServer;

constexpr Chips kRefill = 10'000;
constexpr int kChanceOfGoingHome = 2;

} // namespace

void refillIfBroke(User& user) {
    // The limit is that of the smallest room, 2,000. The refill is added to what is left, so 1,500
    // becomes 11,500.
    if (user.chips >= kNormalRooms[0].leastChips) return;
    user.chips += kRefill;
    if (!user.table) return;

    ChipsBonusInfo bonus;
    bonus.set_isloginbonus(false);
    bonus.set_userid(user.id);
    bonus.set_bonuschips(kRefill);
    bonus.set_totalchips(user.chips);
    user.table->broadcast(Command::ChipsBonusInfo, bonus);
}

NormalTable::NormalTable(World& world, int id, const NormalRoom& room)
    : Table(world, GAME_TYPE_TARROW_NORMAL, id, {room.boot}, room.leastChips), m_room(room) {}

void NormalTable::admit(User& user) {
    if (computers().size() + persons().size() >= kSeatCount) {
        std::vector<User*> candidates = computers();
        // Computers outside the hand move to the front, so one of them goes if there is one.
        // Otherwise the first computer leaves in mid-hand. This needs at least one computer, which
        // holds while hasRoomForPerson is true.
        std::stable_partition(candidates.begin(), candidates.end(),
                              [this](const User* computer) { return !isInHand(seatOf(*computer)); });
        dismiss(*candidates.front());
    }
    seat(user, freeSeat());
    fillWithComputers();
}

// Every person keeps a claim to a seat, also while he stands.
void NormalTable::fillWithComputers() {
    // With 4 computers in the options and 2 persons, 3 are wanted.
    const int wanted = std::min(m_world.options.computerPlayers, kSeatCount - static_cast<int>(persons().size()));
    while (std::ssize(computers()) < wanted) {
        // Starts at a random seat and walks on to a free one. The limit above ensures that one
        // exists.
        Seat free = m_world.random.below(kSeatCount);
        while (occupantOf(free)) free = (free + 1) % kSeatCount;
        seat(m_world.idleComputer(m_room.leastChips * 5, occupants()), free);
    }
}

bool NormalTable::sitDown(User& user, Seat wanted) {
    // The range is checked before the seat is used to look up its occupant.
    if (wanted < 0 || wanted >= kSeatCount || occupantOf(wanted)) return false;
    if (seatOf(user) != kNoSeat || user.chips < m_room.leastChips) return false;
    seat(user, wanted);

    GameServerEnterSeatResponse response;
    response.set_result(RESULT_SUCCESS);
    response.set_tableid(id());
    response.set_seatid(wanted);
    response.set_scoretakein(user.chips);
    user.send(Command::EnterSeatResponse, response);
    return true;
}

bool NormalTable::standUp(User& user) {
    const Seat seat = seatOf(user);
    if (seat == kNoSeat) return false;
    // Gives up the seat but not the table, so the user keeps watching and can sit down again.
    vacate(seat);

    GameServerLeaveSeatResponse response;
    response.set_result(RESULT_SUCCESS);
    response.set_userid(user.id);
    response.set_tableid(id());
    response.set_seatid(seat);
    user.send(Command::LeaveSeatResponse, response);
    return true;
}

void NormalTable::leave(User& user) {
    dismiss(user);
    // The client goes to the lobby at once, and drops the bets and results that it has not played yet.
    user.addChipsAndTell(0);
}

void NormalTable::releaseIfIdle(User& user) {
    if (!isInHand(seatOf(user))) dismiss(user);
}

void NormalTable::tidyUp() {
    // Works on a copy, because dismiss takes people out of the list.
    for (User* person : std::vector(persons())) {
        if (!person->isOnline()) {
            dismiss(*person);
        } else if (seatOf(*person) != kNoSeat) {
            refillIfBroke(*person);
            // The refill may not be enough for this room: 11,500 chips do not meet the 20,000 of
            // the second one, so the person has to stand.
            if (person->chips < m_room.leastChips) standUp(*person);
        }
    }
    // Dismissing the last person closes the table, and no computers may be seated after that.
    if (isClosed()) return;

    for (User* computer : computers()) {
        const bool goesHome = m_world.options.lively && m_world.random.chance(kChanceOfGoingHome);
        if (goesHome || computer->chips < m_room.leastChips) dismiss(*computer);
    }
    fillWithComputers();
}

std::vector<User*> NormalTable::computers() const {
    std::vector<User*> users = occupants();
    std::erase_if(users, [](const User* user) { return !user->computer; });
    return users;
}

} // namespace localhall
