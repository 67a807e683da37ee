// Shows a percentage of a picture, as a bar or as a sweep about its centre.
#pragma once

#include "Platform/Engine/Nodes/Sprite.h"

namespace engine {

class ProgressTimer : public Sprite {
public:
    // Sweeps start at the top.
    enum class Shape { BarFromLeft, Clockwise, Anticlockwise };

    // Null if the file is missing. Starts at 0 per cent.
    static ProgressTimer* create(std::string_view file, Shape shape);

    float percentage() const { return m_percentage; }
    // Kept within 0 to 100.
    void setPercentage(float percentage);

protected:
    void draw(Renderer& renderer, const Transform& toWorld) override;

private:
    void drawBar(Renderer& renderer, const Transform& toWorld);
    void drawSweep(Renderer& renderer, const Transform& toWorld);

    Shape m_shape = Shape::BarFromLeft;
    float m_percentage = 0;
};

} // namespace engine
