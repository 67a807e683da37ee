/*
 * Fades a node and what it holds by giving each its own action, while the layer runs a delay of
 * the same length and then reports the end.
 */
#include "Classes/AppFrame/Widgets/GCGameLayer.h"

#include "Platform/Engine/Nodes/ColorLayer.h"

using namespace engine;

namespace {

void fadeTree(Node& node, ActionPtr (*fade)(float), float seconds, std::uint8_t startOpacity) {
    if (node.acceptsOpacity()) {
        node.setOpacity(startOpacity);
        node.runAction(fade(seconds));
    }
    for (Node* child : node.children()) {
        // Only children are tested, so a colour layer given as the starting node is itself faded
        // if it accepts opacity.
        if (!dynamic_cast<ColorLayer*>(child)) fadeTree(*child, fade, seconds, startOpacity);
    }
}

} // namespace

void GCGameLayer::onExit() {
    Layer::onExit();
    removeAllChildren();
    unscheduleAll();
}

void GCGameLayer::PlayFadeIn(Node* node, float seconds, std::uint8_t startOpacity) {
    fadeTree(*node, action::fadeIn, seconds, startOpacity);
    runAction(action::sequence(action::delay(seconds), action::call([this] { CallBackFadeInEnd(); })));
}

void GCGameLayer::PlayFadeOut(Node* node, float seconds, std::uint8_t startOpacity) {
    fadeTree(*node, action::fadeOut, seconds, startOpacity);
    runAction(action::sequence(action::delay(seconds), action::call([this] { CallBackFadeOutEnd(); })));
}
