/*
 * Each maker reads the record's row for the current resolution, creates the node and sets its
 * position in window points. Texts held in records are keys and are localised here, while texts
 * passed in are shown unchanged. The nodes come back without a parent, for the caller to add.
 */
#include "Classes/AppFrame/Layout/Elements.h"

#include "Classes/AppFrame/Text/CLanguageManager.h"
#include "Platform/Engine/Widgets/EditBox.h"

#include <algorithm>

using namespace engine;

namespace {

// Hands the element back with its own type, so a maker can place and return it in one step.
template <class Element>
Element* placedAt(Point position, Element* element) {
    element->setPosition(position);
    return element;
}

// Stands in for a picture that could not be made, so callers can place and add the result without
// a null check.
Sprite* orBlank(Sprite* sprite) {
    return sprite ? sprite : Sprite::create();
}

} // namespace

Label* makeLabel(const FoolText& layout, Align align, VerticalAlign verticalAlign) {
    return makeLabel(layout, localized(std::string(layout.text)), align, verticalAlign);
}

Label* makeLabel(const FoolText& layout, std::string_view text, Align align, VerticalAlign verticalAlign) {
    const FoolTextOption& row = layout.row();
    Label* label = Label::create(text, row.font, row.size, row.dimensions, align, verticalAlign);
    label->setColor(layout.color);
    return placedAt(layout.position(), label);
}

Sprite* makeSprite(const FoolImage& layout) {
    return placedAt(layout.position(), orBlank(Sprite::create(layout.file())));
}

Sprite* makeNineSlice(const FoolImage& layout, Size size) {
    Sprite* sprite = orBlank(NineSlice::create(layout.file()));
    sprite->setContentSize(size);
    return placedAt(layout.position(), sprite);
}

Menu* makeButton(const FoolButton& layout, MenuCallback callback) {
    // The item stays at the menu's origin because the menu carries the position; giving it to both
    // would count it twice.
    MenuItem* item = placedAt({}, makeMenuItem(layout, std::move(callback)));
    return placedAt(layout.position(), Menu::create({item}));
}

// Finds the first item among the children; null if the menu has none.
MenuItem* itemOf(const Menu& button) {
    for (Node* child : button.children()) {
        if (auto* item = dynamic_cast<MenuItem*>(child)) return item;
    }
    return nullptr;
}

MenuItem* makeMenuItem(const FoolButton& layout, MenuCallback callback) {
    const FoolButtonOption& row = layout.row();
    return placedAt(layout.position(),
                    MenuItem::createWithPictures(row.normal, row.selected, row.disabled, std::move(callback)));
}

// With the menu at the origin, the items' own positions are window positions.
Menu* makeMenu(std::initializer_list<MenuItem*> items) {
    return placedAt({}, Menu::create(items));
}

EditBox* makeEditBox(const FoolEdit& layout) {
    EditBox* box = EditBox::create(layout.size(), NineSlice::create(layout.row().background));
    box->setTextColor(layout.fontColor);
    box->setPlaceholder(localized(std::string(layout.placeholder)));
    return placedAt(layout.position(), box);
}

ColorLayer* makeDimLayer(std::uint8_t opacity) {
    return ColorLayer::create(kBlack, opacity);
}

void shrinkToWidth(Node& node, float width) {
    // The content size leaves out the node's scale, so repeated calls do not add up, and a node
    // that fits goes back to scale 1.
    const float fullWidth = node.contentSize().width;
    // A node 200 wide with a limit of 150 gets 0.75. A negative limit counts as 0, and a node
    // without width is never divided by.
    node.setScale(fullWidth > std::max(width, 0.0f) ? std::max(width, 0.0f) / fullWidth : 1);
}
