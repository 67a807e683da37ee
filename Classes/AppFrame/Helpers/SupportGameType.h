// The client's own numbering of the hall's games. Only the last is played here.
#pragma once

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
