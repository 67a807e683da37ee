// Changes that a node goes through over time:
//     node->runAction(action::sequence(action::delay(0.5f), action::fadeOut(0.2f), action::call([this] { close(); })));
// An action changes nothing, and reads nothing of its node, before its first step. Times are in seconds.
#pragma once

#include "Platform/Engine/Core/Clock.h"
#include "Platform/Engine/Core/Geometry.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class Node;

class Action {
public:
    struct Run {
        Node& node;
        // Set when a callback has stopped the action: nothing more of it may happen.
        bool stopped = false;
    };

    virtual ~Action() = default;
    // Moves on by `elapsed`. Once finished, returns the time left over and is ready to start again.
    virtual std::optional<Duration> step(Run& run, Duration elapsed) = 0;
};

using ActionPtr = std::unique_ptr<Action>;

namespace action {

ActionPtr moveTo(float seconds, Point position);
ActionPtr moveBy(float seconds, Point offset);
ActionPtr scaleTo(float seconds, float scale);
ActionPtr scaleTo(float seconds, float scaleX, float scaleY);
// Degrees, clockwise. `rotateTo` takes the shorter way round.
ActionPtr rotateTo(float seconds, float degrees);
ActionPtr rotateBy(float seconds, float degrees);
// From 0 to 255, and from 255 to 0, whatever the opacity was.
ActionPtr fadeIn(float seconds);
ActionPtr fadeOut(float seconds);
ActionPtr fadeTo(float seconds, std::uint8_t opacity);
// Turns the node about its vertical axis; at -90 and 90 degrees it is edge-on.
ActionPtr flip(float seconds, float fromDegrees, float toDegrees);
// Takes a ProgressTimer from where it stands to `percentage`.
ActionPtr progressTo(float seconds, float percentage);
// Shows the pictures on a Sprite one after the other; the last one stays.
ActionPtr animate(std::vector<std::string> pictures, float secondsEach);
ActionPtr delay(float seconds);
ActionPtr show();
ActionPtr hide();
// The node is kept alive during the call; whatever else the function uses must outlive the action.
ActionPtr call(std::function<void()> function);

ActionPtr sequence(std::vector<ActionPtr> steps);
// All at once, until the longest ends.
ActionPtr spawn(std::vector<ActionPtr> parts);
ActionPtr repeat(ActionPtr action, int times);
ActionPtr repeatForever(ActionPtr action);

template <class... Actions>
std::vector<ActionPtr> listOf(Actions... actions) {
    std::vector<ActionPtr> list;
    (list.push_back(std::move(actions)), ...);
    return list;
}
template <class... More>
ActionPtr sequence(ActionPtr first, More... more) {
    return sequence(listOf(std::move(first), std::move(more)...));
}
template <class... More>
ActionPtr spawn(ActionPtr first, More... more) {
    return spawn(listOf(std::move(first), std::move(more)...));
}

} // namespace action
} // namespace engine
