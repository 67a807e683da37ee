#include "Classes/Lobby/Rooms/RoomListItemInfo.h"

#include "Classes/State/CDataManager.h"

const Tarrow::TarrowEnterGameResponseCell* RoomListItemInfo::room() const {
    const auto& responses = CDataManager::sharedDataManager()->m_mapEnterGameResponse;
    const auto response = responses.find(m_gameInfo.gametype());
    if (response == responses.end()) return nullptr;

    const auto& rooms = response->second.supportedbasescores();
    return m_iIndex >= 0 && m_iIndex < rooms.size() ? &rooms[m_iIndex] : nullptr;
}
