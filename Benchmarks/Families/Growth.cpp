// What the client keeps as it plays: its memory after 500 hands and 100 trips between the lobby and a table, against
// its memory after the first 50 hands and 10 trips of the same run.
#include "Benchmarks/Support/Fixture.h"
#include "Benchmarks/Support/Pictures.h"
#include "Benchmarks/Support/ProcessFigures.h"
#include "Tests/Classes/Table/Screen/SeatReader.h"
#include "Tests/Support/LocalHallTest.h"

#include <benchmark/benchmark.h>
#include <malloc.h>
#include <unistd.h>

namespace bench {
namespace {

using localhall::Action;
using localhall::Move;

constexpr int kHandsPerTrip = 5;
constexpr int kFirstTrips = 10;
constexpr int kAllTrips = 100;
constexpr double kLongestHand = 300;

class Regular final : public Staged<LocalHallTest> {
public:
    Regular() {
        options.pace = 8;
        options.startingChips = 100'000'000;
        logInAsGuest();
        // The others fold until one of them can ask for a show, so that a hand is quick but has a winner.
        localHall().steerComputers([](const localhall::Situation& now) {
            if (now.askedForSideShow) return Action{Move::DenySideShow};
            return Action{now.offer.show ? Move::Show : Move::Pack};
        });
    }

    void trip() {
        player.wait(1);
        player.tap(kQuickStartButton);
        player.waitFor(kTableBackground);
        for (int hand = 0; hand < kHandsPerTrip && !fixtureFailed(); ++hand) playHand();
        player.pressBack();
        player.wait(0.4);
        player.tap("OK");
        player.waitFor(kLobbyBackground);
    }

private:
    bool sees(std::string_view name) const { return !player.findAll(name).empty(); }
    bool isMyTurn() const { return sees("PACK") && !sees("Max Chaal"); }

    // I bet once, so that my chips go to the pot too, and then fold.
    void playHand() {
        player.waitUntilGone(kWinnerMark, kLongestHand);
        bool hasBet = false;
        const auto needsMe = [this] { return isMyTurn() || sees(kDenyButton) || sees(kWinnerMark); };
        while (!fixtureFailed() && player.waitUntil(needsMe, kLongestHand) && !sees(kWinnerMark)) {
            player.wait(0.3);
            if (sees(kDenyButton)) {
                player.tap(kDenyButton);
            } else if (isMyTurn()) {
                player.tap(hasBet ? "PACK" : sees("BLIND") ? "BLIND" : "CHAAL");
                hasBet = true;
            }
            player.wait(0.3);
        }
        // A frame drawn, so that the pictures of the hand reach the GPU too.
        player.pixels();
    }
};

struct Memory {
    std::int64_t resident;
    std::int64_t heap;
};

Memory memoryNow() {
    malloc_trim(0);
    const struct mallinfo2 heap = mallinfo2();
    return {residentMemory(getpid()), static_cast<std::int64_t>(heap.uordblks + heap.hblkhd)};
}

void HandsAndTrips(benchmark::State& state) {
    for (auto _ : state) {
        Regular& regular = *new Regular;
        int trips = 0;
        for (; trips < kFirstTrips && !fixtureFailed(); ++trips) regular.trip();
        const Memory early = memoryNow();
        for (; trips < kAllTrips && !fixtureFailed(); ++trips) regular.trip();
        const Memory late = memoryNow();
        if (fixtureFailed()) return state.SkipWithError("a hand did not come to its end");

        state.counters["early_MiB"] = static_cast<double>(early.resident) / kMiB;
        state.counters["late_MiB"] = static_cast<double>(late.resident) / kMiB;
        state.counters["grown_MiB"] = static_cast<double>(late.resident - early.resident) / kMiB;
        state.counters["heap_grown_MiB"] = static_cast<double>(late.heap - early.heap) / kMiB;
    }
}

BENCHMARK(HandsAndTrips)->Name("Growth/HandsAndTrips")->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
} // namespace bench
