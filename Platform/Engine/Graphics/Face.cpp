#include "Platform/Engine/Graphics/Face.h"

#include "Platform/Engine/Services/Files.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb-ft.h>
#include <hb.h>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Light hinting, which leaves the shapes' widths alone, as the labels have always been drawn.
constexpr FT_Int32 kOutlineLoad = FT_LOAD_TARGET_LIGHT;

FT_Library library() {
    static FT_Library const shared = [] {
        FT_Library made = nullptr;
        return FT_Init_FreeType(&made) == 0 ? made : nullptr;
    }();
    return shared;
}

int ceilOfPixels(FT_Pos distance) {
    return static_cast<int>((distance + 63) >> 6);
}

struct Ink {
    Image image;
    // The top left of the picture, from the pen on the base line, upwards.
    int left;
    int top;
};

// Each pixel the mean of the part of `from` that it covers.
Image scaled(const Image& from, int width, int height) {
    Image to{width, height, {}};
    to.pixels.reserve(static_cast<std::size_t>(width) * height);
    const double stepX = static_cast<double>(from.width) / width;
    const double stepY = static_cast<double>(from.height) / height;
    for (int y = 0; y < height; ++y) {
        const double top = y * stepY, bottom = (y + 1) * stepY;
        for (int x = 0; x < width; ++x) {
            const double left = x * stepX, right = (x + 1) * stepX;
            std::array<double, 4> sum{};
            for (int fromY = static_cast<int>(top); fromY < std::min<double>(from.height, std::ceil(bottom)); ++fromY) {
                const double high = std::min<double>(bottom, fromY + 1) - std::max<double>(top, fromY);
                for (int fromX = static_cast<int>(left); fromX < std::min<double>(from.width, std::ceil(right));
                     ++fromX) {
                    const double share = high * (std::min<double>(right, fromX + 1) - std::max<double>(left, fromX));
                    for (std::size_t channel = 0; channel < 4; ++channel)
                        sum[channel] += share * from.at(fromX, fromY)[channel];
                }
            }
            Image::Pixel pixel;
            for (std::size_t channel = 0; channel < 4; ++channel)
                pixel[channel] =
                    static_cast<std::uint8_t>(std::lround(std::min(255.0, sum[channel] / (stepX * stepY))));
            to.pixels.push_back(pixel);
        }
    }
    return to;
}

// The picture of a glyph as FreeType draws it, premultiplied, scaled, and cut down to its ink and a clear pixel all
// round.
std::optional<Ink> inkOf(FT_Face face, unsigned index, double scale) {
    const bool isColoured = FT_HAS_COLOR(face);
    if (FT_Load_Glyph(face, index, isColoured ? FT_LOAD_COLOR : kOutlineLoad) != 0) return std::nullopt;
    FT_GlyphSlot slot = face->glyph;
    if (slot->format != FT_GLYPH_FORMAT_BITMAP && FT_Render_Glyph(slot, FT_RENDER_MODE_LIGHT) != 0) return std::nullopt;
    const FT_Bitmap& bitmap = slot->bitmap;
    const int width = static_cast<int>(bitmap.width), height = static_cast<int>(bitmap.rows);
    if (width == 0 || height == 0) return std::nullopt;

    Image whole{width, height, {}};
    whole.pixels.reserve(static_cast<std::size_t>(width) * height);
    for (int y = 0; y < height; ++y) {
        const unsigned char* row = bitmap.buffer + static_cast<std::ptrdiff_t>(y) * bitmap.pitch;
        for (int x = 0; x < width; ++x) {
            if (bitmap.pixel_mode == FT_PIXEL_MODE_BGRA) {
                const unsigned char* bgra = row + 4 * x;
                whole.pixels.push_back({bgra[2], bgra[1], bgra[0], bgra[3]});
            } else if (bitmap.pixel_mode == FT_PIXEL_MODE_GRAY) {
                whole.pixels.push_back({row[x], row[x], row[x], row[x]});
            } else {
                return std::nullopt;
            }
        }
    }
    int left = slot->bitmap_left, top = slot->bitmap_top;
    if (scale != 1) {
        whole = scaled(whole, std::max(1, static_cast<int>(std::lround(width * scale))),
                       std::max(1, static_cast<int>(std::lround(height * scale))));
        left = static_cast<int>(std::lround(left * scale));
        top = static_cast<int>(std::lround(top * scale));
    }

    int inkLeft = whole.width, inkRight = -1, inkTop = whole.height, inkBottom = -1;
    for (int y = 0; y < whole.height; ++y) {
        for (int x = 0; x < whole.width; ++x) {
            if (whole.at(x, y)[3] == 0) continue;
            inkLeft = std::min(inkLeft, x);
            inkRight = std::max(inkRight, x);
            inkTop = std::min(inkTop, y);
            inkBottom = y;
        }
    }
    if (inkRight < 0) return std::nullopt;

    Ink ink{{inkRight - inkLeft + 3, inkBottom - inkTop + 3, {}}, left + inkLeft - 1, top - inkTop + 1};
    ink.image.pixels.reserve(static_cast<std::size_t>(ink.image.width) * ink.image.height);
    for (int y = inkTop - 1; y <= inkBottom + 1; ++y) {
        for (int x = inkLeft - 1; x <= inkRight + 1; ++x) {
            const bool inside = x >= inkLeft && x <= inkRight && y >= inkTop && y <= inkBottom;
            ink.image.pixels.push_back(inside ? whole.at(x, y) : Image::Pixel{});
        }
    }
    return ink;
}

