/*
 * Animates nodes with small state machines that are stepped by elapsed time. The factory functions
 * at the end wrap a change in a Tween or an Instant, and combine actions with Sequence, Spawn and
 * Repeat, which own their parts. A step answers nothing while it is unfinished, or else the time
 * it did not use, which a container hands to whatever follows, so that chains do not drift with
 * the frame rate. One Run is passed down the whole tree; once its `stopped` is set, the containers
 * return without stepping anything more. An action that finishes resets its progress, which is
 * what lets Repeat step the same object again.
 */
#include "Platform/Engine/Core/Action.h"

#include "Platform/Engine/Nodes/ProgressTimer.h"

#include <algorithm>
#include <cmath>

namespace engine::action {
namespace {

// Sets the node to a fraction, 0 to 1, of the way.
using Change = std::function<void(float)>;

// `begin` reads the node's starting values at the first step and answers the change to make from them.
class Tween : public Action {
public:
    // A negative length counts as zero. Such a tween ends in its first step, so the division by
    // the duration is never reached.
    Tween(float seconds, std::function<Change(Node&)> begin)
        : m_duration(std::max(fromSeconds(seconds), Duration::zero())), m_begin(std::move(begin)) {}

    // A tween of 0.5 s stepped twice by 0.3 s first sets the fraction 0.6, then sets 1 and answers
    // the 0.1 s left over.
    std::optional<Duration> step(Run& run, Duration elapsed) override {
        // Read this late, the starting values include what earlier steps of a sequence did to the
        // node.
        if (!m_change) m_change = m_begin(run.node);
        m_elapsed += elapsed;
        if (m_elapsed < m_duration) {
            m_change(toSeconds(m_elapsed) / toSeconds(m_duration));
            return std::nullopt;
        }
        // The end is set with exactly 1, however the frames fell. Emptying m_change makes the next
        // start call m_begin again and read fresh values.
        std::exchange(m_change, nullptr)(1);
        return std::exchange(m_elapsed, {}) - m_duration;
    }

private:
    Duration m_duration;
    Duration m_elapsed{};
    std::function<Change(Node&)> m_begin;
    Change m_change;
};

class Instant : public Action {
public:
    explicit Instant(std::function<void(Node&)> effect) : m_effect(std::move(effect)) {}

    // Takes no time, so all of `elapsed` is passed on. The effect may run a callback that stops
    // the action, which is why the containers check `stopped` after each step.
    std::optional<Duration> step(Run& run, Duration elapsed) override {
        m_effect(run.node);
        return elapsed;
    }

private:
    std::function<void(Node&)> m_effect;
};

class Sequence : public Action {
public:
    explicit Sequence(std::vector<ActionPtr> steps) : m_steps(std::move(steps)) {}

    // With a delay of 0.1 s before a fade of 0.2 s, a step of 0.15 s ends the delay and puts the
    // remaining 0.05 s into the fade, a quarter of its way. m_current stays on the unfinished step
    // until the next call. An empty sequence ends at once and uses no time.
    std::optional<Duration> step(Run& run, Duration elapsed) override {
        for (; m_current < m_steps.size(); ++m_current) {
            const std::optional<Duration> left = m_steps[m_current]->step(run, elapsed);
            if (!left || run.stopped) return std::nullopt;
            elapsed = *left;
        }
        m_current = 0;
        return elapsed;
    }

private:
    std::vector<ActionPtr> m_steps;
    std::size_t m_current = 0;
};

class Spawn : public Action {
public:
    // m_finished takes its size from the member m_parts, not from the moved parameter, and
    // therefore must be declared after it.
    explicit Spawn(std::vector<ActionPtr> parts) : m_parts(std::move(parts)), m_finished(m_parts.size()) {}

    std::optional<Duration> step(Run& run, Duration elapsed) override {
        // The part that ends last leaves the least time, and that is what the whole leaves. Parts
        // of 0.1 s and 0.3 s stepped by 0.5 s leave 0.4 s and 0.2 s, so the answer is 0.2 s.
        Duration leastLeft = elapsed;
        for (std::size_t i = 0; i < m_parts.size(); ++i) {
            // A finished part has already reset itself; another step would start it over.
            if (m_finished[i]) continue;
            const std::optional<Duration> left = m_parts[i]->step(run, elapsed);
            if (run.stopped) return std::nullopt;
            m_finished[i] = left.has_value();
            if (left) leastLeft = std::min(leastLeft, *left);
        }
        if (std::find(m_finished.begin(), m_finished.end(), false) != m_finished.end()) return std::nullopt;
        m_finished.assign(m_parts.size(), false);
        return leastLeft;
    }

private:
    std::vector<ActionPtr> m_parts;
    std::vector<bool> m_finished;
};

// Without `times` it never finishes by itself.
class Repeat : public Action {
public:
    Repeat(ActionPtr action, std::optional<int> times) : m_action(std::move(action)), m_times(times) {}

