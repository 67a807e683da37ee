// The hand being played, as far as the table needs it to redraw itself and to finish its delayed steps.
// It is cleared when the next hand starts, not when this one stops.
#pragma once

#include "Classes/Table/Common/Seats.h"
#include "ClientGameServer/Tarrow.pb.h"

enum class SeatState { NotInHand, Playing, LostCompare, Packed };

struct TableInfo {
    void Clear() { *this = {}; }

    // Whose turn it is; nobody's before the first.
    std::optional<LogicSeat> currentSeat() const {
        return m_CurrentUser.has_currentuser() ? LogicSeat::of(m_CurrentUser.currentuser()) : std::nullopt;
    }

    std::optional<LogicSeat> m_iDealerSeat;
    std::int64_t m_iPotTotal = 0;
    PerLogicSeat<std::int64_t> m_iSeatBet;
    PerLogicSeat<bool> m_iSeatSeen;
    PerLogicSeat<SeatState> m_iSeatState;
    // The share of the turn that had gone when the seats began to turn.
    float m_fClockPercent = 0;
    bool m_bGaming = false;
    // After a show or the pot limit, the open cards get a longer look.
    bool m_bShowDown = false;

    Tarrow::TarrowServerChangeCurrentUser m_CurrentUser;
    Tarrow::TarrowServerSideShowResult m_SideShowResult;
    Tarrow::TarrowServerGameStop m_GameStop;
    // The stakes to lay when the deal ends, and for a hand under way the turn in progress.
    Tarrow::TarrowServerGameScene m_GameScene;
};
