#include "Platform/Engine/Widgets/EditBox.h"

#include "Platform/Engine/Input/TouchDispatcher.h"
#include "Platform/Engine/Widgets/Characters.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr char kFont[] = "Arial";
constexpr float kLargestFontSize = 14;
constexpr float kFontShareOfHeight = 0.52f;
constexpr float kLineHeight = 1.25f;
constexpr float kPadding = 5;
constexpr Color kPlaceholderColor{150, 150, 150};
constexpr int kBeforeEveryone = std::numeric_limits<int>::min();

} // namespace

// Sees every touch during the editing, even those that a popup swallows, and claims none.
class EditBox::OutsideWatch : public Node {
public:
    explicit OutsideWatch(EditBox& box) : m_box(box) {}

    bool onTouchBegan(const Touch& touch) override {
        if (!m_box.wantsTouch(touch)) m_box.endEditing();
        return false;
    }

private:
    EditBox& m_box;
};

EditBox* EditBox::create(Size size, Node* background) {
    return make<EditBox>(size, background);
}

EditBox::EditBox(Size size, Node* background) : m_outsideWatch(make<OutsideWatch>(*this)) {
    placeByCentre();
    setContentSize(size);
    if (background) {
        background->setContentSize(size);
        background->setAnchor({0, 0});
        background->setPosition({0, 0});
        addChild(background);
    }

    const float fontSize = std::min(kLargestFontSize, std::floor(size.height * kFontShareOfHeight));
    const Size line(size.width - 2 * kPadding, fontSize * kLineHeight);
    m_placeholder = Label::create("", kFont, fontSize, line, Align::Left, VerticalAlign::Centre);
    m_placeholder->setColor(kPlaceholderColor);
    m_placeholder->setPosition(size.centre());
    addChild(m_placeholder);

    m_field = TextField::create(kFont, fontSize);
    m_field->setAnchor({0, 0.5f});
    m_field->setDelegate(this);
    addChild(m_field);
    addChild(m_outsideWatch);
    arrangeText();
}

void EditBox::setText(std::string_view text) {
    m_field->setText(text);
    arrangeText();
}

void EditBox::setCoverAtRight(float points) {
    m_coverAtRight = points;
    arrangeText();
}

// A text wider than the box shows where the caret is while it is edited, and its beginning otherwise: the left end of
// a text read from left to right, the right end of one read from right to left, clear of what covers the box there.
// The end of such a text, which is then cut, stays inside the padding on the left, where a Latin text begins.
void EditBox::arrangeText() {
    const float shown = (m_isEditing ? m_field->caretRect() : m_field->startRect()).origin.x;
    const float cover = m_field->readsFromRight() ? m_coverAtRight : 0;
    m_field->setPosition(
        {std::min(kPadding, contentSize().width - kPadding - cover - shown), contentSize().height / 2});
    m_placeholder->setVisible(text().empty());
}

// While it is edited, a text read from right to left that is wider than the box loses its beginning at what covers the
// right end, as a Latin text loses its beginning at the left end.
std::optional<Rect> EditBox::clipRect() const {
    if (!m_field->readsFromRight()) return Rect({}, contentSize());
    const float left = m_field->position().x < kPadding ? kPadding : 0;
    return Rect({left, 0}, {contentSize().width - m_coverAtRight - left, contentSize().height});
}

void EditBox::setEnabled(bool enabled) {
    Control::setEnabled(enabled);
    if (!enabled) endEditing();
}

void EditBox::setVisible(bool visible) {
    Control::setVisible(visible);
    if (!visible) endEditing();
}

bool EditBox::onTouchBegan(const Touch& touch) {
    return wantsTouch(touch);
}

void EditBox::onTouchEnded(const Touch& touch) {
    if (wantsTouch(touch)) beginEditing();
}

void EditBox::onExit() {
    m_isEditing = false;
    arrangeText();
    Control::onExit();
}

void EditBox::beginEditing() {
    if (std::exchange(m_isEditing, true)) return;
    TouchDispatcher::shared().add(*m_outsideWatch, kBeforeEveryone, false);
    m_field->takeFocus();
    arrangeText();
    if (m_delegate) m_delegate->editBoxEditingDidBegin(this);
}

void EditBox::endEditing() {
    if (!std::exchange(m_isEditing, false)) return;
    const Ref<EditBox> self = this;
    TouchDispatcher::shared().remove(*m_outsideWatch);
    m_field->releaseFocus();
    arrangeText();
    if (m_delegate) m_delegate->editBoxEditingDidEnd(this);
}

bool EditBox::onTextFieldInsertText(TextField*, std::string_view typed) {
    const Ref<EditBox> self = this;
    if (typed == "\n") {
        endEditing();
        if (m_delegate && isRunning()) m_delegate->editBoxReturn(this);
        return true;
    }

    std::string longer = text();
    std::size_t length = charactersOf(longer).size();
    for (const std::string_view character : charactersOf(typed)) {
        if (length >= m_maxLength || !accepts(character)) continue;
        longer += character;
        ++length;
    }
    changeText(longer);
    return true;
}

bool EditBox::accepts(std::string_view character) const {
    const auto first = static_cast<unsigned char>(character.front());
    if (m_inputMode == InputMode::Numeric) return character.size() == 1 && first >= '0' && first <= '9';
    return first >= ' ' && first != 0x7F;
}

bool EditBox::onTextFieldDeleteBackward(TextField*, std::string_view character) {
    changeText(text().substr(0, text().size() - character.size()));
    return true;
}

void EditBox::onTextFieldLostFocus(TextField*) {
    endEditing();
}

void EditBox::changeText(const std::string& text) {
    if (text == this->text()) return;
    setText(text);
    if (m_delegate) m_delegate->editBoxTextChanged(this, text);
}

} // namespace engine
