// A table at which five players start with equal stacks and play, at rising stakes, until one has them all.
#pragma once

#include "Tools/LocalHall/Tables/Table.h"

namespace localhall {

// By place; the places below these win nothing.
using Prizes = std::array<Chips, 3>;

class ContestTable : public Table {
public:
    static constexpr Chips kStack = 3'000;
    static constexpr Stakes kFirstStakes{50};
    static constexpr std::chrono::seconds kRaiseInterval = 60s;

    ContestTable(World& world, GameServer::EnumGameType gameType, int id, const Prizes& prizes);

    Chips chipsAt(Seat seat) const override { return m_stacks[seat]; }
    // Who leaves takes the worst place still open.
    void leave(User& user) override;

protected:
    // The user has been paid the prize, and is about to be dismissed.
    virtual void tellResult(const User& user, int place, Chips prize) = 0;
    virtual void tellPlacings() {}

    // All seats must be taken.
    void start();
    bool hasStarted() const { return m_started; }
    void seatComputer();
    // The best first: those still in by their stacks, the others by when they went out.
    std::vector<UserId> placings() const;

private:
    void tidyUp() override;
    bool mayDeal() const override { return m_started; }
    Chips& purseAt(Seat seat) override { return m_stacks[seat]; }

    bool isBeaten(const User& user) const;
    int takePlace(const User& user, int betterThan);
    Chips prizeFor(int place) const;

    Prizes m_prizes;
    std::array<Chips, kSeatCount> m_stacks;
    std::array<UserId, kSeatCount> m_places{}; // 0 while a place is open.
    bool m_started = false;
    Millis m_raiseAt{};
};

} // namespace localhall
