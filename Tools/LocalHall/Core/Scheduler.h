// The hall's clock and what is due on it. It moves only when it is advanced, by real time or by a test.
#pragma once

#include "Tools/LocalHall/Core/Types.h"

#include <functional>
#include <map>
#include <utility>

namespace localhall {

class Scheduler {
public:
    using Task = std::function<void()>;
    using Ticket = std::pair<Millis, std::uint64_t>;

    Millis now() const { return m_now; }

    // Tasks due at the same time run in the order in which they were set.
    Ticket after(Millis delay, Task task);
    void cancel(const Ticket& ticket) { m_tasks.erase(ticket); }
    bool isPending(const Ticket& ticket) const { return m_tasks.contains(ticket); }

    void advance(Millis time);

private:
    Millis m_now{};
    std::uint64_t m_lastNumber = 0;
    std::map<Ticket, Task> m_tasks;
};

// Holds at most one task, and withdraws it when its owner dies.
class Timer {
public:
    explicit Timer(Scheduler& scheduler) : m_scheduler(scheduler) {}
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;
    ~Timer() { stop(); }

    void start(Millis delay, Scheduler::Task task);
    void stop() { m_scheduler.cancel(m_ticket); }
    bool isRunning() const { return m_scheduler.isPending(m_ticket); }

private:
    Scheduler& m_scheduler;
    Scheduler::Ticket m_ticket{};
};

} // namespace localhall
