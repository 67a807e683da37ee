// A layer filled with one colour.
#pragma once

#include "Platform/Engine/Nodes/Layer.h"

namespace engine {

class ColorLayer : public Layer {
public:
    static ColorLayer* create(Color color, std::uint8_t opacity);
    static ColorLayer* create(Color color, std::uint8_t opacity, Size size);
    // Without arguments the layer is black at opacity 0, so it shows nothing until it is given an
    // opacity.
    explicit ColorLayer(Color color = kBlack, std::uint8_t opacity = 0);

protected:
    void draw(Renderer& renderer, const Transform& toWorld) override;
};

} // namespace engine
