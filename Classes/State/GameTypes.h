// The game types that the client tells apart. They compare equal to the values of GameServer::EnumGameType.
#pragma once

inline constexpr int kGameTypeNormal = 257;
inline constexpr int kGameTypeSitAndGo = 258;
inline constexpr int kGameTypeTournament = 259;
inline constexpr int kGameTypeSlots = 65;

constexpr bool isThreeCardGame(int gameType) {
    return gameType >= kGameTypeNormal && gameType <= kGameTypeTournament;
}

// Normal tables play from a user's total score; the other two from the chips brought to the table.
constexpr bool playsFromTakeIn(int gameType) {
    return gameType == kGameTypeSitAndGo || gameType == kGameTypeTournament;
}
