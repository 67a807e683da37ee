/*
 * Finds the room by game type and index in the enter-game responses; the pointer leads into the
 * shared client state, so use it at once and do not store it.
 */
#include "Classes/Lobby/Rooms/RoomListItemInfo.h"

#include "Classes/State/ClientState.h"

const Tarrow::TarrowEnterGameResponseCell* RoomListItemInfo::room() const {
    const auto& responses = clientState().m_mapEnterGameResponse;
    const auto response = responses.find(m_gameInfo.gametype());
    if (response == responses.end()) return nullptr;

    const auto& rooms = response->second.supportedbasescores();
    return m_iIndex >= 0 && m_iIndex < rooms.size() ? &rooms[m_iIndex] : nullptr;
}
