// A contest that starts as soon as its five seats are taken. Computer players drop in until they are.
#pragma once

#include "Tools/LocalHall/Tables/ContestTable.h"

namespace localhall {

struct SitAndGoRoom {
    Chips fee;
    int regulars;

    // The winner takes every fee, as the client's help page promises. The house consoles the rest of the podium.
    constexpr Prizes prizes() const { return {fee * kSeatCount, fee, fee / 2}; }
    // What the room list shows, and a quick start names the room by.
    constexpr Chips firstPrize() const { return prizes()[0]; }
};

inline constexpr SitAndGoRoom kSitAndGoRooms[] = {
    {1'000, 412}, {4'000, 265}, {10'000, 148}, {20'000, 71}, {50'000, 34}, {100'000, 12},
};

class SitAndGoTable : public ContestTable {
public:
    SitAndGoTable(World& world, int id, const SitAndGoRoom& room);

    const SitAndGoRoom& room() const { return m_room; }
    bool hasRoomForPerson() const { return !isClosed() && !hasStarted(); }
    // Takes the fee, which a user who leaves before the start gets back.
    void admit(User& user);

    void leave(User& user) override;
    void releaseIfIdle(User& user) override;

private:
    void tellResult(const User& user, int place, Chips prize) override;
    void startOrWait();

    const SitAndGoRoom& m_room;
    Timer m_nextArrival;
};

} // namespace localhall
