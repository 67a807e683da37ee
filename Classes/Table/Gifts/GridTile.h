// Makes a tile for one of the gift panel's grids: a menu item of the given class, whose callback is handed that class.
#pragma once

#include "Platform/Engine/Nodes/Sprite.h"
#include "Platform/Engine/Widgets/MenuItem.h"

template <class Tile>
Tile* makeGridTile(std::string_view normal, std::string_view selected, std::string_view disabled,
                   std::function<void(Tile&)> onClick) {
    const auto look = [](std::string_view file) { return file.empty() ? nullptr : engine::Sprite::create(file); };

    auto* tile = engine::make<Tile>();
    tile->setNormalLook(look(normal));
    tile->setSelectedLook(look(selected));
    tile->setDisabledLook(look(disabled));
    tile->setCallback([tile, onClick = std::move(onClick)](engine::MenuItem*) { onClick(*tile); });
    return tile;
}
