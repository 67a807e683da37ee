// Turns layout records into nodes that stand at their place. None is ever null: a missing picture shows nothing.
//
//     m_pCount = addTo(*this, makeLabel(kCount, engine::Align::Left));
//     m_pClose = addTo(*this, makeButton(kCloseButton, {this, &FriendsLayer::onClose}), 10);
#pragma once

#include "Classes/AppFrame/Layout/LayoutRecords.h"
#include "Classes/AppFrame/Widgets/Callback.h"
#include "Platform/Engine/Engine.h"

namespace engine {
class EditBox;
}

// Adds the child and hands it back with its own type.
template <class Child>
Child* addTo(engine::Node& parent, Child* child, int z = 0, int tag = engine::kNoTag) {
    parent.addChild(child, z, tag);
    return child;
}

// Shows the record's text, localised.
engine::Label* makeLabel(const FoolText& layout, engine::Align align = engine::Align::Centre,
                         engine::VerticalAlign verticalAlign = engine::VerticalAlign::Centre);
// Shows `text` as it stands in place of the record's.
engine::Label* makeLabel(const FoolText& layout, std::string_view text, engine::Align align = engine::Align::Centre,
                         engine::VerticalAlign verticalAlign = engine::VerticalAlign::Centre);

engine::Sprite* makeSprite(const FoolImage& layout);
// The size is in window points.
engine::Sprite* makeNineSlice(const FoolImage& layout, engine::Size size);

// A menu of one item. The menu stands at the record's position, and `itemOf` finds the item in it.
engine::Menu* makeButton(const FoolButton& layout, MenuCallback callback);
engine::MenuItem* itemOf(const engine::Menu& button);
// An item that itself stands at the record's position, for a menu of several that `makeMenu` puts at the origin.
engine::MenuItem* makeMenuItem(const FoolButton& layout, MenuCallback callback);
engine::Menu* makeMenu(std::initializer_list<engine::MenuItem*> items = {});

// The length limit, the input mode and the return key are left to the screen.
engine::EditBox* makeEditBox(const FoolEdit& layout);

// Black over the whole window.
engine::ColorLayer* makeDimLayer(std::uint8_t opacity = 128);

// Scales a node down, never up, until it is no wider than `width`.
void shrinkToWidth(engine::Node& node, float width);
