// A picture that takes any content size by stretching its middle and keeping its corners.
#pragma once

#include "Platform/Engine/Nodes/Sprite.h"

namespace engine {

class NineSlice : public Sprite {
public:
    // Null if the file is missing. The middle is the picture's middle third unless given (points from its top left).
    static NineSlice* create(std::string_view file);
    static NineSlice* create(std::string_view file, const Rect& middle);

protected:
    void draw(Renderer& renderer, const Transform& toWorld) override;

private:
    std::optional<Rect> m_middle;
};

} // namespace engine
