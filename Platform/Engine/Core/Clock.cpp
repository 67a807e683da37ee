/*
 * Reads the time from the system's clocks, or from one atomic value that replaces them for every
 * thread once it is set.
 */
#include "Platform/Engine/Core/Clock.h"

#include <atomic>
#include <cmath>

namespace engine {
namespace {

// Marks the clock as running, so it cannot serve as a frozen time.
constexpr Duration::rep kRunning = -1;
std::atomic<Duration::rep> frozenTime = kRunning;

template <class SystemClock>
Duration read() {
    return std::chrono::duration_cast<Duration>(SystemClock::now().time_since_epoch());
}

} // namespace

Duration fromSeconds(double seconds) {
    return Duration(std::llround(seconds * 1e6));
}

float toSeconds(Duration duration) {
    return std::chrono::duration<float>(duration).count();
}

Duration Clock::now() {
    // Loaded once, so that the value tested is the value returned.
    if (const Duration::rep frozen = frozenTime; frozen != kRunning) return Duration(frozen);
    // Taken at the first call only: later changes to the system's date do not make now() jump.
    static const Duration steadyEpoch = read<std::chrono::system_clock>() - read<std::chrono::steady_clock>();
    return steadyEpoch + read<std::chrono::steady_clock>();
}

std::time_t Clock::unixTime() {
    // The calendar follows the device's own, which also counts the time that the device slept.
    const Duration time = frozenTime == kRunning ? read<std::chrono::system_clock>() : now();
    return std::chrono::duration_cast<std::chrono::seconds>(time).count();
}

void Clock::freeze() {
    freezeAt(now());
}

void Clock::freezeAt(Duration time) {
    frozenTime = time.count();
}

void Clock::advance(Duration by) {
    // Leaves the clock frozen, even if it was running before.
    freezeAt(now() + by);
}

} // namespace engine
