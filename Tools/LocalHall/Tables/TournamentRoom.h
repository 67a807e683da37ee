// The tournaments that the hall offers, and how they are told to the client.
#pragma once

#include "Tools/LocalHall/Tables/ContestTable.h"

#include "ClientGameServer/Tournament.pb.h"

namespace localhall {

// There is only one kind, since the client keeps only the last kind's list of rooms.
inline constexpr int kTournamentKind = 0;

struct TournamentRoom {
    int id;
    const char* name;
    const char* description;
    Tournament::EnumTournamentStartKey start;
    std::chrono::minutes period; // Unless it starts when full.
    Chips fee;
    Prizes prizes;
    int regulars;

    bool isScheduled() const { return start != Tournament::START_KEY_WHEN_FULL; }
    // Of a scheduled tournament.
    std::time_t nextStart(std::time_t now) const;
    void describe(Tournament::TournamentGameConfig* config, std::time_t now) const;

    // Nearly every tournament message begins with these three fields.
    template <class Message>
    Message message() const {
        Message message;
        message.set_gametype(GameServer::GAME_TYPE_TARROW_TOURNAMENT);
        message.set_tournamentgametype(kTournamentKind);
        message.set_tournamentroomid(id);
        return message;
    }
};

inline constexpr TournamentRoom kTournamentRooms[] = {
    {1,
     "Express Cup",
     "Always about to start: the cards are dealt as soon as five players have signed up.",
     Tournament::START_KEY_WHEN_FULL,
     0min,
     2'000,
     {6'000, 3'000, 1'000},
     236},
    {2,
     "Beginners' Freeroll",
     "Costs nothing and pays real chips. The place to learn when to stay blind.",
     Tournament::START_KEY_WHEN_FULL,
     0min,
     0,
     {2'000, 1'000, 500},
     518},
    {3,
     "Chai Break",
     "A new round every five minutes, for a buy-in of 5,000 chips.",
     Tournament::START_KEY_PERIODIC,
     5min,
     5'000,
     {15'000, 7'500, 2'500},
     143},
    {4,
     "Maharaja Masters",
     "The hall's biggest prize, played for once an hour.",
     Tournament::START_KEY_SET_TIME,
     60min,
     40'000,
     {150'000, 60'000, 40'000},
     64},
    {5,
     "Monsoon Rush",
     "For those who have outgrown the Express Cup. It starts as soon as it is full.",
     Tournament::START_KEY_WHEN_FULL,
     0min,
     10'000,
     {30'000, 15'000, 5'000},
     187},
    {6,
     "Sunset Classic",
     "A steady field and a fair prize, every quarter of an hour, for a buy-in of 20,000 chips.",
     Tournament::START_KEY_PERIODIC,
     15min,
     20'000,
     {60'000, 30'000, 10'000},
     92},
};

} // namespace localhall
