// Socket to notification: a burst of packets from the game server until the client has posted a notification for
// each, per packet, in bursts of two sizes; and the bare cutting and parsing of the same bytes.
#include "Benchmarks/Support/Fixture.h"
#include "Classes/AppFrame/Notifications.h"
#include "Classes/Network/Packet.h"
#include "Classes/Network/Transport/Framing.h"
#include "Classes/State/GameTypes.h"
#include "Tests/Support/ScreenlessClientTest.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <map>

namespace bench {
namespace {

constexpr uint64_t kGiver = 2;

// A client without a screen, seated at a table with the giver, that counts the notifications its
// packets cause.
class Listener final : public Staged<ScreenlessClientTest> {
public:
    Listener() {
        // No test runner is at work here, so the fixture's SetUp has to be called by hand.
        SetUp();
        data.InitTableUserInfo(tableOf(kGameTypeNormal, {{0, kMe}, {1, kGiver}}));
        engine::NotificationCenter::shared().observe(m_counter, NOTIFICATION_PRESENT_SCORE,
                                                     [this](engine::Object*) { ++m_posts; });
    }

    // Returns how many notifications the burst brought.
    int64_t receive(const std::string& burst) {
        // The count starts anew for each burst and is read as soon as sendBytes returns, so a
        // notification posted later would be missing from it.
        m_posts = 0;
        hall.sendBytes(burst);
        return m_posts;
    }

private:
    engine::Object m_counter;
    int64_t m_posts = 0;
};

// Made on first use and shared by both burst sizes. It is never deleted, so no destructor runs for
// it at exit.
Listener& listener() {
    static auto* const stage = new Listener;
    return *stage;
}

// A present of chips to me: the handler changes my chips and posts.
GameServer::GameServerPresentScoreResponse present() {
    GameServer::GameServerPresentScoreResponse present;
    present.set_result(GameServer::RESULT_SUCCESS);
    present.set_useridfrom(kGiver);
    present.set_useridto(ScriptedHall::kMyUserID);
    present.set_scorefrom(1);
    present.set_scoreto(1);
    return present;
}

// One frame is serialized once and repeated, so every packet of a burst is the same.
std::string burstOf(int64_t packets) {
    const std::string frame = ScriptedHall::frame(Command::PresentScoreResponse, present());
    std::string bytes;
    bytes.reserve(frame.size() * static_cast<size_t>(packets));
    for (int64_t i = 0; i < packets; ++i) bytes += frame;
    return bytes;
}

// Seconds per packet, by burst size and by what handled it.
std::map<std::pair<bool, int64_t>, double> g_perPacket;

// The handle takes a whole burst and returns how many packets it dealt with. Any other number than
// was sent ends the benchmark with an error, so a figure never stands for work left undone.
template <class Handle>
void measure(benchmark::State& state, bool byClient, const Handle& handle) {
    const int64_t packets = state.range(0);
    const std::string burst = burstOf(packets);
    // Once untimed, so that every buffer on the way has grown.
    if (handle(burst) != packets) return state.SkipWithError("not every packet was handled");

    // Only the handling is added up; the check of the count stays outside the clock.
    std::chrono::duration<double> spent{};
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        const int64_t handled = handle(burst);
        spent += std::chrono::steady_clock::now() - start;
        if (handled != packets) return state.SkipWithError("not every packet was handled");
    }
    // For example, 5 iterations of 100,000 packets in 2 seconds give 2 / 500,000 = 0.000004
    // seconds, shown as 4 us_per_packet.
    const double perPacket = spent.count() / static_cast<double>(state.iterations() * packets);
    g_perPacket[{byClient, packets}] = perPacket;
    state.SetItemsProcessed(state.iterations() * packets);
    state.counters["us_per_packet"] = perPacket * 1e6;

    // Shows whether a packet costs more in a larger burst: 3 us at 1000 and 6 us at 100,000 give
    // 2. The lookup uses find because a filter may have left the smaller run out, and operator[]
    // would then insert a zero to divide by.
    const auto small = g_perPacket.find({byClient, 1000});
    if (packets > 1000 && small != g_perPacket.end()) state.counters["x_1000"] = perPacket / small->second;
    // The bare run is registered for 100,000 packets only, so the burst of 1000 gets no x_bare.
    const auto bare = g_perPacket.find({false, packets});
    if (byClient && bare != g_perPacket.end()) state.counters["x_bare"] = perPacket / bare->second;
}

void BareCutAndParse(benchmark::State& state) {
    measure(state, false, [](const std::string& burst) {
        int64_t parsed = 0;
        cutFrames(kPacketFrame, burst, [&parsed](std::string_view, std::string_view body) {
            PB::Packet packet;
            GameServer::GameServerPresentScoreResponse message;
            // A packet counts only if the envelope parses, carries the expected command and its
            // inner message parses too.
            if (packet.ParseFromArray(body.data(), static_cast<int>(body.size())) &&
                commandOf(packet) == Command::PresentScoreResponse && message.ParseFromString(packet.serialized())) {
                ++parsed;
            }
        });
        benchmark::ClobberMemory();
        return parsed;
    });
}

void SocketToNotification(benchmark::State& state) {
    Listener& client = listener();
    if (fixtureFailed()) return state.SkipWithError("the client did not log in");
    measure(state, true, [&client](const std::string& burst) { return client.receive(burst); });
}

// The order of registration matters: the bare run and the burst of 1000 leave the figures that the
// last run is compared with.
BENCHMARK(BareCutAndParse)->Name("Burst/BareCutAndParse")->Arg(100'000)->Iterations(10)->Unit(benchmark::kMillisecond);
BENCHMARK(SocketToNotification)
    ->Name("Burst/SocketToNotification")
    ->Arg(1000)
    ->Iterations(200)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(SocketToNotification)
    ->Name("Burst/SocketToNotification")
    ->Arg(100'000)
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);

} // namespace
} // namespace bench
