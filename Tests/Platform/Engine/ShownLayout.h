// All that a label shows of a layout, to compare two layouts by.
#pragma once

#include "Platform/Engine/Graphics/TextLayout.h"

#include <tuple>
#include <utility>
#include <vector>

// Where each glyph is drawn, and those still to be drawn.
inline auto shownOf(const engine::TextLayout& layout) {
    std::vector<std::pair<const engine::Texture*, engine::Rect>> glyphs;
    for (const engine::TextLayout::PlacedGlyph& glyph : layout.glyphs) glyphs.emplace_back(glyph.texture, glyph.bounds);
    std::vector<std::pair<std::size_t, const engine::Face::Glyph*>> pending;
    for (const engine::TextLayout::PendingGlyph& glyph : layout.pending) pending.emplace_back(glyph.at, glyph.glyph);
    return std::tuple(layout.size, glyphs, pending);
}
