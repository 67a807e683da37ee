// How the computer deals and plays. A computer player knows its own cards, once it has looked, and no others.
#pragma once

#include "Tools/LocalHall/Core/Random.h"
#include "Tools/LocalHall/Rules/Play.h"

#include <array>

namespace localhall {

std::array<Cards, kSeatCount> shuffleAndDeal(Random& random);

// Boldness runs from 0, who packs all but good cards, to 100, who stays blind for long and bluffs.
Action chooseAction(const Situation& situation, int boldness, Random& random);

} // namespace localhall
