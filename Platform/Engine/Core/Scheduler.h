// Runs timers and actions, once a frame. Nodes reach it through Node::schedule and Node::runAction.
#pragma once

#include "Platform/Engine/Core/Clock.h"
#include "Platform/Engine/Core/Object.h"

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

class Action;
class Node;

// A member function that takes the seconds since its last call, or nothing. Equal for the same member function.
class TimerCallback {
public:
    template <class T, class Result, class... Seconds>
    TimerCallback(Result (T::*method)(Seconds...)) {
        static_assert(sizeof(method) == sizeof(m_identity));
        std::memcpy(m_identity.data(), &method, sizeof(method));
        m_call = [method](Object& target, [[maybe_unused]] float seconds) {
            (static_cast<T&>(target).*method)(static_cast<Seconds>(seconds)...);
        };
    }

    void operator()(Object& target, float seconds) const { m_call(target, seconds); }
    bool operator==(const TimerCallback& other) const { return m_identity == other.m_identity; }

private:
    std::array<std::uintptr_t, 2> m_identity{};
    std::function<void(Object&, float)> m_call;
};

// A target that is a node waits while it is off stage. Every target is kept alive during its own callback.
class Scheduler {
public:
    static Scheduler& shared();

    // Fires first after one interval and carries its remainder; an interval of 0 fires every frame.
    // Scheduling a running timer again only changes its interval.
    void schedule(Object& target, const TimerCallback& callback, float interval = 0);
    // Scheduling a waiting one again only changes its delay.
    void scheduleOnce(Object& target, const TimerCallback& callback, float delay);
    bool isScheduled(const Object& target, const TimerCallback& callback) const;
    void unschedule(const Object& target, const TimerCallback& callback);
    void unscheduleAll(const Object& target);

    // Calls the member once after this frame's timers, before the frame is drawn, however often it was asked for in the
    // frame: a screen that many messages of one frame change is rebuilt once, and still shows the last of them. A node
    // off stage has it wait, as its timers do; what it asks for meanwhile runs before the next frame that it is drawn
    // in.
    void callBeforeDrawing(Object& target, const TimerCallback& callback);

    void runAction(Node& node, std::unique_ptr<Action> action, int tag);
    void stopAction(const Node& node, int tag);
    void stopAllActions(const Object& node);
    int actionCount(const Node& node) const;

    // Steps the actions, then the timers, then the calls asked for before drawing, including those that they ask for.
    // What is started meanwhile begins with the next call.
    void update(Duration elapsed);
    // What `update` does last. For one who handles messages outside a frame and looks at the result as a frame would.
    void runCallsBeforeDrawing();

private:
    struct Timer;
    struct RunningAction;
    struct Call {
        Object* target;
        TimerCallback callback;
    };

    Scheduler();
    ~Scheduler();
    Timer* find(const Object& target, const TimerCallback& callback) const;
    void add(Object& target, const TimerCallback& callback, float interval, bool repeats);
    static void advance(Timer& timer, Duration elapsed);

    std::vector<std::unique_ptr<Timer>> m_timers;
    std::vector<std::unique_ptr<RunningAction>> m_actions;
    std::vector<Call> m_callsBeforeDrawing;
};

} // namespace engine
