/*
 * Takes the remainder within the period before converting, so the result stays below 1,000,000,000
 * and fits 32 bits.
 */
#include "Classes/AppFrame/Helpers/GetTime.h"

#include "Platform/Engine/Core/Clock.h"

#include <chrono>

std::uint32_t GetTime() {
    constexpr std::chrono::seconds kPeriod{1'000'000};
    return static_cast<std::uint32_t>(engine::Clock::now() % kPeriod / std::chrono::milliseconds(1));
}
