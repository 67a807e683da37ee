/*
 * Keeps tasks in a map ordered by due time, then by number, and runs them from its front as the
 * clock advances.
 */
#include "Tools/LocalHall/Core/Scheduler.h"

#include <algorithm>

namespace localhall {

Scheduler::Ticket Scheduler::after(Millis delay, Task task) {
    const Ticket ticket{m_now + std::max(delay, 0ms), ++m_lastNumber};
    m_tasks.emplace(ticket, std::move(task));
    return ticket;
}

void Scheduler::advance(Millis time) {
    const Millis end = m_now + time;
    while (!m_tasks.empty() && m_tasks.begin()->first.first <= end) {
        // Taken out before it runs, so that the task may set or cancel others; one set for no
        // later than `end` still runs in this call.
        const auto due = m_tasks.extract(m_tasks.begin());
        m_now = due.key().first;
        due.mapped()();
    }
    m_now = end;
}

void Timer::start(Millis delay, Scheduler::Task task) {
    stop();
    m_ticket = m_scheduler.after(delay, std::move(task));
}

} // namespace localhall
