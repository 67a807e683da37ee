/*
 * Brings packets from the network thread to the GL thread and makes servers wait when they get
 * ahead. Each drain empties the receive queue, leaving a record of every packet in the game-logic
 * queue before its arrival handler runs. The table then plays those records one at a time through
 * its own routes, and game data is routed once more by its inner command. The network thread sets
 * the hold flags before it reads; they are cleared after a drain, a played or cleared record, or a
 * change of the shown table, under the same lock.
 */
#include "Classes/Network/NetworkMsgReceiver.h"

#include "Classes/Network/Handlers/Routes.h"
#include "Classes/Network/Packet.h"
#include "Classes/Network/Transport/NetworkClient.h"
#include "ClientGameServer/clientgameserver.pb.h"

namespace {

constexpr PacketQueue::Weight kMaxWaiting{NetworkMsgReceiver::kMaxWaitingRecords, NetworkMsgReceiver::kMaxWaitingBytes};
constexpr PacketQueue::Weight kMaxWaitingTable{NetworkMsgReceiver::kMaxWaitingTableRecords,
                                               NetworkMsgReceiver::kMaxWaitingTableBytes};
constexpr PacketQueue::Weight kMaxIdle{NetworkMsgReceiver::kMaxIdleGameLogicRecords,
                                       NetworkMsgReceiver::kMaxIdleGameLogicBytes};
// Half of the limit is 2048 records and 8 MiB. The gap keeps the link from stopping and starting
// again with every record around 4096.
constexpr PacketQueue::Weight kCaughtUpTable{kMaxWaitingTable.records / 2, kMaxWaitingTable.bytes / 2};

} // namespace

NetworkMsgReceiver* NetworkMsgReceiver::sharedNetworkMsgReceiver() {
    static auto* const instance = new NetworkMsgReceiver;
    return instance;
}

NetworkMsgReceiver::NetworkMsgReceiver() {
    // Within one router a command may have only one handler: a second trips the assert, or without
    // asserts is ignored. Arrival and table routes are separate, so a command may be in both.
    for (const auto addRoutes : {addConnectionRoutes, addHostResultRoutes, addRoomRoutes, addUserRoutes,
                                 addPaymentRoutes, addFriendRoutes, addScoreRoutes, addNoticeRoutes, addHornRoutes,
                                 addExchangeRoutes, addMissionRoutes, addSignInRoutes, addTournamentRoutes}) {
        addRoutes(m_arrivalRoutes);
    }
    addTableRoutes(m_tableRoutes);
    addGameRoutes(m_gameRoutes);
}

void NetworkMsgReceiver::SendMsgToNetwork(const PB::Packet& packet) {
    // The pointer is read once, so the test and the call see the same client; while there is none,
    // the packet is dropped.
    if (NetworkClient* client = m_pNetworkClient) client->SendMsgToNetwork(packet);
}

void NetworkMsgReceiver::PushRecvPacketQueue(const PB::Packet& packet) {
    const std::lock_guard lock(m_recvMutex);
    m_recvQueue.push({commandOf(packet), packet.serialized()});
}

// This only sets holds and never ends one, so a source stays held even if the weight has fallen
// since, until releaseHoldsThatEnded clears the flag.
bool NetworkMsgReceiver::holdBackIfBehind(Source source) {
    const std::lock_guard lock(m_recvMutex);
    if (m_recvQueue.weight().exceeds(kMaxWaiting)) m_bAllHeld = true;
    const PacketQueue::Weight forTable = m_recvQueue.weight() + m_gameLogicQueue.weight();
    if (source == Source::GameServer && m_bTableShown && forTable.exceeds(kMaxWaitingTable)) m_bGameServerHeld = true;
    return isHoldingBack(source);
}

bool NetworkMsgReceiver::isHoldingBack(Source source) {
    const std::lock_guard lock(m_recvMutex);
    return m_bAllHeld || (source == Source::GameServer && m_bGameServerHeld);
}

