#include "Platform/Engine/Widgets/ScrollAxis.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// The share of the finger's travel that the content follows beyond its range.
constexpr float kStretch = 0.4f;
// A glide loses about two thirds of its speed in this time.
constexpr float kCoastingSeconds = 0.325f;
// Of a critically damped spring, per second.
constexpr float kSpringRate = 16;
constexpr float kRestingSpeed = 8;
constexpr float kRestingDistance = 0.25f;
// Short enough that a late frame does not carry the content far past the edge.
constexpr float kLongestStep = 1.0f / 120;

} // namespace

float ScrollAxis::overshoot() const {
    return offset - std::clamp(offset, lowest, highest);
}

void ScrollAxis::drag(float distance) {
    const float unstretched = offset - overshoot() + overshoot() / kStretch + distance;
    const float inRange = std::clamp(unstretched, lowest, highest);
    offset = inRange + (unstretched - inRange) * kStretch;
}

void ScrollAxis::glide(float seconds) {
    while (seconds > 0 && !isAtRest()) {
        const float step = std::min(seconds, kLongestStep);
        overshoot() == 0 ? coast(step) : springBack(step);
        seconds -= step;
    }
}

void ScrollAxis::coast(float seconds) {
    const float kept = std::exp(-seconds / kCoastingSeconds);
    offset += velocity * kCoastingSeconds * (1 - kept);
    velocity *= kept;
    if (std::abs(velocity) < kRestingSpeed) velocity = 0;
}

void ScrollAxis::springBack(float seconds) {
    const float edge = std::clamp(offset, lowest, highest);
    const float distance = offset - edge;
    const float drift = velocity + kSpringRate * distance;
    const float kept = std::exp(-kSpringRate * seconds);
    offset = edge + (distance + drift * seconds) * kept;
    velocity = (velocity - kSpringRate * drift * seconds) * kept;

    if (std::abs(offset - edge) < kRestingDistance && std::abs(velocity) < kRestingSpeed) {
        offset = edge;
        velocity = 0;
    }
}

} // namespace engine
