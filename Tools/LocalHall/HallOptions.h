// How a local hall is set up. The defaults are the program's.
#pragma once

#include "Tools/LocalHall/Rules/Play.h"

#include <ctime>
#include <functional>
#include <optional>
#include <string>

namespace localhall {

// Decides for a computer player; where it gives nothing, the player decides as usual.
using Steering = std::function<std::optional<Action>(const Situation&)>;

// What every login answer says of a newer edition of the client.
enum class UpdateOffer { None, Optional, Forced };

struct HallOptions {
    // 0 takes a free port.
    std::uint16_t dispatchPort = 0;
    std::uint16_t webPort = 0;
    std::uint16_t mailPort = 0;

    std::uint64_t seed = 1;
    // Divides the waits that are the hall's own choice. A person's turn and the client's animations keep their length.
    double pace = 1;
    // The clock stands still between calls of LocalHall::advance.
    bool manualClock = false;
    std::time_t openingTime = std::time(nullptr);

    Chips startingChips = 50'000;
    int computerPlayers = 4; // At a normal table.
    Seat firstSeat = 0;      // A person gets the first free seat from this one on.
    // Computer players chat, blow the horn, and come and go of their own accord.
    bool lively = true;
    // A login before the day's check-in opens the lobby's calendar.
    bool offerSignIn = true;
    UpdateOffer updateOffer = UpdateOffer::None;

    // Told what a developer would like to see, such as logins and feedback mails.
    std::function<void(const std::string&)> log;
    // Told every packet that goes out, as its bytes.
    std::function<void(const std::string&)> overhear;
};

} // namespace localhall
