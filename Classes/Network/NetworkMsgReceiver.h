// The GL thread's end of the network. Packets and connection events wait in the receive queue for the next frame, when
// each is dispatched by command (see Handlers/); the table's own messages wait again, in the game-logic queue, so that
// the table plays them at its pace.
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

    static NetworkMsgReceiver* sharedNetworkMsgReceiver();

    // Any thread.
    void setNetworkClient(NetworkClient* client) { m_pNetworkClient = client; }
    void SendMsgToNetwork(const PB::Packet& packet);
    void PushRecvPacketQueue(const PB::Packet& packet);

    // Once a frame: dispatches all that has arrived, and returns how many packets that was.
    size_t PopRecvPacketQueue();
    void OnMessage(const ReceivedPacket& packet);

    // The root scene says so when it puts a table on screen and when it takes the table off: none of the table's
    // messages may be dropped in between.
    void setTableShown(bool shown) { m_bTableShown = shown; }
    // Takes exactly one record, whether or not it is for the table.
    void HandleGameLogicData();
    void ClearGameLogicData() { m_gameLogicQueue.clear(); }
    size_t gameLogicRecordCount() const { return m_gameLogicQueue.size(); }
    void OnGameMessage(const ReceivedPacket& packet);
    void OnGameServerLogicData(const GameServer::GameServerLogicData& envelope);

private:
    NetworkMsgReceiver();

    void keepForTable(const ReceivedPacket& packet);

    std::atomic<NetworkClient*> m_pNetworkClient = nullptr;

    // Held for a whole drain, which makes a flooding server wait; recursive, so that a handler may push.
    std::recursive_mutex m_recvMutex;
    std::deque<ReceivedPacket> m_recvQueue;

    std::deque<ReceivedPacket> m_gameLogicQueue;
    bool m_bTableShown = false;

    MessageRouter m_arrivalRoutes;
    MessageRouter m_tableRoutes;
    Router<int32_t> m_gameRoutes;
};
