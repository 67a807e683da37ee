// The arrow that bobs above my seat for two seconds, once each time that I sit down.
#pragma once

#include "Classes/Table/Common/TableDelegates.h"
#include "Platform/Engine/Nodes/Layer.h"

class AniMySeatPointer : public engine::Layer {
public:
    static AniMySeatPointer* create(TableSeatsDelegate* table);
    explicit AniMySeatPointer(TableSeatsDelegate* table) : m_pTable(table) {}

    // Does nothing while I stand, or between a `Hide` and the next `OnStop`.
    void OnPlay();
    void Hide();
    // For when I have stood up.
    void OnStop();

private:
    TableSeatsDelegate* m_pTable;
    engine::Node* m_pPointer = nullptr;
    bool m_bArmed = true;
};