hb_position_t advanceOf(hb_font_t*, void* face, hb_codepoint_t index, void*) {
    return static_cast<Face*>(face)->glyph(index).advance * 64;
}

hb_font_funcs_t* advances() {
    static hb_font_funcs_t* const funcs = [] {
        hb_font_funcs_t* made = hb_font_funcs_create();
        hb_font_funcs_set_glyph_h_advance_func(made, advanceOf, nullptr, nullptr);
        hb_font_funcs_make_immutable(made);
        return made;
    }();
    return funcs;
}

} // namespace

std::unique_ptr<Face> Face::open(const char* file, int pixelSize) {
    const std::string path = Files::shared().require(file);
    FT_Face face = nullptr;
    if (path.empty() || !library() || FT_New_Face(library(), path.c_str(), 0, &face) != 0) return nullptr;
    const bool isSized = FT_IS_SCALABLE(face) ? FT_Set_Char_Size(face, 0, pixelSize * 64, 0, 0) == 0
                                              : face->num_fixed_sizes > 0 && FT_Select_Size(face, 0) == 0;
    if (!isSized) {
        FT_Done_Face(face);
        return nullptr;
    }
    return std::unique_ptr<Face>(new Face(face, pixelSize));
}

Face::Face(FT_Face face, int pixelSize) : m_face(face) {
    if (!FT_IS_SCALABLE(face) && face->size->metrics.y_ppem > 0)
        m_scale = static_cast<double>(pixelSize) / face->size->metrics.y_ppem;
    hb_font_t* outlines = hb_ft_font_create_referenced(face);
    hb_ft_font_set_load_flags(outlines, FT_HAS_COLOR(face) ? FT_LOAD_COLOR : kOutlineLoad);
    // Its own scale, so that HarfBuzz's offsets come at the size drawn, and its own advances.
    m_shaper = hb_font_create_sub_font(outlines);
    hb_font_destroy(outlines);
    int scaleX = 0, scaleY = 0;
    hb_font_get_scale(m_shaper, &scaleX, &scaleY);
    hb_font_set_scale(m_shaper, static_cast<int>(std::lround(scaleX * m_scale)),
                      static_cast<int>(std::lround(scaleY * m_scale)));
    hb_font_set_funcs(m_shaper, advances(), this, nullptr);
}

Face::~Face() {
    hb_font_destroy(m_shaper);
    FT_Done_Face(m_face);
}

unsigned Face::indexOf(char32_t character) const {
    return FT_Get_Char_Index(m_face, character);
}

const Face::Glyph& Face::glyph(unsigned index) {
    if (const auto found = m_glyphs.find(index); found != m_glyphs.end()) return found->second;
    return m_glyphs[index] = render(index);
}

Face::Glyph Face::render(unsigned index) const {
    Glyph glyph;
    glyph.isColoured = FT_HAS_COLOR(m_face);
    if (FT_Load_Glyph(m_face, index, glyph.isColoured ? FT_LOAD_COLOR : kOutlineLoad) != 0) return glyph;
    glyph.advance = glyph.isColoured ? static_cast<int>(std::lround(m_face->glyph->metrics.horiAdvance * m_scale / 64))
                                     : ceilOfPixels(m_face->glyph->metrics.horiAdvance);
    std::optional<Ink> ink = inkOf(m_face, index, m_scale);
    if (!ink) return glyph;

    glyph.bounds = {ink->left, ink->top - ink->image.height, ink->image.width, ink->image.height};
    const auto again = [face = m_face, index, scale = m_scale]() -> std::optional<Image> {
        std::optional<Ink> redrawn = inkOf(face, index, scale);
        return redrawn ? std::optional(std::move(redrawn->image)) : std::nullopt;
    };
    glyph.texture = make<Texture>("", std::move(ink->image), again, Texture::Packing::InAtlas);
    return glyph;
}

} // namespace engine
