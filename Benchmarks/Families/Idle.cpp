// The real client's processor time while nothing happens: on the login screen without a display, and in the
// background, as a share of one core.
#include "Benchmarks/Support/Pictures.h"
#include "Benchmarks/Support/ProcessFigures.h"
#include "Benchmarks/Support/RealPrograms.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <thread>

namespace bench {
namespace {

constexpr std::chrono::seconds kIdleTime{4};
constexpr double kPatience = 20;

// Divides by the time measured, since a sleep may last longer than asked. With 0.02 seconds of
// processor time over 4 seconds the share is 0.005, shown as 0.5 percent. Several busy threads can
// bring it above 1.
double busyShare(pid_t process) {
    const double before = processorTime(process);
    const auto start = std::chrono::steady_clock::now();
    std::this_thread::sleep_for(kIdleTime);
    const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
    return (processorTime(process) - before) / spent.count();
}

void Idle(benchmark::State& state, bool inBackground) {
    const HallProgram hall;
    if (!hall.isOpen()) return state.SkipWithError("the hall did not open");
    double share = 0;
    for (auto _ : state) {
        ClientProgram client(hall.clientOptions());
        // The login screen has to be up before the measurement, or the work of starting would
        // count as idle time.
        if (!client.waitForPicture(kGuestButton, kPatience)) return state.SkipWithError("no login screen");
        if (inBackground && !client.command("background")) return state.SkipWithError("it did not go to background");
        // Measured inside the loop, while the client still exists: it goes out of scope with the
        // iteration, whereas the hall serves the whole benchmark.
        share = busyShare(client.id());
    }
    state.counters["cpu_percent"] = share * 100;
}

BENCHMARK_CAPTURE(Idle, headless, false)->Name("Idle/HeadlessLoginScreen")->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(Idle, background, true)->Name("Idle/Background")->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
} // namespace bench
