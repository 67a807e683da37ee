#include "Platform/Engine/Graphics/Face.h"

#include "Platform/Engine/Services/Files.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb-ft.h>
#include <hb-ot.h>
#include <hb.h>

#include <algorithm>
#include <cmath>
#include <deque>

namespace engine {
namespace {

// Light hinting, which leaves the shapes' widths alone, as the labels have always been drawn.
constexpr FT_Int32 kOutlineLoad = FT_LOAD_TARGET_LIGHT;

FT_Int32 loadFlagsOf(FT_Face face) {
    return FT_HAS_COLOR(face) ? FT_LOAD_COLOR : kOutlineLoad;
}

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

// How much drawing of new glyphs a frame takes on before the glyphs that it has not drawn yet wait for the frames that
// follow, in outline glyphs: some 12 to 40 ms on a desktop processor. A colour glyph counts as 8, being a picture to
// decode and to scale (some 170 us, against 12 to 40 us for an outline glyph), so that a frame draws up to 128 of them.
// The busiest frames of the game's own screens draw about a hundred glyphs, a screen repeating few letters, so that
// they are whole in their first frame; a horn of 1,228 distinct emoji, which held one frame for half a second, is drawn
// over nine frames, and one of 4,000 distinct Chinese characters over four. A glyph that waits is measured at once all
// the same, from what costs little to read: a picture's metrics, an outline's unhinted advance.
constexpr int kFrameGlyphWork = 1024;
constexpr int kColourGlyphWork = 8;

struct Waiting {
    Face* face;
    unsigned index;
};

// Counted rather than timed, so that the same text is drawn in the same frames on any machine.
struct GlyphWork {
    int left = kFrameGlyphWork;
    std::deque<Waiting> waiting;
};

GlyphWork& glyphWork() {
    static auto* const work = new GlyphWork;
    return *work;
}

int workOf(const Face::Glyph& glyph) {
    return glyph.isColoured ? kColourGlyphWork : 1;
}

// Into the face's slot, whole: the costly part of drawing a glyph, done once for each, and again only to bring it back
// after a lost context.
bool read(FT_Face face, unsigned index) {
    return FT_Load_Glyph(face, index, loadFlagsOf(face)) == 0;
}

// Into the face's slot, as little of the glyph as gives its advance as drawn: a picture's metrics, which come without
// the picture; an outline unscaled, which leaves out the costly scaling and hinting of every point. Light hinting
// leaves an outline's advance as it is but for rounding it to whole pixels, so that it is the unhinted one rounded.
std::optional<int> cheapAdvanceOf(FT_Face face, unsigned index, double scale) {
    if (FT_HAS_COLOR(face)) {
        if (FT_Load_Glyph(face, index, loadFlagsOf(face) | FT_LOAD_BITMAP_METRICS_ONLY) != 0) return std::nullopt;
        return static_cast<int>(std::lround(face->glyph->metrics.horiAdvance * scale / 64));
    }
    if (FT_Load_Glyph(face, index, FT_LOAD_NO_SCALE) != 0) return std::nullopt;
    return static_cast<int>((FT_MulFix(face->glyph->metrics.horiAdvance, face->size->metrics.x_scale) + 32) >> 6);
}

struct Ink {
    Image image;
    // The top left of the picture, from the pen on the base line, upwards.
    int left;
    int top;
};

// FreeType's pixels, premultiplied: a colour picture's in blue, green, red and alpha, or a shape's in coverage alone.
Image::Pixel grey(const unsigned char* row, int x) {
    return {row[x], row[x], row[x], row[x]};
}

Image::Pixel colour(const unsigned char* row, int x) {
    const unsigned char* bgra = row + 4 * x;
    return {bgra[2], bgra[1], bgra[0], bgra[3]};
}

// What each pixel of a row `to` long takes of a row `from` long, when it is the mean of the part that it covers: from
// which pixel on, and how much of each, in 1/`to` of a pixel, so that the shares are whole numbers that add up to
// `from`.
struct Covers {
    struct Cover {
        int first;
        int count;
        // Into `shares`.
        std::size_t shares;
    };
    std::vector<Cover> pixels;
    std::vector<std::uint32_t> shares;
};

Covers coversOf(int from, int to) {
    Covers covers;
    covers.pixels.reserve(static_cast<std::size_t>(to));
    for (long at = 0; at < to; ++at) {
        const long left = at * from, right = left + from;
        Covers::Cover cover{static_cast<int>(left / to), 0, covers.shares.size()};
        for (long pixel = cover.first; pixel * to < right; ++pixel, ++cover.count)
            covers.shares.push_back(
                static_cast<std::uint32_t>(std::min(right, (pixel + 1) * to) - std::max(left, pixel * to)));
        covers.pixels.push_back(cover);
    }
    return covers;
}

using Sums = std::array<std::uint32_t, 4>;

// Each row of the bitmap scaled across, in sums of shares.
template <Image::Pixel (*read)(const unsigned char* row, int x)>
std::vector<Sums> scaledAcross(const FT_Bitmap& bitmap, const Covers& across) {
    std::vector<Sums> rows;
    rows.reserve(across.pixels.size() * bitmap.rows);
    for (unsigned y = 0; y < bitmap.rows; ++y) {
        const unsigned char* row = bitmap.buffer + static_cast<std::ptrdiff_t>(y) * bitmap.pitch;
        for (const Covers::Cover& cover : across.pixels) {
            const std::uint32_t* share = &across.shares[cover.shares];
            std::uint32_t red = 0, green = 0, blue = 0, alpha = 0;
            for (int n = 0; n < cover.count; ++n) {
                const Image::Pixel pixel = read(row, cover.first + n);
                red += share[n] * pixel[0];
                green += share[n] * pixel[1];
                blue += share[n] * pixel[2];
                alpha += share[n] * pixel[3];
            }
            rows.push_back({red, green, blue, alpha});
        }
    }
    return rows;
}

// The largest picture that `scaled` takes, in pixels: then its sums fit in 32 bits, and its division is exact. A colour
// face's pictures are at most 255 pixels a side, since their metrics are bytes.
constexpr unsigned kLargestScaled = 1 << 23;

// Each pixel the mean of the part of the bitmap that it covers, in whole numbers, across each row and then down.
Image scaled(const FT_Bitmap& bitmap, int width, int height) {
    const Covers across = coversOf(static_cast<int>(bitmap.width), width);
    const Covers down = coversOf(static_cast<int>(bitmap.rows), height);
    const std::vector<Sums> rows = bitmap.pixel_mode == FT_PIXEL_MODE_GRAY ? scaledAcross<grey>(bitmap, across)
                                                                           : scaledAcross<colour>(bitmap, across);
    // Rounded to the nearest, through a multiplication and a shift that give the quotient exactly at these sizes.
    const std::uint64_t area = std::uint64_t{bitmap.width} * bitmap.rows;
    const std::uint64_t reciprocal = ((std::uint64_t{1} << 55) + area - 1) / area;
    const auto mean = [&](std::uint32_t sum) {
        return static_cast<std::uint8_t>(((sum + area / 2) * reciprocal) >> 55);
    };
    Image to{width, height, {}};
    to.pixels.reserve(static_cast<std::size_t>(width) * height);
    for (const Covers::Cover& cover : down.pixels) {
        const std::uint32_t* share = &down.shares[cover.shares];
        for (int x = 0; x < width; ++x) {
            std::uint32_t red = 0, green = 0, blue = 0, alpha = 0;
            for (int n = 0; n < cover.count; ++n) {
                const Sums& across = rows[static_cast<std::size_t>(cover.first + n) * width + x];
                red += share[n] * across[0];
                green += share[n] * across[1];
                blue += share[n] * across[2];
                alpha += share[n] * across[3];
            }
            to.pixels.push_back({mean(red), mean(green), mean(blue), mean(alpha)});
        }
    }
    return to;
}

// The picture of the glyph that the face's slot holds, as FreeType draws it, premultiplied, scaled, and cut down to its
// ink and a clear pixel all round.
std::optional<Ink> inkOf(FT_Face face, double scale) {
    FT_GlyphSlot slot = face->glyph;
    if (slot->format != FT_GLYPH_FORMAT_BITMAP && FT_Render_Glyph(slot, FT_RENDER_MODE_LIGHT) != 0) return std::nullopt;
    const FT_Bitmap& bitmap = slot->bitmap;
    const int width = static_cast<int>(bitmap.width), height = static_cast<int>(bitmap.rows);
    const bool isKnown = bitmap.pixel_mode == FT_PIXEL_MODE_BGRA || bitmap.pixel_mode == FT_PIXEL_MODE_GRAY;
    if (width == 0 || height == 0 || !isKnown) return std::nullopt;

    Image whole;
    int left = slot->bitmap_left, top = slot->bitmap_top;
    if (scale != 1) {
        if (bitmap.width * bitmap.rows > kLargestScaled) return std::nullopt;
        whole = scaled(bitmap, std::max(1, static_cast<int>(std::lround(width * scale))),
                       std::max(1, static_cast<int>(std::lround(height * scale))));
        left = static_cast<int>(std::lround(left * scale));
        top = static_cast<int>(std::lround(top * scale));
    } else {
        whole = {width, height, {}};
        whole.pixels.reserve(static_cast<std::size_t>(width) * height);
        for (int y = 0; y < height; ++y) {
            const unsigned char* row = bitmap.buffer + static_cast<std::ptrdiff_t>(y) * bitmap.pitch;
            for (int x = 0; x < width; ++x)
                whole.pixels.push_back(bitmap.pixel_mode == FT_PIXEL_MODE_GRAY ? grey(row, x) : colour(row, x));
        }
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
    hb_ft_font_set_load_flags(outlines, loadFlagsOf(face));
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
    std::erase_if(glyphWork().waiting, [this](const Waiting& waiting) { return waiting.face == this; });
    hb_font_destroy(m_shaper);
    FT_Done_Face(m_face);
}

void Face::startFrame() {
    GlyphWork& work = glyphWork();
    work.left = kFrameGlyphWork;
    while (!work.waiting.empty() && work.left > 0) {
        const auto [face, index] = work.waiting.front();
        work.waiting.pop_front();
        Glyph& glyph = face->m_glyphs.at(index);
        work.left -= workOf(glyph);
        if (read(face->m_face, index)) {
            face->draw(index, glyph);
        } else {
            glyph.isDrawn = true;
        }
    }
}

unsigned Face::indexOf(char32_t character) const {
    return FT_Get_Char_Index(m_face, character);
}

bool Face::drawsAsMark(char32_t character) const {
    const unsigned index = indexOf(character);
    return index != 0 &&
           hb_ot_layout_get_glyph_class(hb_font_get_face(m_shaper), index) == HB_OT_LAYOUT_GLYPH_CLASS_MARK;
}

const Face::Glyph& Face::glyph(unsigned index) {
    if (const auto found = m_glyphs.find(index); found != m_glyphs.end()) return found->second;
    Glyph& glyph = m_glyphs[index];
    glyph.isColoured = FT_HAS_COLOR(m_face);
    GlyphWork& work = glyphWork();
    if (work.left <= 0) {
        const std::optional<int> advance = cheapAdvanceOf(m_face, index, m_scale);
        glyph.advance = advance.value_or(0);
        glyph.isDrawn = !advance;
        if (advance) work.waiting.push_back({this, index});
        return glyph;
    }
    if (!read(m_face, index)) {
        glyph.isDrawn = true;
        return glyph;
    }
    glyph.advance = glyph.isColoured ? static_cast<int>(std::lround(m_face->glyph->metrics.horiAdvance * m_scale / 64))
                                     : ceilOfPixels(m_face->glyph->metrics.horiAdvance);
    work.left -= workOf(glyph);
    draw(index, glyph);
    return glyph;
}

void Face::draw(unsigned index, Glyph& glyph) {
    glyph.isDrawn = true;
    std::optional<Ink> ink = inkOf(m_face, m_scale);
    if (!ink) return;

    glyph.bounds = {ink->left, ink->top - ink->image.height, ink->image.width, ink->image.height};
    // The glyph lives as long as its face, and its face as long as its pictures.
    const auto again = [face = m_face, index, scale = m_scale]() -> std::optional<Image> {
        if (!read(face, index)) return std::nullopt;
        std::optional<Ink> redrawn = inkOf(face, scale);
        return redrawn ? std::optional(std::move(redrawn->image)) : std::nullopt;
    };
    glyph.texture = make<Texture>("", std::move(ink->image), again, Texture::Packing::InAtlas);
}

} // namespace engine
