/*
 * Edits a label's text at its end through the keyboard listener's calls, while the shared Keyboard
 * keeps track of which field has the focus. Typed text, Return and deletion are offered to the
 * delegate first and take effect here only if it declines. Each key, like taking the focus, sets
 * the time from which the caret's blinking is counted.
 */
#include "Platform/Engine/Widgets/TextField.h"

#include "Platform/Engine/Graphics/Renderer.h"
#include "Platform/Engine/Widgets/Characters.h"

namespace engine {

namespace {

constexpr Duration kBlinkHalfPeriod = std::chrono::milliseconds(500);
constexpr float kCaretWidth = 1;

} // namespace

TextField* TextField::create(std::string_view font, float fontSize, Size box, Align align,
                             VerticalAlign verticalAlign) {
    auto* field = make<TextField>();
    field->setFont(font);
    field->setFontSize(fontSize);
    field->setBox(box);
    field->setAlignment(align, verticalAlign);
    return field;
}

void TextField::takeFocus() {
    m_lastKeyTime = Clock::now();
    Keyboard::shared().focus(*this);
}

void TextField::releaseFocus() {
    Keyboard::shared().release(*this);
}

bool TextField::hasFocus() const {
    return Keyboard::shared().hasFocus(*this);
}

void TextField::insertText(std::string_view typed) {
    m_lastKeyTime = Clock::now();
    // Only the first line is used: "ab\ncd" adds "ab", then counts as Return, and "cd" is dropped.
    const std::string_view line = typed.substr(0, typed.find('\n'));
    if (!line.empty() && !isTakenByDelegate(line)) setText(text() + std::string(line));

    const bool endsWithReturn = line.size() < typed.size();
    // The focus is checked here because the delegate may have given it up while handling the text.
    if (endsWithReturn && hasFocus() && !isTakenByDelegate("\n")) releaseFocus();
}

bool TextField::isTakenByDelegate(std::string_view text) {
    return m_delegate && m_delegate->onTextFieldInsertText(this, text);
}

void TextField::deleteBackward() {
    m_lastKeyTime = Clock::now();
    if (text().empty()) return;

    // A copy, since the hook may set the text.
    const std::string before = text();
    // A view into the copy. A character may take several bytes, and the cut below removes them
    // all, so no broken UTF-8 remains.
    const std::string_view last = charactersOf(before).back();
    if (m_delegate && m_delegate->onTextFieldDeleteBackward(this, last)) return;
    setText(before.substr(0, before.size() - last.size()));
}

void TextField::focusLost() {
    if (m_delegate) m_delegate->onTextFieldLostFocus(this);
}

void TextField::onExit() {
    releaseFocus();
    Label::onExit();
}

void TextField::draw(Renderer& renderer, const Transform& toWorld) {
    Label::draw(renderer, toWorld);
    // Whole half periods since the last key: 700 ms gives 1 and hides the caret, 1200 ms gives 2
    // and shows it.
    if (!hasFocus() || (Clock::now() - m_lastKeyTime) / kBlinkHalfPeriod % 2 != 0) return;
    renderer.fill(toWorld, {caretRect().origin, {kCaretWidth, caretRect().size.height}}, {color(), opacity()});
}

} // namespace engine
