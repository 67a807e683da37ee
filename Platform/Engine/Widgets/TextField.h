// A label that takes typing at its end and shows a caret while it has the focus. It handles no touches of its own.
#pragma once

#include "Platform/Engine/Input/Keyboard.h"
#include "Platform/Engine/Nodes/Label.h"

namespace engine {

class TextField;

// A hook that returns true has dealt with the key, and the field does nothing.
class TextFieldDelegate {
public:
    virtual ~TextFieldDelegate() = default;

    // Return comes by itself as "\n"; left to the field, it closes the keyboard.
    virtual bool onTextFieldInsertText(TextField*, std::string_view /*text*/) { return false; }
    // With the bytes of the last character; not asked when the field is empty.
    virtual bool onTextFieldDeleteBackward(TextField*, std::string_view /*character*/) { return false; }
    // The keyboard was put away, or went to another field. Not called for `releaseFocus`.
    virtual void onTextFieldLostFocus(TextField*) {}
};

class TextField : public Label, public KeyboardListener {
public:
    // Empty; the box and the alignments are a label's.
    static TextField* create(std::string_view font, float fontSize, Size box = {}, Align align = Align::Left,
                             VerticalAlign verticalAlign = VerticalAlign::Top);

    void setDelegate(TextFieldDelegate* delegate) { m_delegate = delegate; }

    // Opens the keyboard for this field.
    void takeFocus();
    // Closes the keyboard if this field has it, as leaving the stage does.
    void releaseFocus();
    bool hasFocus() const;

    void insertText(std::string_view text) override;
    void deleteBackward() override;
    void focusLost() override;
    void onExit() override;

protected:
    void draw(Renderer& renderer, const Transform& toWorld) override;

private:
    bool isTakenByDelegate(std::string_view text);

    TextFieldDelegate* m_delegate = nullptr;
    // The caret starts its blinking anew with every key.
    Duration m_lastKeyTime{};
};

} // namespace engine
