/*
 * Ties a layer's touch and key settings to its time on stage. The settings are flags that outlast
 * a stay on stage: entering registers the layer according to them, and a change made while it runs
 * takes effect at once.
 */
#include "Platform/Engine/Nodes/Layer.h"

#include "Platform/Engine/Director.h"
#include "Platform/Engine/Input/Keypad.h"
#include "Platform/Engine/Input/TouchDispatcher.h"

namespace engine {

Layer* Layer::create() {
    return make<Layer>();
}

Layer::Layer() {
    setPlacedByOrigin(true);
    setAnchor({0.5f, 0.5f});
    Node::setContentSize(Director::shared().winSize());
}

Layer::~Layer() {
    Keypad::shared().remove(*this);
}

void Layer::setTouchEnabled(bool enabled) {
    // Setting the same value again stops here, so it does not move a registered layer ahead of
    // others at its priority.
    if (std::exchange(m_touchEnabled, enabled) == enabled) return;
    if (!enabled) TouchDispatcher::shared().remove(*this);
    refreshTouchRegistration();
}

void Layer::setTouchPriority(int priority) {
    m_touchPriority = priority;
    refreshTouchRegistration();
}

void Layer::setSwallowsTouches(bool swallows) {
    m_swallowsTouches = swallows;
    refreshTouchRegistration();
}

void Layer::refreshTouchRegistration() {
    if (m_touchEnabled && isRunning()) registerForTouches();
}

void Layer::registerForTouches() {
    TouchDispatcher::shared().add(*this, m_touchPriority, m_swallowsTouches);
}

void Layer::setKeypadEnabled(bool enabled) {
    m_keypadEnabled = enabled;
    if (enabled && isRunning()) {
        Keypad::shared().add(*this);
    } else {
        Keypad::shared().remove(*this);
    }
}

void Layer::onEnter() {
    if (m_touchEnabled) registerForTouches();
    if (m_keypadEnabled) Keypad::shared().add(*this);
    Node::onEnter();
}

// Only the keypad is released here, since `Node::onExit` ends the touch registration. The flags
// stay set for the next entry.
void Layer::onExit() {
    Keypad::shared().remove(*this);
    Node::onExit();
}

} // namespace engine
