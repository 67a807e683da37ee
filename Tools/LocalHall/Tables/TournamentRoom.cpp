/*
 * Works out when a scheduled tournament next starts, and fills in what the client is told of a
 * room from the room's constants, the contest table's rules and the given time.
 */
#include "Tools/LocalHall/Tables/TournamentRoom.h"

#include <fmt/chrono.h>

namespace localhall {

// Starts fall on whole multiples of the period since the epoch, and the result is later than now
// even on a boundary: with 5min, 300 seconds, 1000 gives 1200 and 1200 gives 1500. A period of
// 0min would divide by zero, so describe asks scheduled rooms only.
std::time_t TournamentRoom::nextStart(std::time_t now) const {
    const std::time_t seconds = period / 1s;
    return (now / seconds + 1) * seconds;
}

void TournamentRoom::describe(Tournament::TournamentGameConfig* config, std::time_t now) const {
    *config = message<Tournament::TournamentGameConfig>();
    config->set_tournamentroomname(name);
    config->set_tournamentroomdescribe(fmt::format(
        "{}\n\nFive players start with {} chips each, which count only at this table. The boot is {} at first and "
        "doubles every minute.\n\nWho loses the last chip is out. The last three in win a prize.",
        description, ContestTable::kStack, ContestTable::kFirstStakes.boot));
    config->set_tournamentroomscore(ContestTable::kFirstStakes.boot);
    config->set_initscore(ContestTable::kStack);
    config->set_intervaltochangebasescorebyseconds(ContestTable::kRaiseInterval.count());
    config->set_applyfee(fee);
    config->set_minapplycount(kSeatCount);
    config->set_startkey(start);
    config->set_startvalue(static_cast<int>(period.count()));
    if (isScheduled()) config->set_timestartnextgame(fmt::format("{:%H:%M}", localTime(nextStart(now))));

    for (int place = 1; place <= std::ssize(prizes); ++place) {
        auto* reward = config->add_rewards();
        reward->set_placingfrom(place);
        reward->set_placingto(place);
        reward->set_chipnum(prizes[place - 1]);
    }
}

} // namespace localhall
