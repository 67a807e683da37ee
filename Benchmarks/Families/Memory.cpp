// The real client's peak memory at a full table in play, against the bare program's.
#include "Benchmarks/Support/BarePicture.h"
#include "Benchmarks/Support/Pictures.h"
#include "Benchmarks/Support/ProcessFigures.h"
#include "Benchmarks/Support/RealPrograms.h"
#include "Tests/Classes/Table/Screen/SeatReader.h"

#include <benchmark/benchmark.h>

namespace bench {
namespace {

constexpr double kPatience = 20;

// The hall opens the check-in calendar at the day's first login.
bool closePopups(ClientProgram& client) {
    while (client.showsPicture(kCloseButton)) {
        if (!client.tapPicture(kCloseButton) || !client.command("wait 500")) return false;
    }
    return true;
}

std::int64_t g_barePeak = 0;

void BarePicture(benchmark::State& state) {
    for (auto _ : state) {
        const std::optional<BareRun> run = runBarePicture();
        if (!run) return state.SkipWithError("the bare program drew nothing");
        g_barePeak = run->peakMemory;
    }
    state.counters["peak_MiB"] = static_cast<double>(g_barePeak) / kMiB;
}

void FullTable(benchmark::State& state) {
    const HallProgram hall;
    if (!hall.isOpen()) return state.SkipWithError("the hall did not open");
    std::int64_t peak = 0;
    for (auto _ : state) {
        ClientProgram client(hall.clientOptions());
        if (!client.waitForPicture(kGuestButton, kPatience) || !client.tapPicture(kGuestButton) ||
            !client.waitForPicture(kLobbyBackground, kPatience) || !client.command("wait 1000") ||
            !closePopups(client) || !client.tapPicture(kQuickStartButton) ||
            !client.waitForPicture(kTableBackground, kPatience)) {
            return state.SkipWithError("the client did not reach a table");
        }
        // Hands with their cards, chips, gifts and winners, until the memory has stopped growing.
        if (!client.command("wait 45000") || !client.showsPicture(kTableBackground)) {
            return state.SkipWithError("the client left the table");
        }
        peak = peakMemory(client.id());
    }
    state.counters["peak_MiB"] = static_cast<double>(peak) / kMiB;
    if (g_barePeak > 0) state.counters["over_bare_MiB"] = static_cast<double>(peak - g_barePeak) / kMiB;
}

BENCHMARK(BarePicture)->Name("Memory/BarePicture")->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(FullTable)->Name("Memory/FullTable")->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace bench
