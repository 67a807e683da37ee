// The millisecond clock for debouncing and short intervals.
#pragma once

#include <cstdint>

// Wraps to 0 every 1,000,000 seconds.
std::uint32_t GetTime();
