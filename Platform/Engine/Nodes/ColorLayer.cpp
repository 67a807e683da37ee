/*
 * Fills the layer's rectangle with the colour and opacity that the node holds. Both are read at
 * each draw, as is the content size, so a later change of any of them needs no further step.
 */
#include "Platform/Engine/Nodes/ColorLayer.h"

#include "Platform/Engine/Graphics/Renderer.h"

namespace engine {

ColorLayer* ColorLayer::create(Color color, std::uint8_t opacity) {
    return make<ColorLayer>(color, opacity);
}

ColorLayer* ColorLayer::create(Color color, std::uint8_t opacity, Size size) {
    ColorLayer* layer = create(color, opacity);
    layer->setContentSize(size);
    return layer;
}

ColorLayer::ColorLayer(Color color, std::uint8_t opacity) {
    setTinting(Tinting::Self);
    Node::setColor(color);
    Node::setOpacity(opacity);
}

void ColorLayer::draw(Renderer& renderer, const Transform& toWorld) {
    renderer.fill(toWorld, {{}, contentSize()}, {color(), opacity()});
}

} // namespace engine
