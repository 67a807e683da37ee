/*
 * Passes packets between the player, the robots and a logic server that all live in this process.
 * Starting a game creates the server, has it fill in the table, and gives the player a quick-start
 * answer through the receiver that network packets also use. After that the player's packets go
 * straight to the server, and packets for a seat go to the receiver if it is mine, or else to its
 * robot. Users and their scores share one map, which each start empties.
 */
#include "Classes/Network/LocalGame/CLocalGameManager.h"

#include "Classes/Network/LocalGame/CLocalDataManager.h"
#include "Classes/Network/NetworkMsgReceiver.h"
#include "Classes/Network/Packet.h"
#include "Platform/Engine/Director.h"

namespace {

// Only a node on stage has running timers.
void addToRootScene(engine::Node* node) {
    if (engine::Node* scene = engine::Director::shared().runningScene()) scene->addChild(node);
}

} // namespace

CLocalGameManager* CLocalGameManager::SharedLocalGameManager() {
    static auto* const instance = new CLocalGameManager;
    return instance;
}

void CLocalGameManager::StartGame(GameServer::EnumGameType gameType) {
    if (m_pLogicServer) m_pLogicServer->removeFromParent();
    m_mapSeatUser.clear();
    ClearRobots();

    m_pLogicServer = m_createServer ? m_createServer(gameType) : nullptr;
    if (!m_pLogicServer) return;
    // The server seats players through its manager, so this comes before FillTableInfo; SeatRobot
    // likewise hands on m_pLogicServer, which is already set.
    m_pLogicServer->SetLocalGameManager(this);
    addToRootScene(m_pLogicServer);

    GameServer::GameServerQuickStartResponse response;
    response.set_result(GameServer::RESULT_SUCCESS);
    m_pLogicServer->FillTableInfo(*response.mutable_tableinfo());
    const PB::Packet packet = makePacket(Command::QuickStartResponse, response);
    SendPacketToClient(m_iMySeatID, &packet);
}

void CLocalGameManager::StopGame() {
    if (!m_pLogicServer) return;
    m_pLogicServer->unscheduleAll();
    m_pLogicServer->StopGame();
}

void CLocalGameManager::SendPacketToLocalServer(const PB::Packet* packet) {
    if (m_pLogicServer) m_pLogicServer->OnPacketFromClient(*packet);
}

void CLocalGameManager::SendPacketToClient(int8_t seat, const PB::Packet* packet) {
    if (seat == m_iMySeatID) {
        NetworkMsgReceiver::sharedNetworkMsgReceiver()->OnMessage({commandOf(*packet), packet->serialized()});
    } else if (CLocalRobot* robot = GetRobotBySeat(seat)) {
        robot->OnPacketFromServer(*packet);
    }
}

void CLocalGameManager::SendPacketToAllClients(const PB::Packet* packet, int8_t lastSeat) {
    // Seats must run from 0 without gaps: three users mean seats 0, 1 and 2, and a `lastSeat` of 1
    // gives the order 0, 2, 1.
    const auto seatCount = static_cast<int8_t>(m_mapSeatUser.size());
    for (int8_t seat = 0; seat < seatCount; ++seat) {
        if (seat != lastSeat) SendPacketToClient(seat, packet);
    }
    if (lastSeat != kNoSeat) SendPacketToClient(lastSeat, packet);
}

void CLocalGameManager::SeatMe(int8_t seat, const GameServer::BasicUserInfo& user) {
    m_iMySeatID = seat;
    m_mapSeatUser[seat] = user;
}

void CLocalGameManager::SeatRobot(int8_t seat, const GameServer::BasicUserInfo& user, CLocalRobot* robot) {
    // The map's reference keeps the old robot alive until the new one replaces it below.
    if (CLocalRobot* predecessor = GetRobotBySeat(seat)) predecessor->removeFromParent();
    m_mapSeatUser[seat] = user;
    m_mapRobot[seat] = robot;
    robot->SetSeatID(seat);
    robot->SetLogicServer(m_pLogicServer);
    addToRootScene(robot);
}

void CLocalGameManager::ClearRobots() {
    // The member map is emptied before any robot is removed, so whatever a removal sets off cannot
    // change the map being walked.
    for (const auto& [seat, robot] : std::exchange(m_mapRobot, {})) robot->removeFromParent();
}

CLocalRobot* CLocalGameManager::GetRobotBySeat(int8_t seat) const {
    const auto robot = m_mapRobot.find(seat);
    return robot != m_mapRobot.end() ? robot->second.get() : nullptr;
}

void CLocalGameManager::AddScore(int8_t seat, int64_t change) {
    // The data manager gets the change, not the total, even if my seat has no entry in the map.
    if (seat == m_iMySeatID && m_pLocalDataManager) m_pLocalDataManager->OnMyScoreChanged(change);
    if (const auto user = m_mapSeatUser.find(seat); user != m_mapSeatUser.end()) {
        user->second.set_userscore(user->second.userscore() + change);
    }
}

int64_t CLocalGameManager::GetScore(int8_t seat) const {
    const auto user = m_mapSeatUser.find(seat);
    // A result of 0 can mean an empty seat as well as a user without chips.
    return user != m_mapSeatUser.end() ? user->second.userscore() : 0;
}
