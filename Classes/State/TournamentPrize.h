// How a row of a tournament's reward table reads, in the lobby and at the table.
#pragma once

#include <string>

namespace Tournament {
class TournamentPlacingReward;
}

// Empty for a range that runs backwards.
std::string placingsText(const Tournament::TournamentPlacingReward& reward);
// The coupons if there are any, else the chips; empty when there is nothing to win.
std::string prizeText(const Tournament::TournamentPlacingReward& reward);
