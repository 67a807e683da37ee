// The rooms of each game type, the tournament rooms, and the tournament game that I play.
#include "Classes/State/CDataManager.h"

#include "Classes/State/Containers.h"
#include "Classes/State/KeptText.h"

#include <algorithm>

namespace {

TournamentRoomPtr makeRoom(int32_t gameType, int32_t kind, int32_t roomID) {
    return std::make_shared<TournamentGameRoomInfo>(
        TournamentGameRoomInfo{.m_iGameType = gameType, .m_iTournamentGameType = kind, .m_iRoomID = roomID});
}

// Every tournament message names its room by the same three fields.
template <typename Message>
TournamentRoomPtr roomOf(const CDataManager& data, const Message& message) {
    return data.GetTournamentGameRoomConfig(message.gametype(), message.tournamentgametype(),
                                            message.tournamentroomid());
}

// Drops what lies beyond the first `most` entries of a server's list.
template <typename Element>
void keepFirst(google::protobuf::RepeatedPtrField<Element>& list, int most) {
    if (list.size() > most) list.DeleteSubrange(most, list.size() - most);
}

template <typename Element>
void keepFirst(google::protobuf::RepeatedField<Element>& list, int most) {
    if (list.size() > most) list.Truncate(most);
}

// A configuration as far as the lobby shows it, made anew, since the lists cut in place would keep all their room.
Tournament::TournamentGameConfig shownConfig(Tournament::TournamentGameConfig config) {
    forgetUnknownFields(config);
    for (std::string* text : {config.mutable_timestartnextgame(), config.mutable_tournamentroomname(),
                              config.mutable_tournamentroomdescribe()}) {
        cutToShown(*text);
    }
    keepFirst(*config.mutable_tournamentroomdescribebyparagraph(), CDataManager::kMostTournamentParagraphs);
    for (std::string& paragraph : *config.mutable_tournamentroomdescribebyparagraph()) cutToShown(paragraph);
    keepFirst(*config.mutable_rewards(), CDataManager::kMostTournamentRewards);
    for (Tournament::TournamentPlacingReward& reward : *config.mutable_rewards()) {
        forgetUnknownFields(reward);
        keepFirst(*reward.mutable_flagrewards(), CDataManager::kMostTournamentFlagRewards);
        for (Tournament::TournamentFlagReward& flag : *reward.mutable_flagrewards()) {
            forgetUnknownFields(flag);
            cutToShown(*flag.mutable_flagname());
        }
    }
    keepFirst(*config.mutable_basescores(), CDataManager::kMostTournamentBaseScores);
    return Tournament::TournamentGameConfig(config);
}

std::vector<uint64_t> placingOf(const google::protobuf::RepeatedField<uint64_t>& placing) {
    const auto kept = firstOf(placing, CDataManager::kMostPlacings);
    return {kept.begin(), kept.end()};
}

std::unique_ptr<TournamentGameInfoRecord> makeGame(int32_t gameType, int32_t kind, int32_t roomID,
                                                   const google::protobuf::RepeatedField<uint64_t>& placing) {
    return std::make_unique<TournamentGameInfoRecord>(
        TournamentGameInfoRecord{gameType, kind, roomID, placingOf(placing)});
}

// A room is kept once, as its first mention brings it: every answer about it finds that record, and the lobby, which
// asks about each room once, waits for as many answers as it holds records.
void addRoom(std::vector<TournamentRoomPtr>& rooms, TournamentRoomPtr room) {
    const bool held = std::ranges::any_of(rooms, [&](const TournamentRoomPtr& other) {
        return other->m_iGameType == room->m_iGameType && other->m_iTournamentGameType == room->m_iTournamentGameType &&
               other->m_iRoomID == room->m_iRoomID;
    });
    if (!held) rooms.push_back(std::move(room));
}

// The rooms held longest go first, so that those of the newest lists stay.
void keepNewest(std::vector<TournamentRoomPtr>& rooms) {
    if (rooms.size() <= CDataManager::kMostTournamentRooms) return;
    rooms.erase(rooms.begin(), rooms.end() - static_cast<std::ptrdiff_t>(CDataManager::kMostTournamentRooms));
}

} // namespace

