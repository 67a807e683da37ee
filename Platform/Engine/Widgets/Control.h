// The base of touchable widgets that are not menus. It swallows what it claims, and passes opacity to its children.
#pragma once

#include "Platform/Engine/Nodes/Layer.h"

namespace engine {

inline constexpr int kControlTouchPriority = 1;

class Control : public Layer {
public:
    Control();

    bool isEnabled() const { return m_enabled; }
    virtual void setEnabled(bool enabled) { m_enabled = enabled; }
    // Whether the touch lies in the control's bounding box.
    virtual bool isTouchInside(const Touch& touch) const;

protected:
    // Enabled, in sight, and touched inside.
    bool wantsTouch(const Touch& touch) const;
    // A control is placed by its origin, like any layer, unless it calls this.
    void placeByCentre();

private:
    bool m_enabled = true;
};

} // namespace engine
