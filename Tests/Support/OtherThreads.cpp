#include "Tests/Support/OtherThreads.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <filesystem>
#include <list>
#include <optional>
#include <string>
#include <thread>

namespace {

using namespace std::chrono_literals;

constexpr char kThreads[] = "/proc/self/task";
constexpr auto kPatience = 10s;
constexpr auto kPause = 100us;

// Stays open, because it is read in every frame.
class KernelFile {
public:
    explicit KernelFile(const std::filesystem::path& path) : m_file(open(path.c_str(), O_RDONLY | O_CLOEXEC)) {}
    ~KernelFile() { close(m_file); }
    KernelFile(const KernelFile&) = delete;
    KernelFile& operator=(const KernelFile&) = delete;

    // Empty once the thread has ended.
    std::string beginning() const {
        std::array<char, 64> bytes{};
        const ssize_t count = pread(m_file, bytes.data(), bytes.size(), 0);
        return {bytes.data(), static_cast<std::size_t>(std::max<ssize_t>(count, 0))};
    }

private:
    int m_file;
};

class OtherThreads {
public:
    // The scheduler's counters of each thread, or nothing while one of them is awake.
    std::optional<std::string> countersAtRest() {
        if (std::filesystem::hard_link_count(kThreads) != m_links) list();
        std::string counters;
        for (const Thread& thread : m_threads) {
            const std::string status = thread.status.beginning();
            if (status.empty()) m_links = 0;
            if (status.find(") S ") == std::string::npos) return std::nullopt;
            counters += thread.counters.beginning();
        }
        return counters;
    }

private:
    struct Thread {
        explicit Thread(const std::filesystem::path& folder)
            : status(folder / "stat"), counters(folder / "schedstat") {}
        KernelFile status;
        KernelFile counters;
    };

    void list() {
        m_links = std::filesystem::hard_link_count(kThreads);
        m_threads.clear();
        for (const auto& entry : std::filesystem::directory_iterator(kThreads)) {
            if (entry.path().filename() != std::to_string(gettid())) m_threads.emplace_back(entry.path());
        }
    }

    std::list<Thread> m_threads;
    // The folder has one link for each thread, so this tells when the list is out of date.
    std::uintmax_t m_links = 0;
};

} // namespace

void waitForOtherThreads() {
    static OtherThreads threads;
    // One look can miss work that passes from a thread not yet looked at to one already seen asleep. Two looks with
    // equal counters cannot, and the first may be the one that ended the previous wait.
    static std::optional<std::string> before;

    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    while (std::chrono::steady_clock::now() < deadline) {
        std::optional<std::string> now = threads.countersAtRest();
        if (now && now == before) return;
        if (!now) std::this_thread::sleep_for(kPause);
        before = std::move(now);
    }
}
