#include "Classes/Network/NetworkMsgReceiver.h"

#include "Classes/Network/Handlers/Routes.h"
#include "Classes/Network/Packet.h"
#include "Classes/Network/Transport/NetworkClient.h"
#include "ClientGameServer/clientgameserver.pb.h"

namespace {

// Taken out before it is handled, because a handler may add to the queue or clear it.
ReceivedPacket takeOldest(std::deque<ReceivedPacket>& queue) {
    ReceivedPacket packet = std::move(queue.front());
    queue.pop_front();
    return packet;
}

} // namespace

NetworkMsgReceiver* NetworkMsgReceiver::sharedNetworkMsgReceiver() {
    static auto* const instance = new NetworkMsgReceiver;
    return instance;
}

NetworkMsgReceiver::NetworkMsgReceiver() {
    for (const auto addRoutes : {addConnectionRoutes, addHostResultRoutes, addRoomRoutes, addUserRoutes,
                                 addPaymentRoutes, addFriendRoutes, addScoreRoutes, addNoticeRoutes, addHornRoutes,
                                 addExchangeRoutes, addMissionRoutes, addSignInRoutes, addTournamentRoutes}) {
        addRoutes(m_arrivalRoutes);
    }
    addTableRoutes(m_tableRoutes);
    addGameRoutes(m_gameRoutes);
}

void NetworkMsgReceiver::SendMsgToNetwork(const PB::Packet& packet) {
    if (NetworkClient* client = m_pNetworkClient) client->SendMsgToNetwork(packet);
}

void NetworkMsgReceiver::PushRecvPacketQueue(const PB::Packet& packet) {
    const std::lock_guard lock(m_recvMutex);
    m_recvQueue.push_back({commandOf(packet), packet.serialized()});
    m_recvBytes += packet.serialized().size();
}

bool NetworkMsgReceiver::holdsBackGameServer() {
    const std::lock_guard lock(m_recvMutex);
    const size_t records = m_recvQueue.size() + m_sharedGameLogicRecords.load(std::memory_order_relaxed);
    const size_t bytes = m_recvBytes + m_sharedGameLogicBytes.load(std::memory_order_relaxed);
    if (m_bTableShown && (records > kMaxWaitingTableRecords || bytes > kMaxWaitingTableBytes)) m_bGameServerHeld = true;
    return m_bGameServerHeld;
}

size_t NetworkMsgReceiver::PopRecvPacketQueue() {
    const std::lock_guard lock(m_recvMutex);
    size_t count = 0;
    for (; !m_recvQueue.empty(); ++count) {
        ReceivedPacket packet = takeOldest(m_recvQueue);
        m_recvBytes -= packet.body.size();
        OnMessage(packet);
    }
    releaseGameServerIfCaughtUp();
    return count;
}

void NetworkMsgReceiver::OnMessage(const ReceivedPacket& packet) {
    keepForTable(packet);
    m_arrivalRoutes.dispatch(packet.command, packet.body);
}

// Every packet leaves a record, and so costs the table a frame; only the table's own need their bodies.
void NetworkMsgReceiver::keepForTable(const ReceivedPacket& packet) {
    m_gameLogicQueue.push_back({packet.command, m_tableRoutes.handles(packet.command) ? packet.body : std::string()});
    m_gameLogicBytes += m_gameLogicQueue.back().body.size();
    while (!m_bTableShown && m_gameLogicQueue.size() > kMaxIdleGameLogicRecords) takeGameLogicRecord();
    weighGameLogicQueue();
}

ReceivedPacket NetworkMsgReceiver::takeGameLogicRecord() {
    ReceivedPacket record = takeOldest(m_gameLogicQueue);
    m_gameLogicBytes -= record.body.size();
    return record;
}

void NetworkMsgReceiver::weighGameLogicQueue() {
    m_sharedGameLogicRecords.store(m_gameLogicQueue.size(), std::memory_order_relaxed);
    m_sharedGameLogicBytes.store(m_gameLogicBytes, std::memory_order_relaxed);
}

void NetworkMsgReceiver::releaseGameServerIfCaughtUp() {
    const size_t records = m_recvQueue.size() + m_gameLogicQueue.size();
    const size_t bytes = m_recvBytes + m_gameLogicBytes;
    const bool caughtUp = records <= kMaxWaitingTableRecords / 2 && bytes <= kMaxWaitingTableBytes / 2;
    if (!m_bGameServerHeld || (m_bTableShown && !caughtUp)) return;

    m_bGameServerHeld = false;
    if (NetworkClient* client = m_pNetworkClient) client->resumeRoomReading();
}

void NetworkMsgReceiver::setTableShown(bool shown) {
    const std::lock_guard lock(m_recvMutex);
    m_bTableShown = shown;
    releaseGameServerIfCaughtUp();
}

void NetworkMsgReceiver::HandleGameLogicData() {
    if (m_gameLogicQueue.empty()) return;
    ReceivedPacket record = takeGameLogicRecord();
    weighGameLogicQueue();
    {
        const std::lock_guard lock(m_recvMutex);
        releaseGameServerIfCaughtUp();
    }
    OnGameMessage(record);
}

void NetworkMsgReceiver::ClearGameLogicData() {
    m_gameLogicQueue.clear();
    m_gameLogicBytes = 0;
    weighGameLogicQueue();
    const std::lock_guard lock(m_recvMutex);
    releaseGameServerIfCaughtUp();
}

void NetworkMsgReceiver::OnGameMessage(const ReceivedPacket& packet) {
    m_tableRoutes.dispatch(packet.command, packet.body);
}

void NetworkMsgReceiver::OnGameServerLogicData(const GameServer::GameServerLogicData& envelope) {
    m_gameRoutes.dispatch(envelope.cmd(), envelope.serialized());
}
