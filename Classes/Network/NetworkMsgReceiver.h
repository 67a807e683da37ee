// The GL thread's end of the network. Packets and connection events wait in the receive queue for the next frame, when
// each is dispatched by command (see Handlers/); the table's own messages wait again, in the game-logic queue, so that
// the table plays them at its pace. While a table is shown, a game server that sends faster than that pace is made to
// wait: see kMaxWaitingTableRecords.
#pragma once

#include "Classes/Network/Command.h"
#include "Classes/Network/MessageRouter.h"

#include <atomic>
#include <cstddef>
#include <deque>
#include <mutex>
#include <string>

class NetworkClient;

namespace PB {
class Packet;
}
namespace GameServer {
class GameServerLogicData;
}

// What the client reads of an envelope.
struct ReceivedPacket {
    Command command;
    std::string body;
};

class NetworkMsgReceiver {
public:
    // While no table is shown, the game-logic queue keeps only this many of its newest records.
    static constexpr size_t kMaxIdleGameLogicRecords = 256;
    // While a table is shown, the network thread stops reading from the game server once more than these wait for the
    // table, in the two queues together, in records or in the bytes of their bodies, and reads on when the table has
    // taken them down to half. Nothing is dropped: the server waits, as its socket fills. The table takes a record a
    // frame, so 4096 are more than a minute of play, which no hand comes near, and its messages are small: 16 MiB holds
    // four of the largest frames. Without the bound, a server that sends as fast as the socket takes keeps all it sends
    // in memory.
    static constexpr size_t kMaxWaitingTableRecords = 4096;
    static constexpr size_t kMaxWaitingTableBytes = size_t{16} * 1024 * 1024;

    static NetworkMsgReceiver* sharedNetworkMsgReceiver();

    // Any thread.
    void setNetworkClient(NetworkClient* client) { m_pNetworkClient = client; }
    void SendMsgToNetwork(const PB::Packet& packet);
    void PushRecvPacketQueue(const PB::Packet& packet);
    // Network thread, before each read from the game server: true while the shown table is too far behind. The receiver
    // then has the client read on once the table has caught up.
    bool holdsBackGameServer();

    // Once a frame: dispatches all that has arrived, and returns how many packets that was.
    size_t PopRecvPacketQueue();
    void OnMessage(const ReceivedPacket& packet);

    // The root scene says so when it puts a table on screen and when it takes the table off: none of the table's
    // messages may be dropped in between.
    void setTableShown(bool shown);
    // Takes exactly one record, whether or not it is for the table.
    void HandleGameLogicData();
    void ClearGameLogicData();
    size_t gameLogicRecordCount() const { return m_gameLogicQueue.size(); }
    void OnGameMessage(const ReceivedPacket& packet);
    void OnGameServerLogicData(const GameServer::GameServerLogicData& envelope);

private:
    NetworkMsgReceiver();

    void keepForTable(const ReceivedPacket& packet);
    ReceivedPacket takeGameLogicRecord();
    void weighGameLogicQueue();
    // With the receive lock held.
    void releaseGameServerIfCaughtUp();

    std::atomic<NetworkClient*> m_pNetworkClient = nullptr;

    // Held for a whole drain, which makes a flooding server wait; recursive, so that a handler may push. It guards all
    // that the network thread weighs, the shown table included.
    std::recursive_mutex m_recvMutex;
    std::deque<ReceivedPacket> m_recvQueue;
    size_t m_recvBytes = 0;
    bool m_bGameServerHeld = false;

    std::deque<ReceivedPacket> m_gameLogicQueue;
    size_t m_gameLogicBytes = 0;
    // The game-logic queue's weight as the network thread sees it; only the GL thread writes it.
    std::atomic<size_t> m_sharedGameLogicRecords = 0;
    std::atomic<size_t> m_sharedGameLogicBytes = 0;
    bool m_bTableShown = false;

    MessageRouter m_arrivalRoutes;
    MessageRouter m_tableRoutes;
    Router<int32_t> m_gameRoutes;
};
