// A contest that starts as soon as its five seats are taken. Computer players drop in until they are.
#pragma once

#include "Tools/LocalHall/Tables/ContestTable.h"

namespace localhall {

struct SitAndGoRoom {
    Chips fee;
    int regulars;

    // Five fees, shared 50, 30 and 20 in a hundred.
    constexpr Prizes prizes() const { return {fee * 5 / 2, fee * 3 / 2, fee}; }
    // What the room list shows, and a quick start names the room by.
    constexpr Chips firstPrize() const { return prizes()[0]; }
};

inline constexpr SitAndGoRoom kSitAndGoRooms[] = {
    {1'000, 412}, {4'000, 265}, {10'000, 148}, {40'000, 71}, {100'000, 34}, {200'000, 12},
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
