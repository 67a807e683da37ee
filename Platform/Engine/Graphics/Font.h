// One face at one size, with the glyphs that have been asked of it. Measures are in picture pixels.
#pragma once

#include "Platform/Engine/Graphics/Texture.h"

#include <SDL_ttf.h>

#include <string_view>
#include <unordered_map>

namespace engine {

class Font {
public:
    struct Glyph {
        // Null for a blank.
        Ref<Texture> texture;
        // From the pen on the base line.
        Rect bounds;
        int advance = 0;
    };

    // Every name gives the one sans-serif face, in bold if the name says so. Fonts live as long as the process.
    static Font& get(std::string_view name, int pixelSize);

    int ascent() const { return m_ascent; }
    int lineHeight() const { return m_lineHeight; }
    // From the fall-back face if need be; a character that neither has looks like the replacement mark.
    const Glyph& glyph(char32_t character);

private:
    Font(const char* file, int pixelSize);
    TTF_Font* faceWith(char32_t character);

    int m_pixelSize;
    int m_ascent;
    int m_lineHeight;
    TTF_Font* m_face;
    std::optional<TTF_Font*> m_fallback;
    std::unordered_map<char32_t, Glyph> m_glyphs;
};

} // namespace engine
