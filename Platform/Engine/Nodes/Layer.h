// A window-sized node, placed by its origin, that can take touches and the back key while it is on stage.
#pragma once

#include "Platform/Engine/Nodes/Node.h"

namespace engine {

class Layer : public Node {
public:
    static Layer* create();
    Layer();
    ~Layer() override;

    virtual bool init() { return true; }

    // The layer registers as it enters, before its children do, so that at one priority they are asked first.
    bool isTouchEnabled() const { return m_touchEnabled; }
    void setTouchEnabled(bool enabled);
    int touchPriority() const { return m_touchPriority; }
    // A registered layer registers again, and so becomes the first of its priority to be asked.
    void setTouchPriority(int priority);
    // True unless changed.
    bool swallowsTouches() const { return m_swallowsTouches; }
    void setSwallowsTouches(bool swallows);

    bool isKeypadEnabled() const { return m_keypadEnabled; }
    void setKeypadEnabled(bool enabled);
    virtual void onBackKey() {}
    virtual void onMenuKey() {}

    void onEnter() override;
    void onExit() override;

protected:
    virtual void registerForTouches();

private:
    void refreshTouchRegistration();

    int m_touchPriority = 0;
    bool m_touchEnabled = false;
    bool m_swallowsTouches = true;
    bool m_keypadEnabled = false;
};

} // namespace engine
