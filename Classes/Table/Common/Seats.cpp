/*
 * Reads my seat number from the shared user info; a number outside 0 to 4 gives none.
 */
#include "Classes/Table/Common/Seats.h"

#include "Classes/State/CDataManager.h"

std::optional<LogicSeat> myLogicSeat() {
    return LogicSeat::of(CDataManager::sharedDataManager()->m_MyUserInfo.m_iSeatID);
}
