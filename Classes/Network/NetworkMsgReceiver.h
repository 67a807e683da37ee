// The GL thread's end of the network. Packets and connection events wait in the receive queue for the next frame, when
// each is dispatched by command (see Handlers/); the table's own messages wait again, in the game-logic queue, so that
// the table plays them at its pace. A server that sends faster than the frames take, or while a table is shown faster
// than the table plays, is made to wait: see kMaxWaitingRecords and kMaxWaitingTableRecords.
#pragma once

#include "Classes/Network/Command.h"
#include "Classes/Network/MessageRouter.h"
#include "Classes/Network/PacketQueue.h"

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <mutex>

class NetworkClient;

namespace PB {
class Packet;
}
namespace GameServer {
class GameServerLogicData;
}

class NetworkMsgReceiver {
public:
    // The connection that a read is from.
    enum class Source { Dispatch, GameServer, PayOrder };

    // While no table is shown, the game-logic queue keeps only its newest records: no more than this many, whose
    // bodies together take no more than these bytes. A table's own messages are small, so that a real backlog of 256
    // of them takes well under a megabyte and stays whole; 16 MiB holds four of the largest frames, as the holds below
    // do. By count alone, a flood of the largest table messages at the lobby would keep 1 GiB.
    static constexpr size_t kMaxIdleGameLogicRecords = 256;
    static constexpr size_t kMaxIdleGameLogicBytes = size_t{16} * 1024 * 1024;
    // Whatever is on screen, the network thread stops reading from every server once more than these wait in the
    // receive queue, in records or in the bytes of their bodies, and reads on after the next drain. Nothing is dropped:
    // the servers wait, as their sockets fill, and the heartbeat goes on. In the foreground each frame's drain empties
    // the queue, so it needs room only for what arrives between two frames: a hall answers requests and tells of a
    // table's events, a few packets a frame. 16 MiB holds four of the largest frames; 65536 records cost some 2.5 MiB
    // besides their bodies, and one drain dispatches them in about 20 ms, so that even a burst of that many small
    // packets is taken in one frame. In the background no frame drains, and without the bound a server that sends as
    // fast as the socket takes keeps all it sends in memory.
    static constexpr size_t kMaxWaitingRecords = 65536;
    static constexpr size_t kMaxWaitingBytes = size_t{16} * 1024 * 1024;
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
    // Network thread, before each read: holds the source back while too much waits, and returns whether it must wait.
    // The receiver has the client read on once a drain, or for the game server the table, has taken enough.
    bool holdBackIfBehind(Source source);
    // Whether a read from the source would now wait.
    bool isHoldingBack(Source source);
    // What waits in the receive queue.
    PacketQueue::Weight receivedWeight() const { return m_recvQueue.weight(); }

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
    // The records are numbered from 1 as they are kept, over the whole run, so that the client can tell what the
    // servers sent before something else. This is the number of the newest record kept.
    uint64_t gameLogicRecordsKept() const { return m_uGameLogicRecordsKept; }
    // The number of the record being played; outside that, the number the next record kept will have, since what
    // happens then comes after all that was kept.
    uint64_t gameLogicRecordNumber() const;
    void OnGameMessage(const ReceivedPacket& packet);
    void OnGameServerLogicData(const GameServer::GameServerLogicData& envelope);

private:
    NetworkMsgReceiver();

    void keepForTable(const ReceivedPacket& packet);
    // With the receive lock held.
    void releaseHoldsThatEnded();

    std::atomic<NetworkClient*> m_pNetworkClient = nullptr;

    // Held for a whole drain, which makes a flooding server wait; recursive, so that a handler may push. It guards all
    // that the network thread weighs, the shown table included.
    std::recursive_mutex m_recvMutex;
    PacketQueue m_recvQueue;
    // Every server waits for the next drain.
    bool m_bAllHeld = false;
    // The game server waits for the table.
    bool m_bGameServerHeld = false;

    // The GL thread's alone; the network thread reads only its weight.
    PacketQueue m_gameLogicQueue;
    uint64_t m_uGameLogicRecordsKept = 0;
    uint64_t m_uGameLogicRecordPlayed = 0; // 0 while none is
    bool m_bTableShown = false;

    MessageRouter m_arrivalRoutes;
    MessageRouter m_tableRoutes;
    Router<int32_t> m_gameRoutes;
};