void CDataManager::InitGameInfo(const GameServer::GameServerEnterGameResponse& response) {
    m_iGameType = response.gametype();
    if (m_iGameType != kGameTypeNormal && m_iGameType != kGameTypeSitAndGo) return;

    Tarrow::TarrowEnterGameResponse rooms;
    rooms.ParsePartialFromString(response.serialized());
    forgetUnknownFields(rooms);
    keepFirst(*rooms.mutable_supportedbasescores(), kMostRoomLevels);
    for (Tarrow::TarrowEnterGameResponseCell& room : *rooms.mutable_supportedbasescores()) {
        forgetUnknownFields(room);
        keepFirst(*room.mutable_rewards(), kMostRoomLevels);
        for (auto& reward : *room.mutable_rewards()) forgetUnknownFields(reward);
    }
    addVEZEnterGameResponse(response.gametype(), rooms);
}

void CDataManager::addVEZEnterGameResponse(GameServer::EnumGameType gameType,
                                           const Tarrow::TarrowEnterGameResponse& rooms) {
    m_mapEnterGameResponse[gameType] = rooms;
}

int32_t CDataManager::getGameLevelWithBaseScore(uint64_t baseScore) const {
    switch (m_iGameType) {
    case GameServer::GAME_TYPE_NONE:
    case kGameTypeSlots:
    case GameServer::GAME_TYPE_ROULETTE: return 0;
    case kGameTypeNormal:
    case kGameTypeSitAndGo: break;
    default: return kNoLevel;
    }

    const auto* rooms = findValue(m_mapEnterGameResponse, static_cast<GameServer::EnumGameType>(m_iGameType));
    if (!rooms) return kNoLevel;
    for (int32_t level = 0; level < rooms->supportedbasescores_size(); ++level) {
        if (std::cmp_equal(rooms->supportedbasescores(level).basescore(), baseScore)) return level;
    }
    return kNoLevel;
}

void CDataManager::SetSupportTournamentGameRoomList(const Tournament::GetTournamentGameRoomListResponse& list) {
    m_awaitedTournamentRoomLists.answered({list.gametype(), list.tournamentgametype()});
    std::erase_if(m_vcTournamentRoom, [&](const TournamentRoomPtr& room) {
        return room->m_iGameType == list.gametype() && room->m_iTournamentGameType == list.tournamentgametype();
    });
    for (const int32_t roomID : firstOf(list.tournamentroomids(), kMostTournamentRooms)) {
        addRoom(m_vcTournamentRoom, makeRoom(list.gametype(), list.tournamentgametype(), roomID));
    }
    keepNewest(m_vcTournamentRoom);
}

std::vector<TournamentRoomPtr> CDataManager::GetSupportTournamentGameRoomList(int32_t gameType) const {
    std::vector<TournamentRoomPtr> rooms;
    for (const TournamentRoomPtr& room : m_vcTournamentRoom) {
        if (room->m_iGameType == gameType) rooms.push_back(room);
    }
    return rooms;
}

TournamentRoomPtr CDataManager::GetTournamentGameRoomConfig(int32_t gameType, int32_t kind, int32_t roomID) const {
    for (const TournamentRoomPtr& room : m_vcTournamentRoom) {
        if (room->m_iGameType == gameType && room->m_iTournamentGameType == kind && room->m_iRoomID == roomID) {
            return room;
        }
    }
    return nullptr;
}

int32_t CDataManager::GetTournamentRoomPlayerCount(int32_t gameType, int32_t kind, int32_t roomID) const {
    const TournamentRoomPtr room = GetTournamentGameRoomConfig(gameType, kind, roomID);
    return room ? room->m_iPlayerCount : 0;
}

void CDataManager::UpdateTournamentGameRoomConfig(const Tournament::GetTournamentConfigResponse& response) {
    m_awaitedTournamentRooms.answered(
        {response.gametype(), response.tournamentgametype(), response.tournamentroomid()});
    const TournamentRoomPtr room = roomOf(*this, response);
    if (!room) return;
    room->m_iConfigResult = response.result();
    if (response.has_gameconfig()) room->m_config = shownConfig(response.gameconfig());
}

