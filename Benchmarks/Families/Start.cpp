// From the start of the real client's process to its first frame of the login screen, against the bare program's
// start to its one picture.
#include "Benchmarks/Support/BarePicture.h"
#include "Benchmarks/Support/Pictures.h"
#include "Benchmarks/Support/RealPrograms.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace bench {
namespace {

constexpr int kRuns = 10;

double g_bareSeconds = 0;

void BarePicture(benchmark::State& state) {
    double total = 0;
    for (auto _ : state) {
        const std::optional<BareRun> run = runBarePicture();
        if (!run) return state.SkipWithError("the bare program drew nothing");
        state.SetIterationTime(run->secondsToPicture);
        total += run->secondsToPicture;
    }
    g_bareSeconds = total / static_cast<double>(state.iterations());
}

void LoginScreen(benchmark::State& state) {
    const HallProgram hall;
    if (!hall.isOpen()) return state.SkipWithError("the hall did not open");
    double total = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        ClientProgram client(hall.clientOptions());
        // The script is read once the first frame has been drawn; this is its answer.
        const bool onLoginScreen = client.showsPicture(kGuestButton);
        const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
        if (!onLoginScreen) return state.SkipWithError("the first frame was not the login screen");
        state.SetIterationTime(spent.count());
        total += spent.count();
    }
    if (g_bareSeconds > 0) state.counters["x_bare"] = total / static_cast<double>(state.iterations()) / g_bareSeconds;
}

BENCHMARK(BarePicture)->Name("Start/BarePicture")->Iterations(kRuns)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(LoginScreen)->Name("Start/LoginScreen")->Iterations(kRuns)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
} // namespace bench
