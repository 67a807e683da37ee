// The player of one of the other seats in a local game.
#pragma once

#include "Platform/Engine/Nodes/Node.h"

#include <cstdint>

class CLogcalLogicServer;

namespace PB {
class Packet;
}

class CLocalRobot : public engine::Node {
public:
    void SetSeatID(int8_t seat) { m_iSeatID = seat; }
    void SetLogicServer(CLogcalLogicServer* server) { m_pLogicServer = server; }

    virtual void OnPacketFromServer(const PB::Packet& packet) = 0;
    bool ProcessGameLogicData(const PB::Packet&) { return true; }

protected:
    int8_t m_iSeatID = -1;
    CLogcalLogicServer* m_pLogicServer = nullptr;
};