    std::optional<Duration> step(Run& run, Duration elapsed) override {
        // Several rounds can fit in one step: 0.35 s spent on a 0.1 s action completes three
        // rounds and starts a fourth with 0.05 s. With zero or negative `times` the action is
        // never stepped.
        while (!m_times || m_done < *m_times) {
            const std::optional<Duration> left = m_action->step(run, elapsed);
            // An endless round that takes no time runs once a frame.
            if (!left || run.stopped || (!m_times && *left == elapsed)) return std::nullopt;
            elapsed = *left;
            if (m_times) ++m_done;
        }
        m_done = 0;
        return elapsed;
    }

private:
    ActionPtr m_action;
    std::optional<int> m_times;
    int m_done = 0;
};

// `begin(node)` answers a function of the fraction done.
template <class Begin>
ActionPtr tween(float seconds, Begin begin) {
    return std::make_unique<Tween>(seconds, std::move(begin));
}

// The change holds the node by reference, so it must not be called after the node is gone.
Change move(Node& node, Point to) {
    return [&node, from = node.position(), to](float t) {
        node.setPosition({std::lerp(from.x, to.x, t), std::lerp(from.y, to.y, t)});
    };
}

Change rotate(Node& node, float by) {
    return [&node, from = node.rotation(), by](float t) { node.setRotation(from + by * t); };
}

// The cast cuts off the fraction: halfway from 0 to 255 is 127.5, which becomes 127.
Change fade(Node& node, float from, float to) {
    return [&node, from, to](float t) { node.setOpacity(static_cast<std::uint8_t>(std::lerp(from, to, t))); };
}

} // namespace

ActionPtr moveTo(float seconds, Point position) {
    return tween(seconds, [position](Node& node) { return move(node, position); });
}

// The target is fixed at the first step. Two moves running together on one node therefore do not
// add up: each sets the whole position, and the later one wins.
ActionPtr moveBy(float seconds, Point offset) {
    return tween(seconds, [offset](Node& node) { return move(node, node.position() + offset); });
}

ActionPtr scaleTo(float seconds, float scale) {
    return scaleTo(seconds, scale, scale);
}

ActionPtr scaleTo(float seconds, float scaleX, float scaleY) {
    return tween(seconds, [=](Node& node) {
        return [=, &node, fromX = node.scaleX(), fromY = node.scaleY()](float t) {
            node.setScaleX(std::lerp(fromX, scaleX, t));
            node.setScaleY(std::lerp(fromY, scaleY, t));
        };
    });
}

// The remainder lies between -180 and 180. From 350 to 10 degrees it is 20, so the node turns on
// to 370 instead of back through 340.
ActionPtr rotateTo(float seconds, float degrees) {
    return tween(seconds,
                 [degrees](Node& node) { return rotate(node, std::remainder(degrees - node.rotation(), 360.f)); });
}

ActionPtr rotateBy(float seconds, float degrees) {
    return tween(seconds, [degrees](Node& node) { return rotate(node, degrees); });
}

ActionPtr fadeIn(float seconds) {
    return tween(seconds, [](Node& node) { return fade(node, 0, 255); });
}

ActionPtr fadeOut(float seconds) {
    return tween(seconds, [](Node& node) { return fade(node, 255, 0); });
}

ActionPtr fadeTo(float seconds, std::uint8_t opacity) {
    return tween(seconds, [opacity](Node& node) { return fade(node, node.opacity(), opacity); });
}

ActionPtr flip(float seconds, float fromDegrees, float toDegrees) {
    return tween(seconds, [=](Node& node) {
        return [=, &node](float t) { node.setFlipAngle(std::lerp(fromDegrees, toDegrees, t)); };
    });
}

// On a node of another class it changes nothing but still takes its time.
ActionPtr progressTo(float seconds, float percentage) {
    return tween(seconds, [percentage](Node& node) {
        auto* timer = dynamic_cast<ProgressTimer*>(&node);
        return [timer, from = timer ? timer->percentage() : 0, percentage](float t) {
            if (timer) timer->setPercentage(std::lerp(from, percentage, t));
        };
    });
}

// The last picture has its delay too, so two pictures at 0.1 s take 0.2 s, and under repeatForever
// each is shown equally long.
ActionPtr animate(std::vector<std::string> pictures, float secondsEach) {
    std::vector<ActionPtr> steps;
    for (std::string& picture : pictures) {
        steps.push_back(std::make_unique<Instant>([picture = std::move(picture)](Node& node) {
            if (auto* sprite = dynamic_cast<Sprite*>(&node)) sprite->setPicture(picture);
        }));
        steps.push_back(delay(secondsEach));
    }
    return sequence(std::move(steps));
}

// A tween with an empty change, so it hands on its leftover time like the others.
ActionPtr delay(float seconds) {
    return tween(seconds, [](Node&) { return [](float) {}; });
}

ActionPtr show() {
    return std::make_unique<Instant>([](Node& node) { node.setVisible(true); });
}

ActionPtr hide() {
    return std::make_unique<Instant>([](Node& node) { node.setVisible(false); });
}

ActionPtr call(std::function<void()> function) {
    return std::make_unique<Instant>([function = std::move(function)](Node&) { function(); });
}

ActionPtr sequence(std::vector<ActionPtr> steps) {
    return std::make_unique<Sequence>(std::move(steps));
}

ActionPtr spawn(std::vector<ActionPtr> parts) {
    return std::make_unique<Spawn>(std::move(parts));
}

ActionPtr repeat(ActionPtr action, int times) {
    return std::make_unique<Repeat>(std::move(action), times);
}

ActionPtr repeatForever(ActionPtr action) {
    return std::make_unique<Repeat>(std::move(action), std::nullopt);
}

} // namespace engine::action
