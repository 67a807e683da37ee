#include "Platform/Engine/Core/Scheduler.h"

#include "Platform/Engine/Nodes/Node.h"

#include <algorithm>

namespace engine {
namespace {

// What is started late in a frame must not count the time before its start. Otherwise a notice raised after a slow
// call, such as sending a mail, would be over before it was ever drawn.
class Start {
public:
    Duration shareOf(Duration frame) {
        const std::optional<Duration> started = std::exchange(m_time, std::nullopt);
        return started ? std::clamp(Clock::now() - *started, Duration::zero(), frame) : frame;
    }

private:
    std::optional<Duration> m_time = Clock::now();
};

// The entries are destroyed only once the list is whole again: what their functions hold may call back into it.
template <class Entry>
void sweep(std::vector<std::unique_ptr<Entry>>& entries) {
    std::vector<std::unique_ptr<Entry>> ended;
    for (auto& entry : entries) {
        if (!entry->target) ended.push_back(std::move(entry));
    }
    std::erase(entries, nullptr);
}

} // namespace

// Ended entries are only marked (by a null target), since `update` may be walking the list; it sweeps them out.
struct Scheduler::Timer {
    Object* target;
    const Node* node;
    TimerCallback callback;
    Duration interval;
    bool repeats;
    Duration elapsed{};
    Start start;

    bool isDue() const { return target && (!node || node->isRunning()); }
};

struct Scheduler::RunningAction {
    const Object* target;
    ActionPtr action;
    Action::Run run;
    int tag;
    Start start;

    void stop() {
        target = nullptr;
        run.stopped = true;
    }
};

Scheduler::Scheduler() = default;
Scheduler::~Scheduler() = default;

Scheduler& Scheduler::shared() {
    static auto* const scheduler = new Scheduler;
    return *scheduler;
}

void Scheduler::schedule(Object& target, const TimerCallback& callback, float interval) {
    add(target, callback, interval, true);
}

void Scheduler::scheduleOnce(Object& target, const TimerCallback& callback, float delay) {
    add(target, callback, delay, false);
}

void Scheduler::add(Object& target, const TimerCallback& callback, float interval, bool repeats) {
    if (Timer* timer = find(target, callback)) {
        timer->interval = fromSeconds(interval);
        timer->repeats = repeats;
        return;
    }
    target.m_wasScheduled = true;
    m_timers.push_back(std::make_unique<Timer>(
        Timer{&target, dynamic_cast<Node*>(&target), callback, fromSeconds(interval), repeats}));
}

Scheduler::Timer* Scheduler::find(const Object& target, const TimerCallback& callback) const {
    for (const auto& timer : m_timers) {
        if (timer->target == &target && timer->callback == callback) return timer.get();
    }
    return nullptr;
}

bool Scheduler::isScheduled(const Object& target, const TimerCallback& callback) const {
    return find(target, callback) != nullptr;
}

void Scheduler::unschedule(const Object& target, const TimerCallback& callback) {
    if (Timer* timer = find(target, callback)) timer->target = nullptr;
}

void Scheduler::unscheduleAll(const Object& target) {
    if (!target.m_wasScheduled) return;
    for (const auto& timer : m_timers) {
        if (timer->target == &target) timer->target = nullptr;
    }
    for (Call& call : m_callsBeforeDrawing) {
        if (call.target == &target) call.target = nullptr;
    }
}

void Scheduler::callBeforeDrawing(Object& target, const TimerCallback& callback) {
    for (const Call& call : m_callsBeforeDrawing) {
        if (call.target == &target && call.callback == callback) return;
    }
    target.m_wasScheduled = true;
    m_callsBeforeDrawing.push_back({&target, callback});
}

void Scheduler::runCallsBeforeDrawing() {
    // Walked by index, since a call may ask for others, which run in this frame too, and may end targets that wait
    // further on, which `unscheduleAll` then finds here. A node off stage keeps its call for a later frame.
    for (std::size_t i = 0; i < m_callsBeforeDrawing.size(); ++i) {
        Object* const target = m_callsBeforeDrawing[i].target;
        const auto* node = dynamic_cast<const Node*>(target);
        if (!target || (node && !node->isRunning())) continue;
        m_callsBeforeDrawing[i].target = nullptr;
        const TimerCallback callback = m_callsBeforeDrawing[i].callback;
        const Ref<Object> alive = target;
        callback(*target, 0);
    }
    std::erase_if(m_callsBeforeDrawing, [](const Call& call) { return !call.target; });
}

void Scheduler::runAction(Node& node, ActionPtr action, int tag) {
    if (!action) return;
    node.m_wasScheduled = true;
    m_actions.push_back(std::make_unique<RunningAction>(RunningAction{&node, std::move(action), {node}, tag}));
}

void Scheduler::stopAction(const Node& node, int tag) {
    for (const auto& running : m_actions) {
        if (running->target == &node && running->tag == tag) running->stop();
    }
}

void Scheduler::stopAllActions(const Object& node) {
    if (!node.m_wasScheduled) return;
    for (const auto& running : m_actions) {
        if (running->target == &node) running->stop();
    }
}

int Scheduler::actionCount(const Node& node) const {
    return static_cast<int>(std::count_if(m_actions.begin(), m_actions.end(),
                                          [&](const auto& running) { return running->target == &node; }));
}

void Scheduler::update(Duration elapsed) {
    const std::size_t actions = m_actions.size();
    const std::size_t timers = m_timers.size();

    for (std::size_t i = 0; i < actions; ++i) {
        RunningAction& running = *m_actions[i];
        if (!running.target || !running.run.node.isRunning()) continue;
        const Ref<Node> alive = &running.run.node;
        if (running.action->step(running.run, running.start.shareOf(elapsed))) running.stop();
    }
    for (std::size_t i = 0; i < timers; ++i) advance(*m_timers[i], elapsed);
    runCallsBeforeDrawing();

    sweep(m_actions);
    sweep(m_timers);
}

void Scheduler::advance(Timer& timer, Duration frame) {
    if (!timer.isDue()) return;
    const Duration elapsed = timer.start.shareOf(frame);
    const Ref<Object> target = timer.target;

    if (timer.repeats && timer.interval <= Duration::zero()) {
        timer.callback(*target, toSeconds(elapsed));
        return;
    }
    timer.elapsed += elapsed;
    while (timer.isDue() && timer.elapsed >= timer.interval) {
        timer.elapsed -= timer.interval;
        // Ended first, so that the callback can schedule itself afresh.
        if (!timer.repeats) timer.target = nullptr;
        timer.callback(*target, toSeconds(timer.interval));
        if (timer.interval <= Duration::zero()) break;
    }
}

} // namespace engine
