// SDL's pictures, for the two places that get them: the decoder and the font.
#pragma once

#include "Platform/Engine/Graphics/Image.h"

#include <SDL_surface.h>

#include <memory>

namespace engine {

struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// Nothing for a null or an empty surface.
std::optional<Image> imageOf(const Surface& surface);

} // namespace engine
