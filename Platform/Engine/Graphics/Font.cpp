#include "Platform/Engine/Graphics/Font.h"

#include "Platform/Engine/Graphics/Surface.h"
#include "Platform/Engine/Services/Files.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace engine {
namespace {

constexpr const char* kRegularFile = "fonts/Regular.ttf";
constexpr const char* kBoldFile = "fonts/Bold.ttf";
constexpr const char* kFallbackFile = "fonts/Fallback.ttc";

// Of the size: the metrics that the layouts were made for.
constexpr float kAscent = 0.905f;
constexpr float kLineHeight = 1.149f;

// In order of preference, for a character that no face has.
constexpr char32_t kReplacementMarks[] = {U'\uFFFD', U'\u25A1', U'?'};

TTF_Font* open(const char* file, int pixelSize) {
    const std::string path = Files::shared().require(file);
    if (path.empty() || (!TTF_WasInit() && TTF_Init() != 0)) return nullptr;
    TTF_Font* face = TTF_OpenFont(path.c_str(), pixelSize);
    if (face) TTF_SetFontHinting(face, TTF_HINTING_LIGHT);
    return face;
}

struct Ink {
    Image image;
    // In the whole line-high picture of the glyph, from its top left.
    int left;
    int top;
};

// The glyph in white, cut down to its ink and a clear pixel all round.
std::optional<Ink> inkOf(TTF_Font* face, char32_t character) {
    const std::optional<Image> whole =
        imageOf(Surface(TTF_RenderGlyph32_Blended(face, character, {255, 255, 255, 255})));
    if (!whole) return std::nullopt;

    int left = whole->width, right = -1, top = whole->height, bottom = -1;
    for (int y = 0; y < whole->height; ++y) {
        for (int x = 0; x < whole->width; ++x) {
            if (whole->at(x, y)[3] == 0) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = y;
        }
    }
    if (right < 0) return std::nullopt;

    Ink ink{{right - left + 3, bottom - top + 3}, left - 1, top - 1};
    for (int y = top - 1; y <= bottom + 1; ++y) {
        for (int x = left - 1; x <= right + 1; ++x) {
            const bool inside = x >= left && x <= right && y >= top && y <= bottom;
            const std::uint8_t alpha = inside ? whole->at(x, y)[3] : 0;
            ink.image.pixels.push_back({alpha, alpha, alpha, alpha});
        }
    }
    return ink;
}

Font::Glyph render(TTF_Font* face, char32_t character) {
    Font::Glyph glyph;
    int minX = 0, maxY = 0;
    if (TTF_GlyphMetrics32(face, character, &minX, nullptr, nullptr, &maxY, &glyph.advance) != 0) return glyph;
    std::optional<Ink> ink = inkOf(face, character);
    if (!ink) return glyph;

    // The whole picture starts at the pen and at the ascent, unless the glyph reaches beyond them.
    const int top = std::max(TTF_FontAscent(face), maxY) - ink->top;
    glyph.bounds = {std::min(minX, 0) + ink->left, top - ink->image.height, ink->image.width, ink->image.height};
    const auto again = [face, character]() -> std::optional<Image> {
        std::optional<Ink> redrawn = inkOf(face, character);
        return redrawn ? std::optional(std::move(redrawn->image)) : std::nullopt;
    };
    glyph.texture = make<Texture>("", std::move(ink->image), again, Texture::Packing::InAtlas);
    return glyph;
}

} // namespace

Font& Font::get(std::string_view name, int pixelSize) {
    static auto* const fonts = new std::map<std::pair<bool, int>, Font>;
    const std::pair key(name.find("Bold") != std::string_view::npos, std::max(pixelSize, 1));
    auto found = fonts->find(key);
    if (found == fonts->end())
        found = fonts->emplace(key, Font(key.first ? kBoldFile : kRegularFile, key.second)).first;
    return found->second;
}

Font::Font(const char* file, int pixelSize)
    : m_pixelSize(pixelSize), m_ascent(static_cast<int>(std::lround(pixelSize * kAscent))),
      m_lineHeight(static_cast<int>(std::lround(pixelSize * kLineHeight))), m_face(open(file, pixelSize)) {}

TTF_Font* Font::faceWith(char32_t character) {
    if (m_face && TTF_GlyphIsProvided32(m_face, character)) return m_face;
    if (!m_fallback) m_fallback = open(kFallbackFile, m_pixelSize);
    return *m_fallback && TTF_GlyphIsProvided32(*m_fallback, character) ? *m_fallback : nullptr;
}

const Font::Glyph& Font::glyph(char32_t character) {
    if (const auto found = m_glyphs.find(character); found != m_glyphs.end()) return found->second;
    if (TTF_Font* face = faceWith(character)) return m_glyphs[character] = render(face, character);
    for (const char32_t mark : kReplacementMarks) {
        if (faceWith(mark)) return glyph(mark);
    }
    return m_glyphs[0];
}

} // namespace engine
