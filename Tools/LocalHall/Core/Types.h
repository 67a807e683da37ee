// The small types that every part of the local hall speaks in.
#pragma once

#include <chrono>
#include <cstdint>

namespace localhall {

using Chips = std::int64_t;
using UserId = std::uint64_t;
using Millis = std::chrono::milliseconds;
using namespace std::chrono_literals;

using Seat = int;
inline constexpr Seat kNoSeat = -1;
inline constexpr int kSeatCount = 5;

} // namespace localhall
