// Packs small pictures into a few large GL textures as they are first drawn, so that a frame needs few batches.
#pragma once

#include <vector>

namespace engine {

struct Image;

// A picture's place in a GL texture; `top` is the coordinate of its first row.
struct Placement {
    unsigned texture = 0;
    float left = 0, top = 0, right = 1, bottom = 1;
    // Of the atlas or the context that it was made in; 0 for none yet.
    int generation = 0;
};

class Atlas {
public:
    static bool suits(const Image& image);
    // Gives the picture a GL texture of its own.
    static unsigned upload(const Image& image);

    Placement add(const Image& image);
    // Placements of an earlier generation are void.
    int generation() const { return m_generation; }
    // Between frames: starts afresh once too much has piled up (every glyph ever shown, for one).
    void trim();
    // After a lost context, whose textures went with it.
    void forget();

private:
    struct Shelf {
        unsigned texture;
        int y, height, used;
    };

    Shelf& shelfFor(int width, int height);

    std::vector<unsigned> m_pages;
    std::vector<Shelf> m_shelves;
    int m_usedOfLastPage = 0;
    int m_generation = 1;
};

} // namespace engine
