/*
 * Plays a contest with stacks that belong to the seats, apart from the users' own chips. The base
 * class calls tidyUp around the hands; there the beaten get their places from the worst upwards,
 * prizes are paid and the stakes rise. Someone who leaves earlier takes a place at once through
 * the same takePlace, so m_places holds the full record of who is out.
 */
#include "Tools/LocalHall/Tables/ContestTable.h"

#include <algorithm>

namespace localhall {
namespace {

constexpr Chips kComputersLeastChips = 20'000;

} // namespace

ContestTable::ContestTable(World& world, GameServer::EnumGameType gameType, int id, const Prizes& prizes)
    : Table(world, gameType, id, kFirstStakes, 0), m_prizes(prizes) {
    // Filled before anyone sits down, because seating a user reads his stack for the arrival
    // message.
    m_stacks.fill(kStack);
}

void ContestTable::seatComputer() {
    seat(m_world.idleComputer(kComputersLeastChips, occupants()), freeSeat());
}

void ContestTable::start() {
    m_started = true;
    m_raiseAt = m_world.scheduler.now() + m_world.paced(kRaiseInterval);
    dealSoon();
}

void ContestTable::leave(User& user) {
    // Those beaten in the hand that is still being shown have not been given their places yet.
    const std::vector<User*> users = occupants();
    const auto beaten = std::count_if(users.begin(), users.end(), [this](const User* one) { return isBeaten(*one); });
    // The place is taken before the user is dismissed, since isBeaten needs his seat. With one
    // beaten player waiting for place 5, a leaver who still has chips gets place 4.
    const int place = takePlace(user, isBeaten(user) ? 0 : static_cast<int>(beaten));
    dismiss(user);
    user.addChipsAndTell(prizeFor(place));
    tellPlacings();
}

void ContestTable::tidyUp() {
    if (!m_started) return;

    // All places are given before anybody goes, since the table closes behind the last person.
    std::vector<std::pair<User*, int>> finished;
    std::vector<User*> users = occupants();
    for (User* user : users)
        if (isBeaten(*user)) finished.emplace_back(user, takePlace(*user, 0));
    std::erase_if(users, [this](const User* user) { return isBeaten(*user); });
    // With the others placed, the worst open place left for the last player is the first.
    if (users.size() == 1) finished.emplace_back(users.front(), takePlace(*users.front(), 0));

    for (const auto& [user, place] : finished) {
        user->chips += prizeFor(place);
        tellResult(*user, place, prizeFor(place));
    }
    for (const auto& [user, place] : finished) dismiss(*user);
    tellPlacings();

    if (m_world.scheduler.now() < m_raiseAt) return;
    m_raiseAt = m_world.scheduler.now() + m_world.paced(kRaiseInterval);
    // Raising ends once the boot reaches 15,000, which is the sum of the five stacks.
    if (stakes().boot < kStack * kSeatCount) setStakes(stakes().raised());
}

bool ContestTable::isBeaten(const User& user) const {
    const Seat seat = seatOf(user);
    // A player who has staked his whole stack has 0 too, but can still win while he is in the
    // hand.
    return m_stacks[seat] == 0 && !isInHand(seat);
}

// Takes the worst open place, leaving that many open below it.
int ContestTable::takePlace(const User& user, int betterThan) {
    // Taken places are skipped without using up betterThan. With place 5 taken and betterThan 1,
    // the loop passes 5, leaves 4 open and returns 3.
    int place = kSeatCount;
    while (m_places[place - 1] != 0 || betterThan-- > 0) --place;
    m_places[place - 1] = user.id;
    return place;
}

Chips ContestTable::prizeFor(int place) const {
    return place <= std::ssize(m_prizes) ? m_prizes[place - 1] : 0;
}

std::vector<UserId> ContestTable::placings() const {
    std::vector<User*> stillIn = occupants();
    std::erase_if(stillIn, [this](const User* user) { return std::count(m_places.begin(), m_places.end(), user->id); });
    std::stable_sort(stillIn.begin(), stillIn.end(),
                     [this](const User* a, const User* b) { return m_stacks[seatOf(*a)] > m_stacks[seatOf(*b)]; });

    std::vector<UserId> placings(m_places.begin(), m_places.end());
    // Fills the open places from the top with the largest stack first. A gap left near the bottom
    // thus goes to a beaten player, whose stack of 0 sorts last.
    for (const User* user : stillIn) *std::find(placings.begin(), placings.end(), UserId{0}) = user->id;
    return placings;
}

} // namespace localhall
