// What the three kinds of item in the room list share: how they are made, and that they darken under the finger.
#pragma once

#include "Platform/Engine/Nodes/Sprite.h"
#include "Platform/Engine/Widgets/MenuItem.h"

template <class Item>
class GameListItem : public engine::MenuItem {
public:
    // Any of the names may be empty.
    static Item* CreateItemWithSpriteName(std::string_view normal, std::string_view selected, std::string_view disabled,
                                          std::function<void(const Item&)> onClick) {
        Item* item = engine::make<Item>();
        item->setPictures(normal, selected, disabled);
        if (onClick) item->setCallback([item, onClick](MenuItem*) { onClick(*item); });
        return item;
    }

    void selected() override {
        MenuItem::selected();
        setColor(kPressedTint);
    }

    void unselected() override {
        MenuItem::unselected();
        setColor(engine::kWhite);
    }

protected:
    void setPictures(std::string_view normal, std::string_view selected, std::string_view disabled) {
        setNormalLook(lookOf(normal));
        setSelectedLook(lookOf(selected));
        setDisabledLook(lookOf(disabled));
    }

private:
    static constexpr engine::Color kPressedTint{166, 166, 166};

    static engine::Node* lookOf(std::string_view file) { return file.empty() ? nullptr : engine::Sprite::create(file); }
};
