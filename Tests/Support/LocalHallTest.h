// The whole client against the local hall, with one clock for both: the hall's moves with each of the player's frames.
//
//     TEST_F(LocalHallTest, ATrailWinsTheShow) {
//         options.computerPlayers = 1;
//         logInAsGuest();
//         localHall().stackDeck({{options.firstSeat, {0x01, 0x11, 0x21}}});
//         localHall().steerComputers([](const localhall::Situation& now) {
//             return localhall::Action{localhall::Move::Bet, now.offer.least};
//         });
//         ...
//         EXPECT_TRUE(player.sees(fmt::format("${}", me().chips)));
//     }
//
// `hall` and `web`, the scripted servers of ClientTest, hear nothing here.
#pragma once

#include "Tests/Support/ClientTest.h"
#include "Tests/Support/HallLog.h"
#include "Tools/LocalHall/LocalHall.h"

#include <optional>

class LocalHallTest : public ClientTest {
protected:
    // Opens with `options` as they are at the first use, which is the launch at the latest.
    localhall::LocalHall& localHall();
    // Launches if need be, and presses the guest button: the lobby is on stage.
    void logInAsGuest();
    // The hall's record of the user who has logged in.
    localhall::User me();

    // A quiet hall, in which nothing happens that the test did not start. My seat is 0.
    localhall::HallOptions options{.manualClock = true,
                                   .openingTime = kStartTime,
                                   .lively = false,
                                   .offerSignIn = false,
                                   .log = failingOnIncompleteMessages()};

private:
    void prepareServers() override { localHall(); }
    void serveFrame() override;

    std::optional<localhall::LocalHall> m_localHall;
    localhall::Millis m_hallsTime{};
};
