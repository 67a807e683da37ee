// The numbers by which the client and the servers tell games apart.
#pragma once

// The client's own numbering of the hall's games. Only the last is played here.
enum SUPPORT_GAME_TYPE : int {
    kGameTexas = 0,
    kGameNiuNiu = 1,
    kGameBaccarat = 2,
    kGameDodAdaRur = 3,
    kGameSlots = 4,
    kGameRoulette = 5,
    kGameDouDiZhu = 6,
    kGameStud = 7,
    kGameGuanDan = 8,
    kGameBlackJack = 9,
    kGameNiuNiuVariant = 10,
    kGameShiSanZhang = 11,
    kGameFishingOnline = 13,
    kGameTarrow = 16,
};

// The servers' game types of the three-card game, as table and room messages carry them.
inline constexpr int kGameTypeNormal = 257;
inline constexpr int kGameTypeSitAndGo = 258;
inline constexpr int kGameTypeTournament = 259;

constexpr bool isThreeCardGame(int gameType) {
    return gameType >= kGameTypeNormal && gameType <= kGameTypeTournament;
}
