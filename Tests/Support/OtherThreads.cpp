#include "Tests/Support/OtherThreads.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>

namespace {

using namespace std::chrono_literals;

constexpr auto kPatience = 10s;
constexpr auto kPause = 100us;

std::string firstBytesOf(const std::string& path) {
    std::array<char, 128> bytes{};
    const int file = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    const ssize_t count = read(file, bytes.data(), bytes.size());
    close(file);
    return {bytes.data(), static_cast<std::size_t>(std::max<ssize_t>(count, 0))};
}

bool isSleeping(const std::string& thread) {
    const std::string status = firstBytesOf(thread + "/stat");
    const std::size_t endOfName = status.rfind(')');
    return endOfName != std::string::npos && status.compare(endOfName, 3, ") S") == 0;
}

// The scheduler's counters of each other thread, or nothing while one of them is awake.
std::optional<std::string> countersAtRest() {
    const std::string self = std::to_string(gettid());
    std::string counters;
    for (const auto& thread : std::filesystem::directory_iterator("/proc/self/task")) {
        if (thread.path().filename() == self) continue;
        if (!isSleeping(thread.path())) return std::nullopt;
        counters += firstBytesOf(thread.path() / "schedstat");
    }
    return counters;
}

} // namespace

void waitForOtherThreads() {
    // One look can miss work that passes from a thread not yet looked at to one already seen asleep. Two looks with
    // equal counters cannot, and the first may be the one that ended the previous wait.
    static std::optional<std::string> before;
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    while (std::chrono::steady_clock::now() < deadline) {
        std::optional<std::string> now = countersAtRest();
        if (now && now == before) return;
        if (!now) std::this_thread::sleep_for(kPause);
        before = std::move(now);
    }
}
