/*
 * Keeps up to three child nodes as looks and shows one of them at a time. The setters go through
 * replaceLook(), which swaps the child, and every change of look or state ends in
 * showCurrentLook(). Opacity and colour are handed to all the looks, hidden ones included, so a
 * change of state doesn't bring up an outdated tint.
 */
#include "Platform/Engine/Widgets/MenuItem.h"

#include "Platform/Engine/Nodes/Sprite.h"

namespace engine {

namespace {

Sprite* pictureOrNothing(std::string_view file) {
    return file.empty() ? nullptr : Sprite::create(file);
}

} // namespace

MenuItem* MenuItem::create(Node* normal, Node* selected, Node* disabled, Callback callback) {
    auto* item = make<MenuItem>();
    item->setNormalLook(normal);
    item->setSelectedLook(selected);
    item->setDisabledLook(disabled);
    item->setCallback(std::move(callback));
    return item;
}

MenuItem* MenuItem::createWithPictures(std::string_view normal, std::string_view selected, std::string_view disabled,
                                       Callback callback) {
    return create(pictureOrNothing(normal), pictureOrNothing(selected), pictureOrNothing(disabled),
                  std::move(callback));
}

MenuItem::MenuItem() {
    setAnchor({0.5f, 0.5f});
    setTinting(Tinting::Self);
}

// Only a real look sets the size; after null the item keeps its former one.
void MenuItem::setNormalLook(Node* look) {
    replaceLook(m_normal, look);
    if (look) setContentSize(look->contentSize());
}

void MenuItem::setSelectedLook(Node* look) {
    replaceLook(m_selected, look);
}

void MenuItem::setDisabledLook(Node* look) {
    replaceLook(m_disabled, look);
}

// The slot is one of the three look members, changed in place. The look is anchored and placed at
// the origin, whatever it had before.
void MenuItem::replaceLook(Ref<Node>& slot, Node* look) {
    if (slot == look) return;
    if (slot) removeChild(slot);
    slot = look;
    if (look) {
        look->setAnchor({0, 0});
        look->setPosition({0, 0});
        addChild(look);
    }
    showCurrentLook();
}

// Disabled outranks selected: an item that is both, without a disabled look, shows the normal one.
void MenuItem::showCurrentLook() {
    const Node* current = m_normal;
    if (!m_isEnabled && m_disabled) current = m_disabled;
    if (m_isEnabled && m_isSelected && m_selected) current = m_selected;

    for (Node* look : {normalLook(), selectedLook(), disabledLook()}) {
        if (look) look->setVisible(look == current);
    }
}

// The selected state is left alone, so an item enabled again while still selected shows its
// selected look.
void MenuItem::setEnabled(bool enabled) {
    m_isEnabled = enabled;
    showCurrentLook();
}

void MenuItem::selected() {
    m_isSelected = true;
    showCurrentLook();
}

void MenuItem::unselected() {
    m_isSelected = false;
    showCurrentLook();
}

void MenuItem::activate() {
    if (!m_isEnabled || !m_callback) return;
    // The callback may take the item or its menu off the stage, and these references keep both
    // until it returns.
    const Ref<MenuItem> self = this;
    const Ref<Node> menu = parent();
    // A copy, because the callback may give the item another.
    const Callback callback = m_callback;
    callback(this);
}

void MenuItem::setOpacity(std::uint8_t opacity) {
    Node::setOpacity(opacity);
    for (Node* look : {normalLook(), selectedLook(), disabledLook()}) {
        if (look) look->setOpacity(opacity);
    }
}

void MenuItem::setColor(Color color) {
    Node::setColor(color);
    for (Node* look : {normalLook(), selectedLook(), disabledLook()}) {
        if (look) look->setColor(color);
    }
}

} // namespace engine
