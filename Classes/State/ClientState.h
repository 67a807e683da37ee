// The data model, for code that turns to it on every other line.
#pragma once

#include "Classes/State/CDataManager.h"

inline CDataManager& clientState() {
    return *CDataManager::sharedDataManager();
}

// My own record.
inline SuserFullInfo& me() {
    return clientState().m_MyUserInfo;
}
