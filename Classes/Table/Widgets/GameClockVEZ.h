// The ring that fills around the avatar whose turn it is, from green through yellow to red.
#pragma once

#include "Classes/Table/Common/TableDelegates.h"
#include "Platform/Engine/Nodes/Layer.h"

namespace engine {
class ProgressTimer;
}

class GameClockVEZ : public engine::Layer {
public:
    static GameClockVEZ* create(TableGameDelegate* table);
    explicit GameClockVEZ(TableGameDelegate* table) : m_pTable(table) {}

    void onEnter() override;

    // `startPercent` is the share of the turn that has gone already.
    void ShowTiming(UISeat seat, int turnSeconds, float startPercent);
    void ResetClock();
    // Leaves a clock at another seat alone.
    void HideClock(UISeat seat);
    // The share of the turn that has gone, from 0 to 100.
    float GetLeftTimePer() const;

private:
    void OnScheduleTiming();

    TableGameDelegate* m_pTable;
    engine::ProgressTimer* m_pRing = nullptr;
    UISeat m_seat;
};
