/*
 * Words one row of a reward table as two texts, one for its places and one for its prize, each
 * taken from the first case that fits.
 */
#include "Classes/State/TournamentPrize.h"

#include "ClientGameServer/Tournament.pb.h"

#include <fmt/format.h>

std::string placingsText(const Tournament::TournamentPlacingReward& reward) {
    if (reward.placingfrom() == reward.placingto()) return fmt::format("{}st", reward.placingfrom());
    if (reward.placingfrom() < reward.placingto())
        return fmt::format("{}st to {}st", reward.placingfrom(), reward.placingto());
    return {};
}

std::string prizeText(const Tournament::TournamentPlacingReward& reward) {
    // Coupons hide chips: a row with 5 coupons and 1000 chips reads "5 coupons".
    if (reward.couponnum() > 0) return fmt::format("{} coupons", reward.couponnum());
    if (reward.chipnum() > 0) return fmt::format("{} chips", reward.chipnum());
    return {};
}
