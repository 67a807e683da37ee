// The one clock behind the scheduler and the client's own time. It never runs backwards, and tests can drive it.
#pragma once

#include <chrono>
#include <ctime>

namespace engine {

using Duration = std::chrono::microseconds;

Duration fromSeconds(double seconds);
float toSeconds(Duration duration);

// Safe to read from any thread.
class Clock {
public:
    // Since 1970.
    static Duration now();
    static std::time_t unixTime();

    // From here on the clock moves only by `advance`.
    static void freeze();
    static void freezeAt(Duration time);
    static void advance(Duration by);
};

} // namespace engine
