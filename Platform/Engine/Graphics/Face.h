// One font file at one pixel size, read by FreeType and shaped by HarfBuzz, with the glyphs that have been asked of it.
// Measures are in picture pixels.
#pragma once

#include "Platform/Engine/Graphics/Texture.h"

#include <memory>
#include <unordered_map>

using FT_Face = struct FT_FaceRec_*;
using hb_font_t = struct hb_font_t;

namespace engine {

class Face {
public:
    struct Glyph {
        // Null for a blank, and until the glyph is drawn.
        Ref<Texture> texture;
        // From the pen on the base line; known once the glyph is drawn.
        Rect bounds;
        int advance = 0;
        // In its own colours, which a label's colour leaves as they are; other glyphs are white.
        bool isColoured = false;
        bool isDrawn = false;
    };

    // Nothing if the file is missing or is no font. A face of pictures, such as colour emoji, is scaled to the size.
    static std::unique_ptr<Face> open(const char* file, int pixelSize);
    ~Face();
    Face(const Face&) = delete;
    Face& operator=(const Face&) = delete;

    // Gives a new frame its time for drawing glyphs, and spends it first on those that earlier frames left undrawn.
    static void startFrame();

    // 0 for a character that the face does not have.
    unsigned indexOf(char32_t character) const;
    // Whether the face draws a character that it has as a mark, which shaping attaches to what stands before it.
    bool drawsAsMark(char32_t character) const;
    // Measured at once, and drawn while the frame has time for it, or else in a frame that follows, in the order asked
    // for. The reference stays valid and sees the glyph drawn.
    const Glyph& glyph(unsigned index);
    // Its advances are those of `glyph`, so that text shaped with it lines up with the glyphs drawn.
    hb_font_t* shaper() const { return m_shaper; }

private:
    Face(FT_Face face, int pixelSize);
    // From the glyph that the face's slot holds.
    void draw(unsigned index, Glyph& glyph);

    FT_Face m_face;
    // 1 for an outline face; for a face of pictures, the size over that of its pictures.
    double m_scale = 1;
    hb_font_t* m_shaper = nullptr;
    std::unordered_map<unsigned, Glyph> m_glyphs;
};

} // namespace engine
