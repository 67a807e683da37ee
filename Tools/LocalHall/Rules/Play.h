// What a player at the table knows, and what he can do about it.
#pragma once

#include "Classes/Table/Rules/CDodAdaRurGameLogic.h"
#include "Tools/LocalHall/Core/Types.h"

namespace localhall {

using Cards = GAME_LOGIC_DODADARUR::Hand;

struct Stakes {
    Chips boot = 0;

    Chips largestBet() const { return boot * 32; }
    Chips potLimit() const { return boot * 256; }
    Stakes raised() const { return {boot * 2}; }

    static constexpr int kBlindBets = 4;
};

// The two amounts that the player whose turn it is may bet. A side show or a show costs the lesser.
struct Offer {
    Chips least = 0;
    Chips most = 0;
    bool blind = false;
    bool sideShow = false;
    bool show = false;

    bool operator==(const Offer&) const = default;
};

enum class Move { Bet, Pack, Look, AskSideShow, AcceptSideShow, DenySideShow, Show, LetTimeRunOut };

struct Action {
    Move move;
    Chips amount = 0; // Of a bet.
};

// A hand as the player whom it waits for sees it.
struct Situation {
    Seat seat = kNoSeat;
    Cards cards{};
    bool askedForSideShow = false; // Then he has only to accept or deny.
    Offer offer;
    Chips pot = 0;
    Chips chips = 0;
    int betsMade = 0;
    int rivals = 0;
};

} // namespace localhall
