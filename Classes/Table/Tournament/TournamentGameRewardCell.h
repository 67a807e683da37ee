// A row of the tournament's prize list: its name in row 0, and below that a range of placings with its prize.
#pragma once

#include "Platform/Engine/Widgets/TableViewCell.h"

class TournamentGameRewardCell : public engine::TableViewCell {
public:
    static TournamentGameRewardCell* create();

    // Replaces what the row showed.
    void InitTournamentRewardCell(int index);
};
