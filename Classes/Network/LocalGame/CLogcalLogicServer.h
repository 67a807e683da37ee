// What stands in for the game server in a local game. It takes the packets that a game server would, and answers with
// the same packets, through its manager.
#pragma once

#include "Platform/Engine/Nodes/Node.h"

class CLocalGameManager;

namespace PB {
class Packet;
}
namespace GameServer {
class TableInfo;
}

class CLogcalLogicServer : public engine::Node {
public:
    void SetLocalGameManager(CLocalGameManager* manager) { m_pLocalGameManager = manager; }

    virtual void OnPacketFromClient(const PB::Packet& packet) = 0;
    // Seats the player and the robots with the manager, and describes the table.
    virtual void FillTableInfo(GameServer::TableInfo& table) = 0;
    virtual void StopGame() = 0;

protected:
    CLocalGameManager* m_pLocalGameManager = nullptr;
};
