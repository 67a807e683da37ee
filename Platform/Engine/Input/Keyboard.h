// Typing: at most one listener has the focus and gets the text; all of them hear of the keyboard's coming and going.
#pragma once

#include <string_view>
#include <vector>

namespace engine {

// A mix-in, known to the keyboard for as long as it exists. One that is an Object is kept alive during its calls.
class KeyboardListener {
public:
    KeyboardListener();
    KeyboardListener(const KeyboardListener&) = delete;
    KeyboardListener& operator=(const KeyboardListener&) = delete;
    virtual ~KeyboardListener();

    // Return arrives as "\n".
    virtual void insertText(std::string_view /*text*/) {}
    virtual void deleteBackward() {}
    virtual void focusLost() {}

    virtual void keyboardWillShow() {}
    virtual void keyboardDidShow() {}
    virtual void keyboardWillHide() {}
    virtual void keyboardDidHide() {}
};

class Keyboard {
public:
    static Keyboard& shared();

    // Opens the keyboard; the listener that had the focus hears `focusLost`.
    void focus(KeyboardListener& listener);
    // If the listener has the focus: closes the keyboard, without a `focusLost`.
    void release(const KeyboardListener& listener);
    bool hasFocus(const KeyboardListener& listener) const { return m_focus == &listener; }

    // For the host.
    void type(std::string_view text);
    void backspace();
    // The player has put the keyboard away: the listener with the focus hears `focusLost`.
    void dismiss();
    bool isOpen() const { return m_focus != nullptr; }

private:
    friend class KeyboardListener;

    void announce(bool open);
    void tellAll(void (KeyboardListener::*event)());

    std::vector<KeyboardListener*> m_listeners;
    KeyboardListener* m_focus = nullptr;
};

} // namespace engine
