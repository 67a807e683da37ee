// What the sign-up popup and the end screen do alike: the requests about a room, and what they tell the player.
#pragma once

#include "Classes/State/TournamentGameRoomInfo.h"

#include <string>

class RoomRequests {
public:
    explicit RoomRequests(const TournamentGameRoomInfo& room);

    void apply() const;
    void withdraw() const;
    void askPlayerCount() const;
    // Whether I am in it, its player count and, last, its configuration.
    void askEverything() const;
    // The hall knows me as a pre-applicant for as long as I look at the room.
    void addPreApplicant() const;
    void removePreApplicant() const;

private:
    GameServer::EnumGameType m_gameType;
    Tournament::EnumTournamentGameType m_kind;
    int32_t m_iRoomID;
};

// Rather than as soon as it is full.
constexpr bool startsByTheClock(int startKey) {
    return startKey == Tournament::START_KEY_PERIODIC || startKey == Tournament::START_KEY_SET_TIME;
}

bool canAfford(const TournamentGameRoomInfo& room);

inline constexpr char kSignUpSuccess[] = "Sign up success";

void showSignUpToast(const std::string& text);
// Tells the player the reason of a refusal, where it is one that the client knows.
bool checkIsAccepted(const Tournament::ApplyTournamentResponse& response);
