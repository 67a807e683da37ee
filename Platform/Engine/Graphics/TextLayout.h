// Breaks a UTF-8 text into lines and places its glyphs.
#pragma once

#include "Platform/Engine/Core/Geometry.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Texture;

enum class Align { Left, Centre, Right };
enum class VerticalAlign { Top, Centre, Bottom };

struct TextStyle {
    std::string font;
    float fontSize = 12;
    Size box;
    Align align = Align::Centre;
    VerticalAlign verticalAlign = VerticalAlign::Top;
};

struct TextLayout {
    struct PlacedGlyph {
        // Owned by the font, which lives as long as the process.
        Texture* texture;
        Rect bounds;
    };

    static TextLayout of(std::string_view text, const TextStyle& style);

    Size size;
    // What the lines cover of that size.
    Rect textBounds;
    Rect caret;
    std::vector<PlacedGlyph> glyphs;
};

} // namespace engine
