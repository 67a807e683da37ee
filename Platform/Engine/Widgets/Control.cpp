/*
 * Sets up a touchable layer at the shared control priority and decides which touches it wants; the
 * inside test is virtual, so a subclass that replaces it also changes what wantsTouch() accepts.
 */
#include "Platform/Engine/Widgets/Control.h"

#include "Platform/Engine/Widgets/Reach.h"

namespace engine {

Control::Control() {
    setTinting(Tinting::WithChildren);
    setTouchPriority(kControlTouchPriority);
    setTouchEnabled(true);
}

bool Control::isTouchInside(const Touch& touch) const {
    return covers(*this, touch.location);
}

bool Control::wantsTouch(const Touch& touch) const {
    return m_enabled && isInSight(*this, touch.location) && isTouchInside(touch);
}

void Control::placeByCentre() {
    setPlacedByOrigin(false);
    setAnchor({0.5f, 0.5f});
}

} // namespace engine
