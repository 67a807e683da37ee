/*
 * Cuts a picture into three rows and three columns and draws each cell as its own quad. Corners
 * keep their size, edges stretch along one axis and the middle along both. `cutsOf` finds the cuts
 * for one axis at a time, and `draw` combines the two sets.
 */
#include "Platform/Engine/Nodes/NineSlice.h"

#include "Platform/Engine/Graphics/Renderer.h"

#include <algorithm>
#include <array>

namespace engine {
namespace {

// The four cuts along one axis: as fractions of the picture, and in points of the drawn length.
struct Cuts {
    std::array<float, 4> source;
    std::array<float, 4> drawn;
};

// A picture 30 long with its middle at 10 for 10, drawn 100 long, is cut at 0, 10, 90 and 100.
// Drawn only 10 long, both ends shrink by half and the cuts are 0, 5, 5 and 10, which leaves the
// middle empty.
Cuts cutsOf(float pictureLength, float middleStart, float middleLength, float length) {
    const float before = middleStart;
    const float after = pictureLength - middleStart - middleLength;
    // Too short for both ends: they shrink alike.
    const float shrink = before + after > length ? length / (before + after) : 1;
    return {{0, before / pictureLength, 1 - after / pictureLength, 1},
            {0, before * shrink, length - after * shrink, length}};
}

} // namespace

NineSlice* NineSlice::create(std::string_view file) {
    auto* slice = make<NineSlice>();
    return slice->setPicture(file) ? slice : nullptr;
}

NineSlice* NineSlice::create(std::string_view file, const Rect& middle) {
    NineSlice* slice = create(file);
    // An empty middle counts as none given, so the middle third is used.
    if (slice && !middle.isEmpty()) slice->m_middle = middle;
    return slice;
}

void NineSlice::draw(Renderer& renderer, const Transform& toWorld) {
    const Size size = contentSize();
    if (!texture() || size.width <= 0 || size.height <= 0) return;
    const Size whole = texture()->size();
    const Size third(whole.width / 3, whole.height / 3);
    // A middle that reaches past the picture is trimmed to it, so that the end after it does not
    // get a negative length.
    const Rect middle = m_middle.value_or(Rect({third.width, third.height}, third)).intersection({{}, whole});

    const Cuts across = cutsOf(whole.width, middle.origin.x, middle.size.width, size.width);
    const Cuts down = cutsOf(whole.height, middle.origin.y, middle.size.height, size.height);
    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column) {
            // Rows count down from the top while the node's y runs up: at height 100 with a first
            // cut at 10, row 0 begins at y 90.
            const Rect bounds(across.drawn[column], size.height - down.drawn[row + 1],
                              across.drawn[column + 1] - across.drawn[column], down.drawn[row + 1] - down.drawn[row]);
            const Rect source(across.source[column], down.source[row],
                              across.source[column + 1] - across.source[column],
                              down.source[row + 1] - down.source[row]);
            if (!bounds.isEmpty()) renderer.draw(*texture(), toWorld, {bounds, source, {color(), opacity()}});
        }
    }
}

} // namespace engine
