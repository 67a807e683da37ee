// The tournament office: the rooms, signing up and withdrawing, and calling the entrants to their table.
#pragma once

#include "Tools/LocalHall/Services/Floor.h"
#include "Tools/LocalHall/Tables/TournamentRoom.h"

#include <deque>

namespace localhall {

class Tournaments {
public:
    Tournaments(World& world, Router& router, Floor& floor);

private:
    // The list for a room's next tournament.
    struct SignUp {
        SignUp(const TournamentRoom& itsRoom, Scheduler& scheduler);
        bool has(const User& user) const;
        int count() const;

        // Refers to an entry of kTournamentRooms and does not copy it.
        const TournamentRoom& room;
        // People only, each at most once and each with the fee paid. The users are not owned here.
        std::vector<User*> entrants;
        // A mere number: no computer player is picked while the list is open.
        int computers;
        // Set while the entrants are being called. It bars new sign-ups, but not withdrawals.
        bool closed = false;
        // Holds the next stage, be it one more computer, the call or the start.
        Timer nextStep;
    };

    void onKinds(User& user, const Tournament::GetTournamentGameTypeRequest& request);
    void onRooms(User& user, const Tournament::GetTournamentGameRoomListRequest& request);
    void onConfig(User& user, const Tournament::GetTournamentGameConfigRequest& request);
    void onPlayerCount(User& user, const Tournament::GetTournamentPlayerCountRequest& request);
    void onIsSignedUp(User& user, const Tournament::QueryIsUserInTournamentRequest& request);
    void onLookAtRoom(User& user, const Tournament::AddPreApplyUserRequest& request);
    void onSignUp(User& user, const Tournament::ApplyTournamentRequest& request);
    void onWithdraw(User& user, const Tournament::ExitTournamentRequest& request);

    SignUp* find(int roomId);
    void awaitStart(SignUp& signUp);
    void callEntrants(SignUp& signUp, Millis notice);
    void start(SignUp& signUp);
    void reopen(SignUp& signUp);
    static Tournament::TournamentApplyUserCountChanged countOf(const SignUp& signUp);

    World& m_world;
    Floor& m_floor;
    // A deque because it leaves its elements in place as it grows at the end. The timers'
    // callbacks and the pointers from find() refer to them directly, so no list may be removed
    // while a step is pending.
    std::deque<SignUp> m_signUps;
};

} // namespace localhall
