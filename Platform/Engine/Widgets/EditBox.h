// A one-line input with a background and a placeholder. A tap starts the editing; Return, a touch elsewhere or the loss
// of the keyboard ends it.
#pragma once

#include "Platform/Engine/Widgets/Control.h"
#include "Platform/Engine/Widgets/TextField.h"

#include <limits>

namespace engine {

class EditBox;

class EditBoxDelegate {
public:
    virtual ~EditBoxDelegate() = default;

    virtual void editBoxEditingDidBegin(EditBox*) {}
    // For the player's changes only.
    virtual void editBoxTextChanged(EditBox*, const std::string& /*text*/) {}
    // Once for each beginning, unless the box leaves the stage first.
    virtual void editBoxEditingDidEnd(EditBox*) {}
    // After the end, when Return was its cause.
    virtual void editBoxReturn(EditBox*) {}
};

// Placed by its centre.
class EditBox : public Control, private TextFieldDelegate {
public:
    enum class InputMode { Any, Numeric };

    // The background, usually a NineSlice, is given the box's size; it may be null.
    static EditBox* create(Size size, Node* background);
    EditBox(Size size, Node* background);

    void setDelegate(EditBoxDelegate* delegate) { m_delegate = delegate; }
    const std::string& text() const { return m_field->text(); }
    void setText(std::string_view text);
    // White unless set.
    void setTextColor(Color color) { m_field->setColor(color); }
    // Shown in grey while the text is empty.
    void setPlaceholder(std::string_view text) { m_placeholder->setText(text); }
    // In characters. It limits typing, not `setText`.
    void setMaxLength(std::size_t characters) { m_maxLength = characters; }
    void setInputMode(InputMode mode) { m_inputMode = mode; }
    // As a label's (Label::setCoverAtRight): a text read from right to left begins clear of what covers the right end
    // of the box when it is not being edited.
    void setCoverAtRight(float points);
    bool isEditing() const { return m_isEditing; }

    // Disabling or hiding the box ends the editing.
    void setEnabled(bool enabled) override;
    void setVisible(bool visible) override;

    bool onTouchBegan(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onExit() override;
    std::optional<Rect> clipRect() const override;

private:
    class OutsideWatch;

    bool onTextFieldInsertText(TextField*, std::string_view typed) override;
    bool onTextFieldDeleteBackward(TextField*, std::string_view character) override;
    void onTextFieldLostFocus(TextField*) override;

    void beginEditing();
    void endEditing();
    bool accepts(std::string_view character) const;
    void changeText(const std::string& text);
    void arrangeText();

    Ref<TextField> m_field;
    Ref<Label> m_placeholder;
    Ref<Node> m_outsideWatch;
    EditBoxDelegate* m_delegate = nullptr;
    std::size_t m_maxLength = std::numeric_limits<std::size_t>::max();
    InputMode m_inputMode = InputMode::Any;
    float m_coverAtRight = 0;
    bool m_isEditing = false;
};

} // namespace engine
