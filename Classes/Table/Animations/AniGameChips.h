// The heap of chips in the pot: bets fly into it, and at the end of a hand it flies to the winners.
#pragma once

#include "Classes/Table/Common/TableDelegates.h"
#include "Platform/Engine/Nodes/Layer.h"

#include <string>
#include <vector>

// The chip of 1 stands in for a value that is no denomination.
std::string getChipFile(std::int64_t value);

class AniGameChips : public engine::Layer {
public:
    // However large a bet is, it shows no more chips of one value than this.
    static constexpr int kMostChipsOfOneValue = 30;

    static AniGameChips* create(TableSeatsDelegate* table);
    explicit AniGameChips(TableSeatsDelegate* table) : m_pTable(table) {}

    // The amount in the fewest large chips, which fly in from the seat or simply appear.
    void ShowBetChip(LogicSeat seat, std::int64_t amount, bool fly);
    // Deals the chips out to the winners in turn, and clears the pot when they have arrived.
    void WinnerGetPoolChip(const std::vector<LogicSeat>& winners);
    void ClearChips();

    engine::Point GetRandChipPutPos() const;
    // Off the screen for a seat without an avatar.
    engine::Point GetRandWinnerChipPutPos(UISeat seat) const;

private:
    void throwIntoPot(engine::Node& chip, std::optional<engine::Point> from);

    TableSeatsDelegate* m_pTable;
    std::vector<engine::Node*> m_vcChip;
};
