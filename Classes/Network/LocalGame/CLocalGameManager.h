// The seam for playing without a server: while CDataManager::m_bLocalGame is set, every outgoing packet comes here and
// goes on to a local logic server. The client ships no such server and no robot, so such packets are dropped.
#pragma once

#include "Classes/Network/LocalGame/CLocalRobot.h"
#include "Classes/Network/LocalGame/CLogcalLogicServer.h"
#include "ClientGameServer/clientgameserver.pb.h"

#include <cstdint>
#include <functional>
#include <map>

class CLocalDataManager;

class CLocalGameManager {
public:
    static constexpr int8_t kNoSeat = -1;

    // Gives null for a game that cannot be played locally.
    using ServerFactory = std::function<CLogcalLogicServer*(GameServer::EnumGameType)>;

    static CLocalGameManager* SharedLocalGameManager();

    void Init(CLocalDataManager* dataManager) { m_pLocalDataManager = dataManager; }
    void SetServerFactory(ServerFactory factory) { m_createServer = std::move(factory); }

    // Clears the table, and opens a new one as a game server's quick-start answer would.
    void StartGame(GameServer::EnumGameType gameType);
    void StopGame();

    void SendPacketToLocalServer(const PB::Packet* packet);
    // My seat's packets are dispatched at once, so this is for the GL thread only.
    void SendPacketToClient(int8_t seat, const PB::Packet* packet);
    // In the order of the seats, but `lastSeat` after all others.
    void SendPacketToAllClients(const PB::Packet* packet, int8_t lastSeat);

    void SeatMe(int8_t seat, const GameServer::BasicUserInfo& user);
    void SeatRobot(int8_t seat, const GameServer::BasicUserInfo& user, CLocalRobot* robot);
    void ClearRobots();
    int8_t GetMySeatID() const { return m_iMySeatID; }
    CLocalRobot* GetRobotBySeat(int8_t seat) const;
    void GetSeatBasicInfos(std::map<int8_t, GameServer::BasicUserInfo>& users) const { users = m_mapSeatUser; }

    void AddScore(int8_t seat, int64_t change);
    int64_t GetScore(int8_t seat) const;

private:
    CLocalDataManager* m_pLocalDataManager = nullptr;
    ServerFactory m_createServer;
    engine::Ref<CLogcalLogicServer> m_pLogicServer;
    std::map<int8_t, GameServer::BasicUserInfo> m_mapSeatUser;
    std::map<int8_t, engine::Ref<CLocalRobot>> m_mapRobot;
    int8_t m_iMySeatID = kNoSeat;
};
