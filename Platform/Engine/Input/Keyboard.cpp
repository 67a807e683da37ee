/*
 * Registers each listener from construction to destruction and routes typing to the one with the
 * focus. The focus changes before anyone is told, so a handler that asks for it sees the new
 * state. Showing is announced only when nobody had the focus before; a handover merely tells the
 * previous listener.
 */
#include "Platform/Engine/Input/Keyboard.h"

#include "Platform/Engine/Core/Object.h"

#include <algorithm>

namespace engine {
namespace {

// Empty for a null listener or one that is not an Object; such a one is not kept alive.
Ref<Object> keepAlive(KeyboardListener* listener) {
    return dynamic_cast<Object*>(listener);
}

} // namespace

KeyboardListener::KeyboardListener() {
    Keyboard::shared().m_listeners.push_back(this);
}

KeyboardListener::~KeyboardListener() {
    Keyboard& keyboard = Keyboard::shared();
    std::erase(keyboard.m_listeners, this);
    // Nobody is told: the other listeners may be in the middle of their own destruction.
    if (keyboard.m_focus == this) keyboard.m_focus = nullptr;
}

Keyboard& Keyboard::shared() {
    static auto* const keyboard = new Keyboard;
    return *keyboard;
}

void Keyboard::focus(KeyboardListener& listener) {
    KeyboardListener* const previous = std::exchange(m_focus, &listener);
    if (!previous) {
        announce(true);
    } else if (previous != &listener) {
        const Ref<Object> alive = keepAlive(previous);
        previous->focusLost();
    }
}

void Keyboard::release(const KeyboardListener& listener) {
    if (m_focus != &listener) return;
    m_focus = nullptr;
    announce(false);
}

void Keyboard::type(std::string_view text) {
    const Ref<Object> alive = keepAlive(m_focus);
    if (m_focus) m_focus->insertText(text);
}

void Keyboard::backspace() {
    const Ref<Object> alive = keepAlive(m_focus);
    if (m_focus) m_focus->deleteBackward();
}

void Keyboard::dismiss() {
    KeyboardListener* const listener = m_focus;
    if (!listener) return;
    // Taken before the release, whose announcements may drop the last other reference to the
    // listener.
    const Ref<Object> alive = keepAlive(listener);
    release(*listener);
    listener->focusLost();
}

void Keyboard::announce(bool open) {
    tellAll(open ? &KeyboardListener::keyboardWillShow : &KeyboardListener::keyboardWillHide);
    tellAll(open ? &KeyboardListener::keyboardDidShow : &KeyboardListener::keyboardDidHide);
}

void Keyboard::tellAll(void (KeyboardListener::*event)()) {
    // Handlers may create or destroy listeners, so the loop runs over a copy and skips those no
    // longer registered. One added meanwhile first hears the next event.
    for (KeyboardListener* listener : std::vector(m_listeners)) {
        if (std::find(m_listeners.begin(), m_listeners.end(), listener) == m_listeners.end()) continue;
        const Ref<Object> alive = keepAlive(listener);
        (listener->*event)();
    }
}

} // namespace engine
