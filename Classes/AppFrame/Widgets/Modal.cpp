/*
 * Gives a popup and its controls their place in the touch order through their layers' settings,
 * and tests touches in a node's own space.
 */
#include "Classes/AppFrame/Widgets/Modal.h"

using namespace engine;

void takeTouches(Layer& popup, int priority) {
    popup.setSwallowsTouches(true);
    popup.setTouchEnabled(true);
    popup.setTouchPriority(priority);
}

void raiseAbove(const Layer& popup, Layer& control) {
    control.setTouchPriority(popup.touchPriority());
}

void raiseAbove(const Layer& popup, std::initializer_list<Layer*> controls) {
    for (Layer* control : controls) {
        if (control) raiseAbove(popup, *control);
    }
}

bool isTouchWithin(const Node& node, const Rect& area, const Touch& touch) {
    return area.contains(node.toNodeSpace(touch.location));
}
