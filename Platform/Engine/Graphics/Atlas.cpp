/*
 * Packs bordered pictures side by side on shelves, which are stacked down square pages. `add`
 * finds a shelf, copies the picture there and returns its coordinates without the border. Room is
 * never given back singly: `trim` drops all pages at once, and the raised generation tells holders
 * to add their pictures again.
 */
#include "Platform/Engine/Graphics/Atlas.h"

#include "Platform/Engine/Graphics/Image.h"

#include <GLES2/gl2.h>

#include <algorithm>

namespace engine {
namespace {

constexpr int kPageSide = 2048;
// A page takes 2048 * 2048 * 4 bytes, or 16 MiB.
constexpr std::size_t kMostPages = 2;
constexpr int kLargestArea = 320 * 320;
constexpr int kLargestHeight = 320;
constexpr int kShelfStep = 8;

unsigned makeTexture(int width, int height, const void* pixels) {
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    // GL's default filter expects mipmaps, and without them the texture would be incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    return texture;
}

// The picture with its edge pixels repeated once all round, so that filtering never reaches a neighbour.
Image withBorder(const Image& image) {
    Image bordered{image.width + 2, image.height + 2};
    bordered.pixels.reserve(static_cast<std::size_t>(bordered.width) * bordered.height);
    for (int y = -1; y <= image.height; ++y) {
        // Rows -1 and `height` repeat the first and last row, so the picture needs at least one
        // pixel each way.
        const Image::Pixel* row = &image.at(0, std::clamp(y, 0, image.height - 1));
        bordered.pixels.push_back(row[0]);
        bordered.pixels.insert(bordered.pixels.end(), row, row + image.width);
        bordered.pixels.push_back(row[image.width - 1]);
    }
    return bordered;
}

} // namespace

bool Atlas::suits(const Image& image) {
    return image.width + 2 <= kPageSide && image.height <= kLargestHeight && image.width * image.height <= kLargestArea;
}

unsigned Atlas::upload(const Image& image) {
    // This texture is not among `m_pages`, so `trim` leaves it alone and its deletion is up to the
    // caller.
    return makeTexture(image.width, image.height, image.pixels.data());
}

Placement Atlas::add(const Image& image) {
    const Image bordered = withBorder(image);
    Shelf& shelf = shelfFor(bordered.width, bordered.height);
    const int x = shelf.used;
    shelf.used += bordered.width;

    glBindTexture(GL_TEXTURE_2D, shelf.texture);
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, shelf.y, bordered.width, bordered.height, GL_RGBA, GL_UNSIGNED_BYTE,
                    bordered.pixels.data());

    // The added 1 skips the border: a picture 30 wide placed at x = 64 spans 65/2048 to 95/2048.
    const auto coordinate = [](int pixel) { return static_cast<float>(pixel + 1) / kPageSide; };
    return {shelf.texture,
            coordinate(x),
            coordinate(shelf.y),
            coordinate(x + image.width),
            coordinate(shelf.y + image.height),
            m_generation};
}

Atlas::Shelf& Atlas::shelfFor(int width, int height) {
    // A height of 34 rounds to 40 and accepts shelves from 34 to 60 high, the lowest first; a
    // higher one would waste too much.
    const int rounded = (height + kShelfStep - 1) / kShelfStep * kShelfStep;
    Shelf* best = nullptr;
    for (Shelf& shelf : m_shelves) {
        const bool fits = shelf.height >= height && shelf.height <= rounded * 3 / 2 && shelf.used + width <= kPageSide;
        if (fits && (!best || shelf.height < best->height)) best = &shelf;
    }
    if (best) return *best;

    // New shelves go on the last page only, though shelves of earlier pages still fill up.
    if (m_pages.empty() || m_usedOfLastPage + rounded > kPageSide) {
        m_pages.push_back(makeTexture(kPageSide, kPageSide, nullptr));
        m_usedOfLastPage = 0;
    }
    m_shelves.push_back({m_pages.back(), m_usedOfLastPage, rounded, 0});
    m_usedOfLastPage += rounded;
    return m_shelves.back();
}

void Atlas::trim() {
    if (m_pages.size() <= kMostPages) return;
    glDeleteTextures(static_cast<GLsizei>(m_pages.size()), m_pages.data());
    forget();
}

void Atlas::forget() {
    // Deletes no textures, as their names mean nothing after a lost context. `m_usedOfLastPage`
    // may stay, since `shelfFor` resets it with the next page.
    m_pages.clear();
    m_shelves.clear();
    ++m_generation;
}

} // namespace engine
