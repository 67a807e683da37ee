/*
 * Delivers messages to their handlers from an Asio loop, one message a turn. A post goes into a
 * locked queue and wakes the loop; the turn that follows moves the delayed messages that are due
 * behind the ready ones, hands over the first and asks for another turn. When nothing is ready, a
 * timer is set for the earliest delayed message. A thread enters the registry on construction and
 * leaves it before its queue is freed, so a dying handler finds only queues that still exist.
 */
#include "Platform/Threading/Thread.h"

#include "Platform/Threading/EventLoop.h"

#include <asio/executor_work_guard.hpp>
#include <asio/post.hpp>
#include <asio/steady_timer.hpp>

#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <system_error>
#include <thread>
#include <vector>

namespace threading {

namespace {

using Clock = std::chrono::steady_clock;

thread_local Thread* currentThread = nullptr;

// Every living thread, so that a dying handler can withdraw its posts. Freeing a post's data may destroy another
// handler, hence the recursive mutex.
struct Registry {
    std::recursive_mutex mutex;
    std::set<Thread*> threads;
};

Registry& registry() {
    // Never destroyed: loops may still be running while the process exits.
    static auto& instance = *new Registry;
    return instance;
}

} // namespace

// Asio cannot take a post back, so the messages wait here and Asio is only told when to look.
class Thread::Queue {
public:
    // The work guard keeps run() from returning while there is nothing to do.
    explicit Queue(asio::io_context& context) : m_context(context), m_work(context.get_executor()), m_timer(context) {}

    void add(Message message) {
        const std::lock_guard lock(m_mutex);
        m_ready.push_back(std::move(message));
        wake();
    }

    void addDelayed(Clock::duration delay, Message message) {
        const std::lock_guard lock(m_mutex);
        m_delayed.emplace(now() + delay, std::move(message));
        wake();
    }

    void advanceClock(Clock::duration step) {
        const std::lock_guard lock(m_mutex);
        m_clockLead += step;
        wake();
    }

    void remove(const MessageHandler* handler) {
        // Declared before the lock, so that the data is freed outside it.
        std::vector<Message> removed;
        const auto take = [&](Message& message) {
            if (message.handler == handler) removed.push_back(std::move(message));
        };

        const std::lock_guard lock(m_mutex);
        // The payloads are moved out first: freeing one under this non-recursive mutex could
        // destroy another handler, whose destructor comes back to remove(). The emptied messages
        // keep their handler pointer, by which erase_if finds them.
        for (Message& message : m_ready) take(message);
        for (auto& entry : m_delayed) take(entry.second);
        std::erase_if(m_ready, [&](const Message& message) { return message.handler == handler; });
        std::erase_if(m_delayed, [&](const auto& entry) { return entry.second.handler == handler; });
    }

    std::thread runner;

private:
    Clock::time_point now() const { return Clock::now() + m_clockLead; }

    // Needs m_mutex held. At most one deliverNext() is pending, as further wakes do nothing until
    // takeNext() clears the flag. asio::post never runs the function inside the call, so the mutex
    // is not locked twice.
    void wake() {
        if (std::exchange(m_isAwake, true)) return;
        asio::post(m_context, [this] { deliverNext(); });
    }

    // One message for each turn of the loop, so that a flood of posts does not starve the sockets.
    void deliverNext() {
        std::optional<Message> message = takeNext();
        // Runs without the lock, so that the handler may post or remove posts.
        if (message && message->handler) message->handler->OnMessage(*message);
    }

    std::optional<Message> takeNext() {
        const std::lock_guard lock(m_mutex);
        m_isAwake = false;
        while (!m_delayed.empty() && m_delayed.begin()->first <= now()) {
            m_ready.push_back(std::move(m_delayed.extract(m_delayed.begin()).mapped()));
        }
        if (m_ready.empty()) {
            sleepUntilDue();
            return std::nullopt;
        }

        Message message = std::move(m_ready.front());
        m_ready.pop_front();
        // Also after the last ready message, since the next turn then finds none and sets the
        // timer for the delayed ones.
        wake();
        return message;
    }

    void sleepUntilDue() {
        if (m_delayed.empty()) return;
        // Translates the due time back to the real clock: with a lead of 2 s, a message due at 10
        // s fires at 8 s. Setting the timer cancels an earlier wait, whose callback then returns
        // at once.
        m_timer.expires_at(m_delayed.begin()->first - m_clockLead);
        m_timer.async_wait([this](const std::error_code& cancelled) {
            if (cancelled) return;
            const std::lock_guard lock(m_mutex);
            wake();
        });
    }

    asio::io_context& m_context;
    asio::executor_work_guard<asio::io_context::executor_type> m_work;
    asio::steady_timer m_timer;

    std::mutex m_mutex;
    std::deque<Message> m_ready;
    std::multimap<Clock::time_point, Message> m_delayed;
    Clock::duration m_clockLead{};
    bool m_isAwake = false;
};

MessageHandler::~MessageHandler() {
    const std::lock_guard lock(registry().mutex);
    // The registry stays locked, so a thread being destroyed waits in its destructor until its
    // queue is no longer in use here.
    for (Thread* thread : registry().threads) thread->removePosts(this);
}

Thread::Thread() : m_loop(std::make_shared<EventLoop>()), m_queue(std::make_unique<Queue>(m_loop->context)) {
    const std::lock_guard lock(registry().mutex);
    registry().threads.insert(this);
}

Thread::~Thread() {
    stop();
    if (currentThread == this) currentThread = nullptr;
    const std::lock_guard lock(registry().mutex);
    registry().threads.erase(this);
}

Thread* Thread::current() {
    return currentThread;
}

void Thread::makeCurrent() {
    currentThread = this;
}

void Thread::run() {
    makeCurrent();
    m_loop->context.run();
}

bool Thread::start() {
    if (m_queue->runner.joinable()) return false;
    // After a stop(), run() would otherwise return at once.
    m_loop->context.restart();
    try {
        m_queue->runner = std::thread([this] { run(); });
    } catch (const std::system_error&) {
        return false;
    }
    return true;
}

void Thread::stop() {
    m_loop->context.stop();
    // A handler may call this from the loop, and a thread cannot join itself.
    const bool isCalledFromLoop = m_loop->context.get_executor().running_in_this_thread();
    if (!isCalledFromLoop && m_queue->runner.joinable()) m_queue->runner.join();
}

void Thread::runReady(std::chrono::milliseconds patience) {
    makeCurrent();
    // The one handler waited for may be just the timer's, which only posts a turn; the second
    // poll() runs that turn.
    if (m_loop->context.poll() == 0 && m_loop->context.run_one_for(patience) > 0) m_loop->context.poll();
}

void Thread::post(MessageHandler* handler, std::uint32_t id, std::unique_ptr<Payload> data) {
    m_queue->add({handler, id, std::move(data)});
}

void Thread::postDelayed(std::chrono::milliseconds delay, MessageHandler* handler, std::uint32_t id,
                         std::unique_ptr<Payload> data) {
    m_queue->addDelayed(delay, {handler, id, std::move(data)});
}

void Thread::removePosts(const MessageHandler* handler) {
    m_queue->remove(handler);
}

void Thread::advanceClock(std::chrono::milliseconds step) {
    m_queue->advanceClock(step);
}

} // namespace threading