void CDataManager::UpdateTournamentRoomPlayerCount(const Tournament::GetTournamentPlayerCountResponse& response) {
    if (const TournamentRoomPtr room = roomOf(*this, response)) room->m_iPlayerCount = response.currentplayercount();
}

void CDataManager::UpdateApplyTournamentGamePlayerCount(const Tournament::TournamentApplyUserCountChanged& change) {
    if (const TournamentRoomPtr room = roomOf(*this, change)) room->m_iApplyUserCount = change.newapplyusercount();
}

void CDataManager::UpdateTournamentRoomIsApply(const Tournament::QueryIsUserInTournamentResponse& response) {
    if (const TournamentRoomPtr room = roomOf(*this, response)) room->m_iApplied = response.inthistournamentroom();
}

void CDataManager::UpdateTournamentRoomIsApply(const Tournament::ApplyTournamentResponse& response) {
    const TournamentRoomPtr room = roomOf(*this, response);
    if (!room || response.result() != Tournament::APPLY_RESULT_SUCCESS) return;
    room->m_iApplied = 1;
    room->m_iTournamentGameID = response.tournamentgameid();
}

void CDataManager::UpdateTournamentRoomIsApply(const Tournament::ExitTournamentResponse& response) {
    const TournamentRoomPtr room = roomOf(*this, response);
    if (!room || response.result() != GameServer::RESULT_SUCCESS) return;
    room->m_iApplied = 0;
    room->m_iTournamentGameID = TournamentGameRoomInfo::kNoGame;
}

void CDataManager::SetCurrentTournamentGameInfo(const Tournament::TournamentGameStart& start) {
    m_pCurrentTournamentGame =
        makeGame(start.gametype(), start.tournamentgametype(), start.tournamentroomid(), start.placings());
}

void CDataManager::InitTournamentGameInfo(const GameServer::ClientGameServerOffline2OnlineResponse* response) {
    if (!response) return;

    Tournament::TournamentOffline2OnlineGameScene scene;
    scene.ParsePartialFromString(response->tournamentoffline2onlinegamescene());
    m_pCurrentTournamentGame =
        makeGame(response->gametype(), response->tournamentgametype(), scene.tournamentroomid(), scene.placings());

    m_vcTournamentRoom.clear();
    for (const Tournament::TournamentGameConfig& config :
         firstOf(scene.tournamentroomconfigs(), kMostTournamentRooms)) {
        TournamentRoomPtr room = makeRoom(config.gametype(), config.tournamentgametype(), config.tournamentroomid());
        room->m_iConfigResult = GameServer::RESULT_SUCCESS;
        room->m_config = shownConfig(config);
        addRoom(m_vcTournamentRoom, std::move(room));
    }
}

void CDataManager::UpdatePlacing(std::vector<uint64_t> placing) {
    if (!m_pCurrentTournamentGame) return;
    if (placing.size() > kMostPlacings) placing.resize(kMostPlacings);
    placing.shrink_to_fit();
    m_pCurrentTournamentGame->m_vcPlacing = std::move(placing);
}

TournamentRoomPtr CDataManager::GetTournamentCurrentRoomInfo() const {
    if (!m_pCurrentTournamentGame) return nullptr;
    const TournamentGameInfoRecord& game = *m_pCurrentTournamentGame;
    return GetTournamentGameRoomConfig(game.m_iGameType, game.m_iTournamentGameType, game.m_iRoomID);
}

int32_t CDataManager::GetMyPlacing() const {
    if (!m_pCurrentTournamentGame) return 0;
    const std::vector<uint64_t>& placing = m_pCurrentTournamentGame->m_vcPlacing;
    const auto mine = std::ranges::find(placing, m_MyUserInfo.m_uUserID);
    return mine == placing.end() ? 0 : static_cast<int32_t>(mine - placing.begin()) + 1;
}
