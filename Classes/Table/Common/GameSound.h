// The sound effects of the table, and the one way to play them.
#pragma once

#include <string>

inline constexpr char kDealCardSound[] = "table_send_card.mp3";
inline constexpr char kFlipCardsSound[] = "table_player_my_turn.mp3";
inline constexpr char kFoldSound[] = "table_player_fold_card.mp3";
inline constexpr char kTimeWarningSound[] = "table_player_timeoutwarning.mp3";
inline constexpr char kCollectPotSound[] = "table_move_chip.mp3";

// Once; an empty name plays nothing.
void PlayGameSound(const std::string& file);
