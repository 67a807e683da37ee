/*
 * Follows one touch from its beginning to its end or cancellation. The registrations, sorted by
 * priority, say who is offered a touch; the claims say who accepted the current one and hears the
 * rest of it. A node that unregisters or leaves the stage keeps its claim until the next event,
 * which reaches it as a cancel.
 */
#include "Platform/Engine/Input/TouchDispatcher.h"

#include "Platform/Engine/Nodes/Node.h"

#include <algorithm>

namespace engine {

TouchDispatcher& TouchDispatcher::shared() {
    static auto* const dispatcher = new TouchDispatcher;
    return *dispatcher;
}

void TouchDispatcher::add(Node& node, int priority, bool swallows) {
    remove(node);
    const auto place = std::find_if(m_registrations.begin(), m_registrations.end(),
                                    [&](const Registration& other) { return other.priority >= priority; });
    // Lower numbers come first, and among equals the newest: adding 5 to 0, 5 gives 0, new 5, old
    // 5.
    m_registrations.insert(place, {&node, priority, swallows});
}

void TouchDispatcher::remove(const Node& node) {
    std::erase_if(m_registrations, [&](const Registration& registration) { return registration.node == &node; });
}

bool TouchDispatcher::contains(const Node& node) const {
    return std::any_of(m_registrations.begin(), m_registrations.end(),
                       [&](const Registration& registration) { return registration.node == &node; });
}

void TouchDispatcher::nodeLeftStage(const Node& node) {
    remove(node);
    for (Claim& claim : m_claims) {
        // The mark stays even if the node comes back and registers again before the next event, so
        // it still gets its cancel.
        if (claim.node == &node) claim.leftStage = true;
    }
}

void TouchDispatcher::began(Point location) {
    // Runs before m_touch is replaced, so that holders of an unfinished touch are cancelled with
    // its own last position.
    cancelled();
    m_touch = {location, location, location};

    // The order is fixed, and everyone in it kept alive, before the first handler can change anything.
    std::vector<std::pair<Ref<Node>, bool>> offered;
    for (const Registration& registration : m_registrations) {
        if (registration.node->isRunning()) offered.emplace_back(registration.node, registration.swallows);
    }
    for (const auto& [node, swallows] : offered) {
        if (!contains(*node) || !node->onTouchBegan(m_touch)) continue;
        // A node that left the stage inside its own handler had no claim yet for nodeLeftStage to
        // mark.
        m_claims.push_back({node, !node->isRunning()});
        if (swallows) break;
    }
}

void TouchDispatcher::moved(Point location) {
    m_touch = {location, m_touch.location, m_touch.start};
    deliver(&Node::onTouchMoved);
}

void TouchDispatcher::ended(Point location) {
    m_touch = {location, m_touch.location, m_touch.start};
    deliver(&Node::onTouchEnded);
    m_claims.clear();
}

void TouchDispatcher::cancelled() {
    deliver(&Node::onTouchCancelled);
    m_claims.clear();
}

void TouchDispatcher::deliver(void (Node::*handler)(const Touch&)) {
    // By index: a handler may end the touch, and with it the list.
    for (std::size_t i = 0; i < m_claims.size(); ++i) {
        // A copy, since the handler may clear the list; it also keeps the node alive through the
        // call.
        const Claim claim = m_claims[i];
        if (!claim.node) continue;
        if (claim.leftStage || !contains(*claim.node)) {
            // Emptied before the call, so that a touch event raised from within it does not cancel
            // the node twice.
            m_claims[i].node.reset();
            claim.node->onTouchCancelled(m_touch);
        } else {
            (claim.node.get()->*handler)(m_touch);
        }
    }
}

} // namespace engine
