// How a scroll view's content moves along one axis: under the finger, gliding after it, and springing back into range.
#pragma once

namespace engine {

struct ScrollAxis {
    float offset = 0;
    // Points a second.
    float velocity = 0;
    // The offsets at which the content may rest.
    float lowest = 0;
    float highest = 0;

    // Beyond the range the content follows the finger only reluctantly.
    void drag(float distance);
    void glide(float seconds);
    bool isAtRest() const { return velocity == 0 && overshoot() == 0; }
    // How far beyond the range the content stands; negative below it.
    float overshoot() const;

private:
    void coast(float seconds);
    void springBack(float seconds);
};

} // namespace engine