size_t NetworkMsgReceiver::PopRecvPacketQueue() {
    const std::lock_guard lock(m_recvMutex);
    size_t count = 0;
    // Packets that a handler pushes during the drain are dispatched and counted in it too.
    for (; !m_recvQueue.empty(); ++count) OnMessage(m_recvQueue.takeOldest());
    releaseHoldsThatEnded();
    return count;
}

void NetworkMsgReceiver::OnMessage(const ReceivedPacket& packet) {
    // Kept first, so that a handler asking for gameLogicRecordsKept finds its own packet counted.
    keepForTable(packet);
    m_arrivalRoutes.dispatch(packet.command, packet.body);
}

// Every packet leaves a record, and so costs the table a frame; only the table's own need their bodies.
void NetworkMsgReceiver::keepForTable(const ReceivedPacket& packet) {
    m_gameLogicQueue.push({packet.command, m_tableRoutes.handles(packet.command) ? packet.body : std::string()});
    ++m_uGameLogicRecordsKept;
    while (!m_bTableShown && m_gameLogicQueue.weight().exceeds(kMaxIdle)) m_gameLogicQueue.takeOldest();
}

// Each hold ends by its own rule, and one word has the client read on: a link that another hold keeps waits again at
// its first read.
void NetworkMsgReceiver::releaseHoldsThatEnded() {
    bool released = false;
    if (m_bAllHeld && !m_recvQueue.weight().exceeds(kMaxWaiting)) {
        m_bAllHeld = false;
        released = true;
    }
    const PacketQueue::Weight forTable = m_recvQueue.weight() + m_gameLogicQueue.weight();
    // With a table shown, a hold set at 4097 records lasts until 2048 are left; without one it
    // ends whatever still waits.
    if (m_bGameServerHeld && (!m_bTableShown || !forTable.exceeds(kCaughtUpTable))) {
        m_bGameServerHeld = false;
        released = true;
    }
    if (NetworkClient* client = m_pNetworkClient; released && client) client->resumeReading();
}

// Hiding the table drops nothing by itself: the queue is cut to the idle limit when the next
// packet is kept.
void NetworkMsgReceiver::setTableShown(bool shown) {
    const std::lock_guard lock(m_recvMutex);
    m_bTableShown = shown;
    releaseHoldsThatEnded();
}

void NetworkMsgReceiver::HandleGameLogicData() {
    if (m_gameLogicQueue.empty()) return;
    // Records leave the queue only from its oldest end, so the oldest is the one kept that many records ago.
    const uint64_t number = m_uGameLogicRecordsKept - m_gameLogicQueue.size() + 1;
    // The number must be worked out before this take: 10 kept and 4 waiting give 7, but with 3
    // waiting it would come out as 8.
    ReceivedPacket record = m_gameLogicQueue.takeOldest();
    {
        const std::lock_guard lock(m_recvMutex);
        releaseHoldsThatEnded();
    }
    m_uGameLogicRecordPlayed = number;
    OnGameMessage(record);
    m_uGameLogicRecordPlayed = 0;
}

uint64_t NetworkMsgReceiver::gameLogicRecordNumber() const {
    // Numbers start at 1, so 0 is free to mean that nothing is being played. With 10 kept, this
    // gives 7 while record 7 plays and 11 otherwise.
    return m_uGameLogicRecordPlayed != 0 ? m_uGameLogicRecordPlayed : m_uGameLogicRecordsKept + 1;
}

void NetworkMsgReceiver::ClearGameLogicData() {
    // The count of records kept is not reset, so numbers go on rising across a clear.
    m_gameLogicQueue.clear();
    const std::lock_guard lock(m_recvMutex);
    releaseHoldsThatEnded();
}

void NetworkMsgReceiver::OnGameMessage(const ReceivedPacket& packet) {
    m_tableRoutes.dispatch(packet.command, packet.body);
}

void NetworkMsgReceiver::OnGameServerLogicData(const GameServer::GameServerLogicData& envelope) {
    m_gameRoutes.dispatch(envelope.cmd(), envelope.serialized());
}
