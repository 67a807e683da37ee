// Pixels in memory: four bytes each (red, green, blue, alpha), the top row first.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace engine {

struct Image {
    using Pixel = std::array<std::uint8_t, 4>;

    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;

    // A PNG or JPEG file, whatever its name ends in; nothing if it will not decode or is absurdly large, or if the file
    // is longer than `mostBytes`, which it is not read beyond.
    static std::optional<Image> load(const std::string& path,
                                     std::size_t mostBytes = std::numeric_limits<std::size_t>::max());
    bool savePng(const std::string& path) const;

    const Pixel& at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
    bool isOpaque() const;
    void premultiplyAlpha();
    // Half as wide and high, each pixel the mean of four.
    Image halved() const;
};

} // namespace engine
