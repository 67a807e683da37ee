// Lines that join a name and a text read in another direction, and a check that a shown line orders its parts each as
// a paragraph of its own.
#pragma once

#include "Platform/Engine/Nodes/Label.h"
#include "Tests/Support/Player.h"

#include <string>
#include <vector>

// A name and what it said: as one paragraph, the Urdu message's "!" stands at the far right, and with the Urdu name,
// the Chinese message's "!" at its start. The line is read in the direction of the name, and of the message after a
// name without letters: after a name read from right to left, the colon stands at its left and the message further
// left, so that a reader of Urdu meets the name first.
struct MixedLine {
    std::string name, message;
    bool nameFromRight, messageFromRight;

    std::string shown() const { return name + ":" + message; }
    // As they stand from left to right.
    std::vector<std::string> parts() const {
        if (nameFromRight) return {message, ":", name};
        return {name, ":", message};
    }
};
inline const MixedLine kMixedLines[] = {
    {"Guest 7103", "میرا نام Ali ہے، 500 جیتے!", false, true},
    {"علی", "你好，朋友!", true, false},
    {"آصف علی", "سب کو سلام، 500 جیتے!", true, true},
};

// Whether the line looks as its parts do, each laid out alone and set side by side from the left of its text, in the
// order given. For the look the parts stand in for the line.
inline bool looksAsItsParts(Player& player, const engine::Appearance& line, const std::vector<std::string>& parts) {
    auto* label = const_cast<engine::Label*>(dynamic_cast<const engine::Label*>(line.node));
    if (!label) return false;
    const engine::Image shown = player.pixels();

    engine::Node& holder = *label->parent();
    engine::Point pen = holder.toNodeSpace(line.bounds.origin);
    std::vector<engine::Ref<engine::Label>> alone;
    for (const std::string& part : parts) {
        engine::Label* piece = engine::Label::create(part, "Arial", label->fontSize());
        piece->setAnchor({0, 0});
        piece->setPosition(pen);
        piece->setColor(label->color());
        holder.addChild(piece, label->zOrder());
        pen.x += piece->contentSize().width;
        alone.emplace_back(piece);
    }
    label->setVisible(false);
    const bool same = player.pixels().pixels == shown.pixels;
    label->setVisible(true);
    for (engine::Label* piece : alone) holder.removeChild(piece);
    return same;
}
