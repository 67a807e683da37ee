// Named notifications on the GL thread: synchronous, nestable, delivered in order of registration.
#pragma once

#include "Platform/Engine/Core/Object.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine {

// A text as the payload of a notification.
struct Text : Object {
    explicit Text(std::string text) : value(std::move(text)) {}
    std::string value;
};

// Observers are not owned. One is kept alive during its own call, and stops observing when it is destroyed; a screen
// that must fall silent as it leaves the stage says so in `onExit`. One added or removed during a post is not called by
// it.
class NotificationCenter {
public:
    using Handler = std::function<void(Object* payload)>;

    static NotificationCenter& shared();

    // An observer has one handler for a name: a second registration is ignored.
    void observe(Object& observer, std::string_view name, Handler handler);

    // The member function takes nothing, or a pointer to the payload's class (null if there is none of that class).
    template <class T, class Result, class... Payload>
    void observe(Object& observer, std::string_view name, Result (T::*method)(Payload*...)) {
        observe(observer, name, [target = static_cast<T*>(&observer), method]([[maybe_unused]] Object* payload) {
            (target->*method)(dynamic_cast<Payload*>(payload)...);
        });
    }

    void stopObserving(const Object& observer, std::string_view name);
    void stopObserving(const Object& observer);

    // The payload is borrowed for the call and may live on the stack.
    void post(std::string_view name, Object* payload = nullptr);

private:
    struct Observation {
        Object* observer;
        Handler handler;
    };
    using Observations = std::vector<std::shared_ptr<Observation>>;

    static void remove(Observations& observations, const Object& observer);

    std::map<std::string, Observations, std::less<>> m_observations;
};

} // namespace engine
