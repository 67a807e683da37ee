#include "Hosts/Desktop/Activity/Portrait.h"

#include "Platform/Engine/Services/Log.h"
#include "Platform/Engine/Services/Md5.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>

namespace desktop {
namespace {

constexpr int kSide = 192;

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

Surface own(SDL_Surface* surface) {
    return {surface, SDL_FreeSurface};
}

Surface emptyPortrait() {
    return own(SDL_CreateRGBSurfaceWithFormat(0, kSide, kSide, 32, SDL_PIXELFORMAT_RGBA32));
}

// Pictures are cached by name, so the name follows from the content.
std::string save(SDL_Surface& portrait, const std::string& folder) {
    const std::string_view pixels(static_cast<const char*>(portrait.pixels), std::size_t{kSide} * portrait.pitch);
    std::string path = folder + "portrait-" + engine::md5Hex(pixels) + ".png";
    if (IMG_SavePNG(&portrait, path.c_str()) == 0) return path;
    engine::log("Cannot write {}: {}", path, IMG_GetError());
    return {};
}

// How much of the pixel at (x, y) a disc covers; the disc is given in fractions of the side.
float coverage(int x, int y, float centreX, float centreY, float radius) {
    const float distance = std::hypot(static_cast<float>(x) - centreX * kSide, static_cast<float>(y) - centreY * kSide);
    return std::clamp(radius * kSide - distance, 0.f, 1.f);
}

} // namespace

std::string savePortraitOf(const std::string& picture, const std::string& folder) {
    const Surface loaded = own(IMG_Load(picture.c_str()));
    const Surface source = own(loaded ? SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0) : nullptr);
    const Surface portrait = emptyPortrait();
    if (source && portrait) {
        const int side = std::min(source->w, source->h);
        const SDL_Rect middle{(source->w - side) / 2, (source->h - side) / 2, side, side};
        if (SDL_SoftStretchLinear(source.get(), &middle, portrait.get(), nullptr) == 0) return save(*portrait, folder);
    }
    return {};
}

std::string saveBlankPortrait(const std::string& folder) {
    // Lit from above, like the game's own heads, so that it does not look flat beside them.
    constexpr SDL_Color kGroundTop{74, 124, 182, 255};
    constexpr SDL_Color kGroundBottom{30, 60, 104, 255};
    constexpr SDL_Color kFigureTop{244, 247, 252, 255};
    constexpr SDL_Color kFigureBottom{196, 208, 226, 255};

    const Surface portrait = emptyPortrait();
    if (!portrait) return {};
    auto* pixel = static_cast<SDL_Color*>(portrait->pixels);
    for (int y = 0; y < kSide; ++y) {
        const float height = static_cast<float>(y) / (kSide - 1);
        const auto shade = [height](const SDL_Color& top, const SDL_Color& bottom) {
            const auto between = [height](Uint8 from, Uint8 to) {
                return std::lerp(static_cast<float>(from), static_cast<float>(to), height);
            };
            return std::array{between(top.r, bottom.r), between(top.g, bottom.g), between(top.b, bottom.b)};
        };
        const auto ground = shade(kGroundTop, kGroundBottom);
        const auto body = shade(kFigureTop, kFigureBottom);
        for (int x = 0; x < kSide; ++x) {
            const float figure = std::max(coverage(x, y, 0.5f, 0.38f, 0.19f), coverage(x, y, 0.5f, 1.0f, 0.38f));
            const auto mix = [figure, &ground, &body](std::size_t channel) {
                return static_cast<Uint8>(std::lerp(ground[channel], body[channel], figure));
            };
            *pixel++ = {mix(0), mix(1), mix(2), 255};
        }
    }
    return save(*portrait, folder);
}

} // namespace desktop
