/*
 * Keeps a list of observations for each name and calls their handlers when that name is posted.
 * The lists and the posts in progress share the same Observation objects, so clearing the observer
 * in one ends it for both.
 */
#include "Platform/Engine/Core/NotificationCenter.h"

#include <algorithm>

namespace engine {

NotificationCenter& NotificationCenter::shared() {
    // Never destroyed, so objects that go away during program exit can still stop observing.
    static auto* const center = new NotificationCenter;
    return *center;
}

void NotificationCenter::observe(Object& observer, std::string_view name, Handler handler) {
    Observations& observations = m_observations[std::string(name)];
    for (const auto& observation : observations) {
        if (observation->observer == &observer) return;
    }
    observer.m_wasObserver = true;
    observations.push_back(std::make_shared<Observation>(Observation{&observer, std::move(handler)}));
}

void NotificationCenter::stopObserving(const Object& observer, std::string_view name) {
    if (const auto found = m_observations.find(name); found != m_observations.end()) remove(found->second, observer);
}

void NotificationCenter::stopObserving(const Object& observer) {
    // Lists that become empty stay in the map, which keeps this loop and any post's lookup valid.
    for (auto& [name, observations] : m_observations) remove(observations, observer);
}

void NotificationCenter::remove(Observations& observations, const Object& observer) {
    const auto found = std::find_if(observations.begin(), observations.end(),
                                    [&](const auto& observation) { return observation->observer == &observer; });
    if (found == observations.end()) return;
    // Marked for the posts in progress, which work on copies of the list.
    const std::shared_ptr<Observation> ended = *found;
    ended->observer = nullptr;
    observations.erase(found);
}

void NotificationCenter::post(std::string_view name, Object* payload) {
    const auto found = m_observations.find(name);
    if (found == m_observations.end()) return;
    // The copy lets handlers add and remove observers without disturbing the loop.
    for (const auto& observation : Observations(found->second)) {
        // Null if an earlier handler of this post removed the observer. Otherwise the reference
        // holds the object until its handler returns.
        if (const Ref<Object> alive = observation->observer) observation->handler(payload);
    }
}

} // namespace engine
