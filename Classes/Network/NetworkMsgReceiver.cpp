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
}

size_t NetworkMsgReceiver::PopRecvPacketQueue() {
    const std::lock_guard lock(m_recvMutex);
    size_t count = 0;
    for (; !m_recvQueue.empty(); ++count) OnMessage(takeOldest(m_recvQueue));
    return count;
}

void NetworkMsgReceiver::OnMessage(const ReceivedPacket& packet) {
    keepForTable(packet);
    m_arrivalRoutes.dispatch(packet.command, packet.body);
}

// Every packet leaves a record, and so costs the table a frame; only the table's own need their bodies.
void NetworkMsgReceiver::keepForTable(const ReceivedPacket& packet) {
    m_gameLogicQueue.push_back({packet.command, m_tableRoutes.handles(packet.command) ? packet.body : std::string()});
    while (!m_bTableShown && m_gameLogicQueue.size() > kMaxIdleGameLogicRecords) m_gameLogicQueue.pop_front();
}

void NetworkMsgReceiver::HandleGameLogicData() {
    if (!m_gameLogicQueue.empty()) OnGameMessage(takeOldest(m_gameLogicQueue));
}

void NetworkMsgReceiver::OnGameMessage(const ReceivedPacket& packet) {
    m_tableRoutes.dispatch(packet.command, packet.body);
}

void NetworkMsgReceiver::OnGameServerLogicData(const GameServer::GameServerLogicData& envelope) {
    m_gameRoutes.dispatch(envelope.cmd(), envelope.serialized());
}
