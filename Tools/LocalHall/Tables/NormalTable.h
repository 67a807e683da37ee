// A table at which people play with their own chips, and come and go as they like. Computer players keep it full.
#pragma once

#include "Tools/LocalHall/Tables/Table.h"

namespace localhall {

struct NormalRoom {
    Chips boot;
    Chips leastChips;
    int regulars; // The crowd that the room list shows besides the people who are really there.
};

inline constexpr NormalRoom kNormalRooms[] = {
    {100, 2'000, 1'284}, {500, 20'000, 736}, {2'000, 100'000, 318}, {10'000, 500'000, 97}, {50'000, 2'500'000, 23},
};

// Gives a user who cannot afford even the smallest room a new start, and tells the table if he is at one.
void refillIfBroke(User& user);

class NormalTable : public Table {
public:
    NormalTable(World& world, int id, const NormalRoom& room);

    const NormalRoom& room() const { return m_room; }
    bool hasRoomForPerson() const { return !isClosed() && persons().size() < kSeatCount; }
    // At a full table a computer player makes way.
    void admit(User& user);
    void fillWithComputers();

    Chips chipsAt(Seat seat) const override { return occupantOf(seat)->chips; }
    bool sitDown(User& user, Seat seat) override;
    bool standUp(User& user) override;
    void leave(User& user) override;
    void releaseIfIdle(User& user) override;

private:
    void tidyUp() override;
    Chips& purseAt(Seat seat) override { return occupantOf(seat)->chips; }
    std::vector<User*> computers() const;

    const NormalRoom& m_room;
};

} // namespace localhall
