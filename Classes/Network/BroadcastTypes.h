// The kinds of horn message that the client tells apart; any other is a system message.
#pragma once

#include <cstdint>

inline constexpr std::uint32_t kPlayerBroadcast = 100;
inline constexpr std::uint32_t kJackpotBroadcast = 101;
